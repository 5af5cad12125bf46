/*
 * Runs a long series of randomly drawn actions against the game and checks its state after each.
 * PlayAtRandom calls Monkey::Act once per action; Act draws from a weighted table, runs the drawn
 * method, calls CheckState and now and then draws a picture. Most methods act through the shared
 * Hand, whose GameQuit ends the action early and makes Act restart the game. Other errors travel
 * up to PlayAtRandom, which adds the number of the action. The frame length is shared state too:
 * ChangeFrameRate alters it for all later waits, and the end of the run puts it back.
 */
#include "playtest/monkey/Monkey.h"

#include <ostream>

#include "battle/flow/GameManager.h"
#include "battle/flow/SpellManager.h"
#include "battle/terrain/GroundRenderer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "frame/SceneLoader.h"
#include "online/LoginManager.h"
#include "playtest/monkey/Checks.h"
#include "playtest/monkey/Hand.h"
#include "playtest/monkey/WayBack.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"

namespace wk {
namespace {

// Slow frames cover more game time for the same work; quick ones let taps come closer together.
constexpr double kFrameLengths[] = {1.0 / 60, 1.0 / 30, 1.0 / 15, 1.0 / 15, 1.0 / 10, 1.0 / 10};
// The last three are taller than wide, so the layout also meets upright screens.
constexpr std::pair<int, int> kScreens[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2560, 1080},
                                            {640, 360},  {700, 900},   {720, 1280}, {1080, 1920}};
constexpr Key kKeys[] = {Key::escape, Key::escape, Key::enter, Key::backspace, Key::erase, Key::left,
                         Key::home,   Key::paste,  Key::space, Key{'w'},       Key{'1'}};
// Besides plain names these hold other scripts, an emoji, a lone space, a number too large for 32
// bits, markup, quotes and braces, and a byte that is not valid UTF-8.
constexpr const char* kTexts[] = {"Ada", "Страж", " ", "0", "-99999999999", "<color=red>", "\"{}\\", "守り手🏰", "\xff"};
constexpr int kActionsPerDrawing = 20;

class Monkey {
 public:
  explicit Monkey(Playtest& game) : game_(game) {}

  // GameQuit is no std::exception, so it has to be caught here: the handler in PlayAtRandom would
  // let it through. An action cut short this way skips CheckState, and its restart is not counted
  // in restarts_.
  void Act() {
    try {
      const Action& action = DrawAction();
      Log::Info("Monkey: {}", action.name);
      (this->*action.run)();
      CheckState();
      if (chance_.Range(0, kActionsPerDrawing) == 0) Draw();
    } catch (const Hand::GameQuit&) {
      game_.Restart();
    }
  }

  std::string Summary() const {
    return fmt::format("{} controls tapped, {} ways back found, {} restarts", hand_.ControlsTapped(), waysBack_,
                       restarts_);
  }

 private:
  // The weight is relative to the sum of the table, which is 1992 now: plain taps come up in about
  // 55 of 100 draws, a restart in about one of 1000.
  struct Action {
    const char* name;
    int weight;
    void (Monkey::*run)();
  };

