/*
 * Events fed between frames gather in queues, and BeginFrame turns them into the state that the
 * getters show for one frame. Keystrokes and wheel notches pass over whole. Touch events go
 * through Apply in order until one has to wait; it and those behind it stay queued.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace wk {

bool Input::Pressed(Key key) const { return std::ranges::find(keystrokes_, key, &Keystroke::key) != keystrokes_.end(); }

void Input::Press(int id, Vec2 position) { fedTouches_.push_back({id, position, TouchPhase::began}); }
void Input::Move(int id, Vec2 position) { fedTouches_.push_back({id, position, TouchPhase::moved}); }
void Input::Release(int id, Vec2 position) { fedTouches_.push_back({id, position, TouchPhase::ended}); }
void Input::TurnWheel(float notches) { fedWheel_ += notches; }
void Input::PressKey(Key key) { fedKeystrokes_.push_back({.key = key}); }
void Input::Type(std::string text) { fedKeystrokes_.push_back({.text = std::move(text)}); }

void Input::CancelTouches() {
  fedTouches_.clear();
  // The cancels come from the published touches, so a press that was still queued vanishes without
  // a trace.
  for (const Touch& touch : touches_) fedTouches_.push_back({touch.id, touch.position, TouchPhase::canceled});
}

void Input::BeginFrame() {
  keystrokes_ = std::exchange(fedKeystrokes_, {});
  wheel_ = std::exchange(fedWheel_, 0.f);

  std::erase_if(touches_, [](const Touch& touch) { return touch.Lifted(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::stationary;
    touch.delta = {0, 0};
  }
  while (!fedTouches_.empty() && Apply(fedTouches_.front())) fedTouches_.pop_front();
  if (!touches_.empty()) pointer_ = touches_.front().position;
}

bool Input::Apply(const TouchEvent& event) {
  const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
  if (touch == touches_.end()) {
    if (event.phase == TouchPhase::began) touches_.push_back({.id = event.id, .position = event.position});
    if (event.id == kMouse) pointer_ = event.position;
    return true;
  }
  const bool keepsMoving = touch->phase == TouchPhase::moved && event.phase == TouchPhase::moved;
  // A touch pressed and released within one frame is published as began; its release waits here
  // and is reported a frame later. Moves in a row merge into one delta.
  if (touch->phase != TouchPhase::stationary && !keepsMoving) return false;

  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.phase == TouchPhase::began ? TouchPhase::moved : event.phase;
  return true;
}

}  // namespace wk
