#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace wk {

enum class TouchPhase { began, moved, stationary, ended, canceled };

// A finger on the screen, or the mouse with its left button down. Positions are pixels from the lower left corner.
struct Touch {
  int id = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // since the last frame
  TouchPhase phase = TouchPhase::began;

  bool Lifted() const { return phase == TouchPhase::ended || phase == TouchPhase::canceled; }
};

// A letter or digit key is its lower-case character: Key{'w'}.
// Keys held together arrive as one of their own (altEnter, paste).
enum class Key : int {
  none = 0,
  space = ' ',
  escape = 256,
  enter,
  altEnter,
  f11,
  backspace,
  erase,
  left,
  right,
  home,
  end,
  paste
};

// What the player did this frame. The window or a script feeds events at any time; BeginFrame publishes them.
class Input : public Service<Input> {
 public:
  static constexpr int kMouse = 0;

  // One typed text or one key press, so that an editor can replay a frame's typing in order.
  struct Keystroke {
    std::string text;
    Key key = Key::none;
  };

  // In the order in which they began. A lifted touch stays for the one frame that reports it.
  const std::vector<Touch>& Touches() const { return touches_; }
  // The first touch, or null.
  const Touch* FirstTouch() const { return touches_.empty() ? nullptr : &touches_.front(); }
  // Where the mouse or the first touch is, or last was.
  Vec2 Pointer() const { return pointer_; }
  // Notches this frame; positive away from the player.
  float Wheel() const { return wheel_; }
  bool Pressed(Key key) const;
  const std::vector<Keystroke>& Keystrokes() const { return keystrokes_; }

  void Press(int id, Vec2 position);
  // Also the mouse's moves while its button is up.
  void Move(int id, Vec2 position);
  void Release(int id, Vec2 position);
  void CancelTouches();
  void TurnWheel(float notches);
  void PressKey(Key key);
  void Type(std::string text);

  // A touch shows each of its phases for a frame of its own, however quickly they were fed.
  void BeginFrame();

 private:
  struct TouchEvent {
    int id;
    Vec2 position;
    TouchPhase phase;
  };

  // False when the event has to wait for the next frame.
  bool Apply(const TouchEvent& event);

  std::deque<TouchEvent> fedTouches_;
  std::vector<Keystroke> fedKeystrokes_;
  float fedWheel_ = 0;

  std::vector<Touch> touches_;
  std::vector<Keystroke> keystrokes_;
  Vec2 pointer_{0, 0};
  float wheel_ = 0;
};

}  // namespace wk