  const Action& DrawAction() {
    static constexpr Action kActions[] = {
        {"taps", 1100, &Monkey::TapAndLook},
        {"taps in haste", 300, &Monkey::TapControl},
        {"taps twice", 80, &Monkey::TapTwice},
        {"taps anywhere", 120, &Monkey::TapAnywhere},
        {"drags", 120, &Monkey::Drag},
        {"turns the wheel", 30, &Monkey::TurnWheel},
        {"presses a key", 40, &Monkey::PressKey},
        {"types", 40, &Monkey::Type},
        {"waits", 80, &Monkey::Wait},
        {"looks away", 20, &Monkey::LookAway},
        {"changes the frame rate", 20, &Monkey::ChangeFrameRate},
        {"is lucky", 20, &Monkey::BeLucky},
        {"changes its mood", 6, &Monkey::ChangeMood},
        {"resizes the window", 4, &Monkey::Resize},
        {"stays away", 4, &Monkey::StayAway},
        {"goes back to the menu", 6, &Monkey::GoBack},
        {"restarts", 2, &Monkey::Restart},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    const Action* action = kActions;
    // Walks down the table, taking off the weights passed. A draw of 1450 leaves 350 after the
    // first entry and 50 after the second, which is below 80, so it taps twice. The walk has no
    // end check and relies on the draw being less than total.
    for (int drawn = chance_.Range(0, total); drawn >= action->weight; ++action) drawn -= action->weight;
    return *action;
  }

  // A missing picture shows only when it is drawn. The ground has none, and painting it would take half of the run.
  void Draw() {
    // Repeated before each drawing, since a scene loaded meanwhile brings its own ground.
    for (const auto& ground : World::Get().SceneRoot().AllInChildren<GroundRenderer>()) ground->SetEnabled(false);
    game_.Draw();
  }

  // Where it tapped. With nothing in reach it waits instead.
  Vec2 TapAChoice() {
    const std::optional<Hand::Choice> choice = hand_.Pick();
    choice ? hand_.Tap(*choice) : hand_.Wait(1);
    return choice ? choice->point : hand_.AnyPoint();
  }

  void TapControl() { TapAChoice(); }
  // The second tap hits the same point whatever lies there by now, and does not add to the count
  // of the control.
  void TapTwice() { hand_.Tap(TapAChoice()); }
  void TapAnywhere() { hand_.Tap(hand_.AnyPoint()); }
  void TapAndLook() {
    TapAChoice();
    hand_.Wait(chance_.Range(0.f, 0.7f));
  }

  void Drag() {
    // About half of the drags start on something that can be tapped, the others anywhere.
    const std::optional<Hand::Choice> choice = chance_.Range(0, 2) == 0 ? hand_.Pick() : std::nullopt;
    const Vec2 from = choice ? choice->point : hand_.AnyPoint();
    hand_.Drag(from, hand_.AnyPoint());
  }

  void TurnWheel() {
    Input::Get().Move(Input::kMouse, hand_.AnyPoint());
    Input::Get().TurnWheel(chance_.Range(-8.f, 8.f));
    hand_.Frames(2);
  }

  void PressKey() {
    Input::Get().PressKey(chance_.Pick(kKeys));
    hand_.Frames(1);
  }

  void Type() {
    Input::Get().Type(chance_.Pick(kTexts));
    hand_.Frames(1);
  }

  void Wait() { hand_.Wait(chance_.Range(0.f, 5.f)); }

  void LookAway() {
    const bool minimised = chance_.Range(0, 2) == 0;
    // Held touches are dropped before the focus goes. The return undoes the steps in reverse,
    // pause first and focus last, with 0 to 9 frames spent away.
    Input::Get().CancelTouches();
    World::Get().NotifyFocus(false);
    if (minimised) World::Get().NotifyPause(true);
    hand_.Frames(chance_.Range(0, 10));
    if (minimised) World::Get().NotifyPause(false);
    World::Get().NotifyFocus(true);
    hand_.Frames(1);
  }

  // Hand::Wait turns seconds into frames by this length: half a second is 30 frames at 1/60 but 5
  // at 1/10.
  void ChangeFrameRate() { game_.frameSeconds = chance_.Pick(kFrameLengths); }

  void ChangeMood() { hand_.absorbed = !hand_.absorbed; }

  void Resize() {
    const auto [width, height] = chance_.Pick(kScreens);
    Screen::Get().Resize(width, height);
    hand_.Frames(1);
  }

  // Taps alone would seldom afford a strong tower, and hardly ever win.
  void BeLucky() {
    const Handle<GameManager> battle = GameManager::instance;
    if (!battle || !battle->IsPlaying() || !battle->missionStarted) return;
    // A tutorial mission is never won by decree, so there luck always brings materials and mana.
    if (chance_.Range(0, 3) == 0 && !IsTutorialMission(CurrentMission())) {
      battle->SetGameState(GameState::win);
    } else {
      Resource windfall;
      for (const ResourceType material : kMaterials) windfall[material] = 2000;
      ResourceManager::instance->AddMissionResources(windfall, false);
      if (SpellManager::instance) SpellManager::instance->curMana = SpellManager::ManaCap();
    }
    hand_.Frames(1);
  }

  // From a minute to a month.
  void StayAway() {
    // The exponent is what is drawn evenly, so short absences are as likely as long ones: 0 gives
    // 60 s, 0.5 about three and a half hours, 1 gives 30 days. Nothing is skipped while
    // disconnected.
    if (!LoginManager::instance->Disconnected()) game_.Skip(60 * std::pow(43200.f, chance_.Range(0.f, 1.f)));
  }

  void GoBack() {
    FindWayBack(game_, hand_);
    ++waysBack_;
  }

  void Restart() {
    // The requests under way are answered first, so that what the player has earned is known to
    // the backend before the restart. Without a login or a connection there is nothing to compare
    // with, and the restart is left out.
    const LoginManager& login = *LoginManager::instance;
    while (!login.Unanswered().empty() && !login.Disconnected()) hand_.Frames(1);
    if (!login.loggedIn || login.Disconnected()) return;
    // No frame may run between this and the restart, or the game could earn something that the
    // comparison does not expect.
    const Earnings earnings = PresentEarnings();
    game_.Restart();
    game_.UntilReady();
    CheckEarningsAre(earnings);
    ++restarts_;
  }

  Playtest& game_;
  RandomSource chance_{Random::Looks().Next()};
  // Stays below game_ and chance_: members are initialised in the order of their declaration, and
  // the hand is built from both.
  Hand hand_{game_, chance_};
  int waysBack_ = 0, restarts_ = 0;
};

}  // namespace

void PlayAtRandom(Playtest& game, int actions, std::ostream& output) {
  const double usualFrame = game.frameSeconds;
  if (!game.Running()) game.Restart();
  Monkey monkey(game);
  for (int action = 1; action <= actions; ++action) {
    try {
      monkey.Act();
    } catch (const std::exception& error) {
      // Actions count from 1, so the number tells how far a run has to go to meet the error again.
      throw PlaytestError(fmt::format("action {}: {}", action, error.what()));
    }
  }
  game.frameSeconds = usualFrame;
  output << fmt::format("{} actions: {}\n", actions, monkey.Summary());
}

}  // namespace wk
