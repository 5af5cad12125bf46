/*
 * Maps a window's kind to its pair of open and close sounds, through one table that both accessors
 * share.
 */
#include "frame/PanelAudioLink.h"

#include "frame/AudioManager.h"

namespace wk {
namespace {

struct Sounds {
  // References to AudioManager's own clips, so the accessors can return them after this temporary
  // pair is gone.
  const AudioClip& open;
  const AudioClip& close;
};

Sounds SoundsOf(PanelAudioLink::PanelType type) {
  using enum PanelAudioLink::PanelType;
  switch (type) {
    case fullscreen: return {AudioManager::openFullscreen, AudioManager::closeFullscreen};
    case book: return {AudioManager::openBook, AudioManager::closeBook};
    case scroll: return {AudioManager::openScroll, AudioManager::closeScroll};
    case modal_alert: return {AudioManager::openModal_alert, AudioManager::closeModal_alert};
    case modal_question: return {AudioManager::openModal_question, AudioManager::closeModal_question};
    // Plain panels leave the switch for the default pair below, which also serves a value outside
    // the enum.
    case panel: break;
  }
  return {AudioManager::openPanel, AudioManager::closePanel};
}

}  // namespace

const AudioClip& PanelAudioLink::openSound() const { return SoundsOf(panelType).open; }
const AudioClip& PanelAudioLink::closeSound() const { return SoundsOf(panelType).close; }

}  // namespace wk
