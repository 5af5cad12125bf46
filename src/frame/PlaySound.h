#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace wk {

// Gives an object a sound: when its button is clicked, as it appears, as it goes, or when a toggle asks for it.
class PlaySound : public Component {
 public:
  enum class Type { button, enable, disable, toggle };

  Type type;
  AudioClip clip;

  explicit PlaySound(Type when = Type::button, AudioClip sound = {}) : type(when), clip(std::move(sound)) {}

  void DoPlaySound();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace wk
