#include "frame/PlaySound.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "frame/AudioManager.h"

namespace wk {

void PlaySound::DoPlaySound() {
  // Objects are also disabled as the game shuts down, when the manager may have gone first.
  if (AudioManager::instance) AudioManager::instance->PlayEffectSound(clip);
}

void PlaySound::Start() {
  if (type == Type::button) Owner().Require<Button>().onClick.Add(this, &PlaySound::DoPlaySound);
}

void PlaySound::OnEnable() {
  if (type == Type::enable) DoPlaySound();
}

void PlaySound::OnDisable() {
  if (type == Type::disable) DoPlaySound();
}

}  // namespace wk
