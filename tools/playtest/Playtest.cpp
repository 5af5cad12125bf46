/*
 * Drives one Game by simulated frames and feeds it input as a player would. Time passes in two
 * places: Frame adds one frame's length to the wall clock, and Skip adds a leap. Waiting, tapping,
 * dragging and scene loading are all built on Frame, so they share its checks for a quit game and
 * for new errors. The game reads the clock through a callback into this object, and Quit writes it
 * to the data folder for the next run to take up.
 */
#include "playtest/Playtest.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Files.h"
#include "frame/AssetBundleManager.h"
#include "frame/SceneLoader.h"
#include "online/LoginManager.h"
#include "playtest/Targets.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/TutorialPackType.h"

namespace wk {
namespace {

// Noon of Monday, 4 January 2027: a new data folder always begins at the same moment.
constexpr double kFirstLaunch = 1799064000;
constexpr double kTapPatience = 3;
constexpr int kDragFrames = 12;

}  // namespace

// Counting begins at the faults already logged, so errors from before this object do not fail its
// first frame.
Playtest::Playtest(Options options) : options_(std::move(options)), knownFaults_(Log::FaultCount()) {
  platform_.language = options_.language;
  const std::optional<std::string> kept = ReadFileIfPresent(ClockFile());
  wallClock_ = kept ? std::stod(*kept) : kFirstLaunch;
  // The callback holds `this`, so the object must stay where it is for as long as a game runs. The
  // clock has its value by now because Restart runs a first frame.
  options_.game.wallClock = [this] { return wallClock_.load(); };
  Restart();
}

Playtest::~Playtest() {
  // An exception that leaves a destructor ends the program, so a failed write of the clock is
  // logged instead. Quitting a second time does no harm: there is no game to reset, and the clock
  // is written again.
  try {
    Quit();
  } catch (const std::exception& error) {
    Log::Fault("{}", error.what());
  }
}

void Playtest::Quit() {
  game_.reset();
  WriteFileAtomically(ClockFile(), fmt::format("{:.3f}\n", wallClock_.load()));
}

void Playtest::Restart() {
  game_.reset();
  // The seed goes up after the game is built: with a seed of 7, the first game gets 7 and the next
  // one 8.
  game_.emplace(options_.game);
  // A restart must not deal the same chests and waves again.
  ++options_.game.seed;
  Frame();
}

void Playtest::Skip(double seconds) {
  if (Running()) {
    // What was posted before the leap must reach the backend before it.
    const LoginManager& login = *LoginManager::instance;
    // The game loses focus first, then runs on until its requests are answered, and gets focus
    // back after the leap. It thus sees the whole gap between the two notices. A closed game gets
    // neither, and just the clock moves.
    World::Get().NotifyFocus(false);
    Until([&login] { return login.Unanswered().empty() || login.Disconnected(); }, "the backend's answers");
  }
  wallClock_ += seconds;
  if (!Running()) return;
  World::Get().NotifyFocus(true);
  Frame();
}

void Playtest::RequireRunning() const {
  if (!Running()) throw PlaytestError("the game has quit");
}

void Playtest::Frame() {
  RequireRunning();
  Http::Get().WaitUntilIdle();
  wallClock_ += frameSeconds;
  step ? step(*game_) : game_->Step(frameSeconds, laysOut);
  // The game may be gone when Frame returns. A caller that goes on must ask Running first, or its
  // next Frame throws.
  if (World::Get().QuitRequested()) Quit();
  // The new count is stored before the comparison with the old one, so a fault is reported once
  // and a caller that catches the error can carry on. Coming after Quit, the check also sees
  // faults logged while the game closes.
  if (std::exchange(knownFaults_, Log::FaultCount()) != Log::FaultCount()) throw PlaytestError("the game had an error");
}

void Playtest::Wait(double seconds) {
  // Rounds to whole frames: 0.5 s at 60 frames a second is 30 frames, and 0 s runs none.
  for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames) Frame();
}

void Playtest::Until(const std::function<bool()>& condition, std::string_view what, double seconds) {
  // The condition is tested before the first frame, so one that already holds costs no time. The
  // limit counts simulated seconds: 30 s at 60 frames a second is about 1800 frames, however long
  // they take to compute.
  for (double waited = 0; !condition(); waited += frameSeconds) {
    if (waited >= seconds) throw PlaytestError(fmt::format("waited {} s in vain for {}", seconds, what));
    Frame();
  }
}

