/*
 * Draws one map flag from the player's progress: UpdateItem works out the state, and SetState
 * turns it into pictures, number, stars and whether it can be tapped. A tap hands the flag to the
 * menu; the highlight is switched separately.
 */
#include "campaign/LevelItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"

namespace wk {

void LevelItem::UpdateItem() {
  // One mission past the last completed is open: with 4 completed, 5 can be played and 6 is
  // closed.
  if (levelIndex > DataManager::instance->maxCompletedLevel + 1) return SetState(State::closed);
  const int won = DifficultyProgress(levelIndex);
  // Completed means at least one difficulty won, mastered means all of them.
  SetState(won == 0 ? State::open : won < kDifficultyCount ? State::completed : State::mastered);
}

void LevelItem::SetState(State newState) {
  state = newState;
  const bool closed = state == State::closed;
  button->interactable = !closed;
  levelText->text = closed ? "" : std::to_string(levelNumber);

  const Look& look = isBossLevel ? boss : ordinary;
  bannerImage->sprite = closed ? look.locked_banner : state == State::open ? look.open_banner : look.completed_banner;
  postamentImage->sprite = closed                     ? look.locked_postament
                           : state == State::mastered ? look.mastered_postament
                                                      : look.normal_postament;
  const int won = DifficultyProgress(levelIndex);
  // With 2 won, stars 0 and 1 light up.
  for (int star = 0; star < std::ssize(stars); ++star) stars[star]->SetActive(!closed && star < won);
}

void LevelItem::SelectLevel() {
  MenuManager::instance->ShowMission(*this);
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
}

void LevelItem::SetSelected(bool isSelected) {
  selected->SetActive(isSelected);
  bannerSelected->SetActive(isSelected);
}

}  // namespace wk
