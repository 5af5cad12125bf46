#include "playtest/monkey/Hand.h"

#include "battle/flow/GameManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"
#include "online/DeleteAccountAlert.h"
#include "playtest/Targets.h"
#include "state/DataManager.h"

namespace wk {
namespace {

constexpr float kFieldShare = 0.25f;
constexpr int kDragFrames = 4;

// Deleting an account that has come some way would leave the rest of the run to the first missions.
bool DeletesALateAccount(const Object* control) {
  if (!control || control->name != "Confirm" || DataManager::instance->maxCompletedLevel < 2) return false;
  while (control && !control->Get<DeleteAccountAlert>()) control = control->Parent();
  return control != nullptr;
}

}  // namespace

std::vector<Hand::Choice> Hand::Controls() const {
  std::vector<Choice> choices;
  for (const auto& [object, rect] : Ui::Get().AllShown()) {
    const Control* control = object->Get<Control>();
    if (!control || !control->Usable()) continue;
    // A tint's middle lies under its window.
    for (const Vec2 point : {rect.Centre(), Lerp(rect.Centre(), rect.min, 0.95f)}) {
      if (Ui::Get().ControlAt(point) != &*object) continue;
      choices.push_back({object->name, object->Path(), point});
      break;
    }
  }
  return choices;
}

std::optional<Hand::Choice> Hand::PickOnField() {
  if (!GameManager::instance) return std::nullopt;
  std::vector<Target> targets = AllTargets();
  std::erase_if(targets, [](const Target& each) { return !each.inWorld || Ui::Get().IsOver(each.rect.Centre()); });
  if (targets.empty()) return std::nullopt;
  const Target& target = chance_.Pick(targets);
  return Choice{target.object->name, target.object->Path(), target.rect.Centre(), true};
}

std::optional<Hand::Choice> Hand::Pick() {
  std::optional<Choice> best = chance_.Range(0.f, 1.f) < kFieldShare ? PickOnField() : std::nullopt;
  if (best) return best;
  float bestScore = -1;
  for (const Choice& choice : Controls()) {
    const auto taps = taps_.find(choice.path);
    const float wear = std::pow(1.f + (taps == taps_.end() ? 0 : taps->second), 0.15f);
    const float score = chance_.Range(0.f, 1.f) / wear;
    if (score <= bestScore) continue;
    best = choice;
    bestScore = score;
  }
  return best ? best : PickOnField();
}

Vec2 Hand::AnyPoint() { return Vec2{chance_.Range(0.f, 1.f), chance_.Range(0.f, 1.f)} * Screen::Get().Size(); }

void Hand::Tap(const Choice& choice) {
  Log::Info("Monkey: {}", choice.path);
  if (!choice.inWorld) ++taps_[choice.path];
  Tap(choice.point);
}

void Hand::Tap(Vec2 point) {
  if (DeletesALateAccount(Ui::Get().ControlAt(point))) return;
  Input::Get().Press(Input::kMouse, point);
  Input::Get().Release(Input::kMouse, point);
  Frames(2);
}

void Hand::Drag(Vec2 from, Vec2 to) {
  if (DeletesALateAccount(Ui::Get().ControlAt(from))) return;
  Input::Get().Press(Input::kMouse, from);
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    Frames(1);
    Input::Get().Move(Input::kMouse, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
  }
  Input::Get().Release(Input::kMouse, to);
  Frames(2);
}

void Hand::Frames(int count) {
  for (; count > 0; --count) {
    game_.Frame();
    if (!game_.Running()) throw GameQuit();
  }
}

}  // namespace wk
