#pragma once

#include <functional>

namespace wk {

class Playtest;

// A player who taps what the tutorial highlights or offers, and nothing else.

// Waits for the running step to take a tap. False when no pack runs any more.
bool AwaitLesson(Playtest& game);
// Answers the step that waits; a name that is asked for is "Robin".
void AnswerLesson(Playtest& game);
// Plays the running pack and those that follow it, calling `look` at each step. Returns at once if none runs.
void FollowTutorial(Playtest& game, const std::function<void()>& look = {});

}  // namespace wk
