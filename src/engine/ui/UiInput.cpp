/*
 * Follows one touch at a time and turns it into calls on controls, and sends the wheel to the
 * nearest control that wants it. Press records the target and its pressed controls in gesture_,
 * Follow decides once whether the touch is a drag and who gets it, and Lift ends the gesture with
 * releases and perhaps clicks. ControlsFrom lists controls from the inside out, so inner ones are
 * asked first.
 */
#include <algorithm>
#include <utility>

#include "engine/platform/Screen.h"
#include "engine/ui/Ui.h"

namespace wk {
namespace {

// How far a touch travels before it is a drag, as a part of the screen's height.
constexpr float kDragThreshold = 0.014f;

// The live controls of an object and of all above it, nearest first.
std::vector<Handle<Control>> ControlsFrom(const Object* object) {
  std::vector<Handle<Control>> controls;
  for (; object; object = object->Parent()) {
    for (const auto& component : object->Components()) {
      auto* control = dynamic_cast<Control*>(component.get());
      if (control && control->Live()) controls.emplace_back(control);
    }
  }
  return controls;
}

template <class Method, class... Args>
void Tell(const Handle<Control>& control, Method method, const Args&... args) {
  // The handle is checked at every call because an earlier callback may have destroyed or disabled
  // the control.
  if (control && control->Live()) Guarded(control->Owner(), [&] { (control.Get()->*method)(args...); });
}

}  // namespace

Object* Ui::ControlAt(Vec2 point) {
  const auto controls = ControlsFrom(TopAt(point));
  return controls.empty() ? nullptr : &controls.front()->Owner();
}

void Ui::HandleInput() {
  const Input& input = Input::Get();
  for (const Touch& touch : input.Touches()) {
    // Other fingers are ignored while one is followed, but the same id beginning again starts a
    // fresh gesture.
    if (touch.phase == TouchPhase::began && (!gesture_ || gesture_->touch == touch.id)) {
      Press(touch);
    } else if (gesture_ && gesture_->touch == touch.id) {
      touch.Lifted() ? Lift(touch) : Follow(touch);
    }
  }

  if (input.Wheel() == 0) return;
  for (const Handle<Control>& control : ControlsFrom(TopAt(input.Pointer()))) {
    if (control->Usable() && control->WantsWheel()) return Tell(control, &Control::OnWheel, input.Wheel());
  }
}

void Ui::Press(const Touch& touch) {
  const std::vector<Hit> hits = HitsAt(touch.position);
  gesture_ = {.touch = touch.id,
              .start = touch.position,
              .target = ControlAt(touch.position),
              .top = hits.empty() ? std::nullopt : std::optional(hits.front())};
  const auto controls = ControlsFrom(gesture_->target.Get());
  // Focus covers the target and everything above it. A control in both the old and new lists hears
  // no blur, so touching a second item in the same view leaves that view focused.
  for (const Handle<Control>& control : std::exchange(focused_, controls)) {
    if (std::ranges::find(controls, control) == controls.end()) Tell(control, &Control::OnBlur);
  }
  for (const Handle<Control>& control : controls) {
    // Controls further up gain focus but are not pressed.
    if (gesture_->target != &control->Owner() || !control->Usable()) continue;
    gesture_->pressed.push_back(control);
    Tell(control, &Control::OnPress, touch);
  }
}

void Ui::Follow(Touch touch) {
  Gesture& gesture = *gesture_;
  const Vec2 travel = touch.position - gesture.start;
  // On a screen 1000 pixels high a drag starts after more than 14 pixels.
  if (!gesture.travelled && glm::length(travel) > kDragThreshold * Screen::Get().Height()) {
    gesture.travelled = true;
    // The first drag step carries the whole travel, so the distance covered before the threshold
    // is not lost.
    touch.delta = travel;
    for (const Handle<Control>& control : ControlsFrom(gesture.target.Get())) {
      if (!gesture.dragged && control->Usable() && control->WantsDrag(travel)) gesture.dragged = control;
    }
    // When a control further up takes the drag, the pressed ones are released now. Emptying the
    // list keeps Lift from releasing or clicking them again.
    if (gesture.dragged && gesture.target != &gesture.dragged->Owner()) {
      for (const Handle<Control>& control : std::exchange(gesture.pressed, {}))
        Tell(control, &Control::OnRelease, touch);
    }
  }
  if (gesture.dragged && gesture.dragged->Usable()) Tell(gesture.dragged, &Control::OnDrag, touch);
}

void Ui::Lift(const Touch& touch) {
  // The last movement may itself cross the threshold and start a drag, which then rules out a
  // click.
  if (touch.delta != Vec2{0, 0}) Follow(touch);
  // The gesture is moved out first, so the callbacks below run with none being followed.
  const Gesture gesture = *std::exchange(gesture_, std::nullopt);
  // A long travel that no control took as a drag still clicks if it ends over the object it began
  // on.
  const bool stayed = !gesture.travelled || gesture.target == ControlAt(touch.position);
  const bool click = touch.phase == TouchPhase::ended && !gesture.dragged && stayed;

  Tell(gesture.dragged, &Control::OnDragEnd, touch);
  for (const Handle<Control>& control : gesture.pressed) Tell(control, &Control::OnRelease, touch);
  // Clicks wait until every release is sent. The handle is tested again because one click may
  // destroy the next control.
  for (const Handle<Control>& control : gesture.pressed) {
    if (click && control && control->Usable()) Tell(control, &Control::OnClick, touch);
  }
}

}  // namespace wk
