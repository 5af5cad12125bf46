#include "playtest/Pupil.h"

#include "engine/core/Object.h"
#include "engine/ui/Box.h"
#include "playtest/Playtest.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

// The control that ends the step, or null while it is not there yet.
const char* Offered(const Playtest& game) {
  const TutorialManager& tutorial = *TutorialManager::instance;
  if (!tutorial.IsRunning()) return nullptr;
  const std::pair<const char*, const Object&> controls[] = {{"NextStep", *tutorial.buttonNextStep},
                                                            {"TutorialPanel/Highlight", tutorial.selectRect->Owner()},
                                                            {"GiveName", *tutorial.changeNamePanel},
                                                            {"TakeGift", *tutorial.giveStartRewardPanel},
                                                            {"TapHint", *tutorial.storyTapHint}};
  for (const auto& [name, object] : controls) {
    // This is asked every frame, and searching the screen is slow.
    if (object.ActiveInHierarchy() && game.Sees(name)) return name;
  }
  return nullptr;
}

bool Busy() { return TutorialManager::instance->IsRunning() || TutorialManager::instance->blockPanel->ActiveSelf(); }

}  // namespace

bool AwaitLesson(Playtest& game) {
  if (!Busy()) return false;
  game.Until([&] { return !Busy() || Offered(game); }, "the tutorial's next step");
  // Time to read, in which a story's line is typed out.
  if (Busy()) game.Wait(TutorialManager::StoryIsShowing() ? 2 : 0.3);
  return Busy();
}

void AnswerLesson(Playtest& game) {
  if (!Offered(game)) throw PlaytestError("the tutorial offers nothing to tap");
  const std::string control = Offered(game);
  game.Tap(control == "TapHint" ? "StoryTap" : control);
  if (control != "GiveName") return;
  game.Until("Modal Nickname Change/Input");
  game.Type("Robin");
  game.Tap("Modal Nickname Change/Confirm");
}

void FollowTutorial(Playtest& game, const std::function<void()>& look) {
  while (AwaitLesson(game)) {
    if (look) look();
    AnswerLesson(game);
  }
}

}  // namespace wk
