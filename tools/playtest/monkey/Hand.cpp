/*
 * Chooses what to touch and plays the touches through the engine's input, counting the game time
 * they take. Pick ranks the usable controls by chance, with a handicap for those tapped before,
 * and hit-tests them in that order; Find goes by name instead. Both report what they reach to
 * NoticeReach, which throws after too long without success. Its clock moves in Frames alone,
 * through which taps, drags and waits all pass, so GameQuit can come out of each of them.
 */
#include "playtest/monkey/Hand.h"

#include <fmt/format.h>

#include "battle/flow/GameManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "online/DeleteAccountAlert.h"
#include "playtest/Targets.h"
#include "state/DataManager.h"

namespace wk {
namespace {

constexpr float kFieldShare = 0.2f;
constexpr int kDragFrames = 4;
// Longer than a loading screen, a download, a story or a battle's end holds everything out of reach.
constexpr double kLongestOutOfReach = 60;

// Deleting an account that has come some way would leave the rest of the run to the first missions.
bool DeletesALateAccount(const Object* control) {
  // Before level 2 there is little to lose, so an early account may be deleted.
  if (!control || control->name != "Confirm" || DataManager::instance->maxCompletedLevel < 2) return false;
  while (control && !control->Get<DeleteAccountAlert>()) control = control->Parent();
  return control != nullptr;
}

// Front to back. Hit tests are dear, so all that is left out here is what lies behind a full-screen tint.
std::vector<Ui::Shown> UsableControls() {
  const std::vector<Ui::Shown> shown = Ui::Get().AllShown();
  const Object* inCorner = Ui::Get().TopAt({1, 1});
  std::vector<Ui::Shown> controls;
  for (auto each = shown.rbegin(); each != shown.rend(); ++each) {
    const Control* control = each->object->Get<Control>();
    if (control && control->Usable()) controls.push_back(*each);
    // The tint was itself considered just above, so one that is a usable control stays in the
    // list.
    if (each->object == inCorner && each->rect.Size() == Screen::Get().Size()) break;
  }
  return controls;
}

std::optional<Hand::Choice> InReach(const Ui::Shown& control) {
  const auto& [object, rect] = control;
  // A tint's middle lies under its window.
  for (const Vec2 point : {rect.Centre(), Lerp(rect.Centre(), rect.min, 0.95f)}) {
    // In a rect from 0 to 100 the two points tried are 50 and 2.5 on each axis.
    if (Ui::Get().ControlAt(point) == &*object) return Hand::Choice{object->Path(), point};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Hand::Choice> Hand::Find(std::span<const std::string_view> names) {
  const std::vector<Ui::Shown> controls = UsableControls();
  // Names form the outer loop, so an earlier name wins even over a control that lies further
  // forward.
  for (const std::string_view name : names) {
    for (const Ui::Shown& control : controls) {
      if (control.object->name != name) continue;
      if (const std::optional<Choice> choice = InReach(control)) {
        NoticeReach(true);
        return choice;
      }
    }
  }
  return std::nullopt;
}

std::optional<Hand::Choice> Hand::PickOnField() {
  if (!GameManager::instance) return std::nullopt;
  std::vector<Target> targets = AllTargets();
  std::erase_if(targets, [](const Target& each) { return !each.inWorld || Ui::Get().IsOver(each.rect.Centre()); });
  if (targets.empty()) return std::nullopt;
  const Target& target = chance_.Pick(targets);
  return Choice{target.object->Path(), target.rect.Centre(), true};
}

std::optional<Hand::Choice> Hand::Pick() {
  std::optional<Choice> choice = Choose();
  NoticeReach(choice.has_value());
  return choice;
}

void Hand::NoticeReach(bool found) {
  // A gap of exactly kLongestOutOfReach still passes. Time that the game spends outside Frames, as
  // in a skip or a restart, does not count.
  if (found || seconds_ - lastInReach_ <= kLongestOutOfReach) {
    if (found) lastInReach_ = seconds_;
    return;
  }
  const Vec2 middle = Screen::Get().Size() * 0.5f;
  const Object* top = Ui::Get().TopAt(middle);
  throw PlaytestError(
      fmt::format("the game has stopped answering: nothing has been in reach of a tap for {} s, and {} "
                  "lies over the middle of the screen:\n{}",
                  RoundToInt(seconds_ - lastInReach_), top ? top->Path() : "nothing", game_.Tree()));
}

std::optional<Hand::Choice> Hand::Choose() {
  const float fieldShare = absorbed ? 2 * kFieldShare : kFieldShare;
  if (const auto choice = chance_.Range(0.f, 1.f) < fieldShare ? PickOnField() : std::nullopt) return choice;
  std::multimap<float, Ui::Shown, std::greater<>> byAppeal;
  for (const Ui::Shown& control : UsableControls()) {
    if (absorbed && control.object->name == "Menu") continue;
    const auto taps = taps_.find(control.object->Path());
    // After 1023 taps wear is 1024^0.15, about 2.8, so the score stays below 0.36, while an
    // untapped control may come close to 1.
    const float wear = std::pow(1.f + (taps == taps_.end() ? 0 : taps->second), 0.15f);
    byAppeal.emplace(chance_.Range(0.f, 1.f) / wear, control);
  }
  for (const auto& [appeal, control] : byAppeal) {
    if (const std::optional<Choice> choice = InReach(control)) return choice;
  }
  // No control can be reached, so the field is tried whatever share was drawn above.
  return PickOnField();
}

Vec2 Hand::AnyPoint() { return Vec2{chance_.Range(0.f, 1.f), chance_.Range(0.f, 1.f)} * Screen::Get().Size(); }

void Hand::Tap(const Choice& choice) {
  Log::Info("Monkey: {}", choice.path);
  // Counted by path, so a control that is built anew keeps its wear. Things on the field are left
  // out.
  if (!choice.inWorld) ++taps_[choice.path];
  Tap(choice.point);
}

void Hand::Tap(Vec2 point) {
  // Asks what lies under the point now, which covers random points and second taps as well as
  // choices.
  if (DeletesALateAccount(Ui::Get().ControlAt(point))) return;
  Input::Get().Press(Input::kMouse, point);
  Input::Get().Release(Input::kMouse, point);
  Frames(2);
}

void Hand::Drag(Vec2 from, Vec2 to) {
  if (DeletesALateAccount(Ui::Get().ControlAt(from))) return;
  Input::Get().Press(Input::kMouse, from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // One frame runs between the press and the first move, and the travel comes in quarters, the
    // last of them ending exactly at `to`.
    Frames(1);
    Input::Get().Move(Input::kMouse, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  Input::Get().Release(Input::kMouse, to);
  Frames(2);
}

void Hand::Frames(int count) {
  for (; count > 0; --count) {
    game_.Frame();
    seconds_ += game_.frameSeconds;
    if (!game_.Running()) throw GameQuit();
  }
}

}  // namespace wk
