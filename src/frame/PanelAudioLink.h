#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace wk {

// Marks a window with its kind, which decides what it sounds like as it opens and closes.
class PanelAudioLink : public Component {
 public:
  enum class PanelType { fullscreen, panel, book, scroll, modal_alert, modal_question };

  PanelType panelType;

  explicit PanelAudioLink(PanelType type = PanelType::panel) : panelType(type) {}

  const AudioClip& openSound() const;
  const AudioClip& closeSound() const;
};

}  // namespace wk
