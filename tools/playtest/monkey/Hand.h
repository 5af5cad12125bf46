#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "engine/core/Random.h"
#include "playtest/Playtest.h"

namespace wk {

// The monkey's way of touching the game. Points are the engine's screen pixels.
class Hand {
 public:
  // Thrown out of whatever was going on when the game closed itself.
  struct GameQuit {};

  // Something that a tap would reach now.
  struct Choice {
    std::string path;
    Vec2 point;
    bool inWorld = false;
  };

  // Pick leaves the battle's menu alone, and turns to the field more often.
  bool absorbed = false;

  Hand(Playtest& game, RandomSource& chance) : game_(game), chance_(chance) {}

  // A control in reach with the earliest of these names that one has.
  std::optional<Choice> Find(std::span<const std::string_view> names);
  // Any control in reach, or now and then something on the field; nothing when all is covered. It prefers what has been
  // tapped least, which leads into the corners of the game. Throws PlaytestError when nothing has been in reach for
  // longer than any screen of the game keeps the player waiting: the game has stopped answering.
  std::optional<Choice> Pick();
  std::size_t ControlsTapped() const { return taps_.size(); }
  Vec2 AnyPoint();

  void Tap(const Choice& choice);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Frames(int count);
  void Wait(float seconds) { Frames(RoundToInt(seconds / game_.frameSeconds)); }

 private:
  std::optional<Choice> Choose();
  std::optional<Choice> PickOnField();
  void NoticeReach(bool found);

  Playtest& game_;
  RandomSource& chance_;
  std::map<std::string, int> taps_;
  // The game time that the hand has let pass, and when it last found something to tap.
  double seconds_ = 0, lastInReach_ = 0;
};

}  // namespace wk