void Playtest::UntilReady() {
  // The game may stop before its login, as at an account that it cannot read.
  Until(
      [this] {
        // Comes first because the managers belong to a running game; after a quit this throws
        // rather than look at them.
        RequireRunning();
        return AssetBundleManager::instance->bundleDict.size() == AssetBundleManager::kBundles.size();
      },
      "the login and the bundles");
}

void Playtest::LoadScene(const std::string& name) {
  UntilReady();
  SceneLoader::instance->LoadScene(name);
  Until([] { return !SceneLoader::instance->Busy(); }, "the scene " + name);
}

void Playtest::LogIn() {
  UntilReady();
  if (SceneLoader::curSceneIndex() != SceneLoader::kStartSceneIndex) return;
  // Gives the notice time to appear. If it is not there by then, the login counts as done.
  Wait(1.5);
  if (!Sees("UserConcernModal")) return;
  Tap("Agree");
  Wait(0.3);
}

void Playtest::SkipTutorial() {
  for (int pack = 0; pack < kTutorialPackCount; ++pack) DataManager::instance->tutorPackCompleted[pack] = 1;
}

void Playtest::StartMission(const MissionSetting& mission, int difficulty) {
  LogIn();
  SkipTutorial();
  ChooseMission(mission, difficulty);
  LoadScene(mission.sceneName);
}

bool Playtest::Sees(std::string_view target) const {
  RequireRunning();
  return !FindTargets(target).empty();
}

void Playtest::Until(std::string_view target, double seconds) {
  Until([&] { return Sees(target); }, fmt::format("'{}'", target), seconds);
}

void Playtest::Tap(std::string_view target) {
  RequireRunning();
  // The press and the release must land on the same thing, so a target that is still flying in has to wait.
  constexpr float kStillness = 1.5f;
  // Compares where the target is in two successive frames. A move from x 300 to 301 counts as
  // still, one from 300 to 310 does not. After three seconds a target that keeps moving is tapped
  // where it is, while one out of reach fails with the obstacle found last.
  Reach reach = ReachFor(target);
  for (double waited = 0;; waited += frameSeconds) {
    Frame();
    const Reach before = std::exchange(reach, ReachFor(target));
    const bool still = reach.point && before.point && Distance(*reach.point, *before.point) < kStillness;
    if (still || (reach.point && waited >= kTapPatience)) break;
    if (waited >= kTapPatience) throw PlaytestError(fmt::format("'{}' {}", target, reach.obstacle));
  }
  // A Reach has y running up and Tap takes y running down, so the point is flipped here and
  // flipped back there.
  Tap(FlipY(*reach.point));
}

void Playtest::Tap(Vec2 point) {
  RequireRunning();
  Input::Get().Press(Input::kMouse, FlipY(point));
  Input::Get().Release(Input::kMouse, FlipY(point));
  // The tap itself may close the game, and then the remaining frames are left out.
  for (int frame = 0; frame < 3 && Running(); ++frame) Frame();
}

void Playtest::Drag(Vec2 from, Vec2 to) {
  RequireRunning();
  Input::Get().Press(Input::kMouse, FlipY(from));
  // Moves in twelve equal parts, one a frame: frame 6 is halfway, and frame 12 is exactly `to`.
  // The extra Frame below lets the game see that last position before the release.
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Frame();
    Input::Get().Move(Input::kMouse, FlipY(Lerp(from, to, static_cast<float>(frame) / kDragFrames)));
  }
  Frame();
  Input::Get().Release(Input::kMouse, FlipY(to));
  Frame();
}

void Playtest::Type(const std::string& text) {
  RequireRunning();
  Input::Get().Type(text);
  Frame();
}

std::string Playtest::TextOf(std::string_view target) const {
  if (!Sees(target)) throw PlaytestError(fmt::format("'{}' cannot be seen", target));
  // Sees has just found a match and no frame has run since, so the list is not empty. Its front is
  // the match nearest the player.
  return VisibleTextIn(*FindTargets(target).front().object);
}

std::string Playtest::Tree() const {
  RequireRunning();
  return DescribeTargets();
}

const DrawList& Playtest::Draw() {
  RequireRunning();
  return game_->Draw();
}

void Playtest::Shot(const std::filesystem::path& file) { Screenshot::Of(Draw()).SavePng(file); }

}  // namespace wk
