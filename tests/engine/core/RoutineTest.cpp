/*
 * Starts coroutines on a component of the scene and reads from the notes which of them ran on, and
 * in what order. The helpers wait first and note afterwards, so a missing note means that a
 * routine ended at its wait or was still waiting. Nest() and Follow() differ in what they await: a
 * routine of their own, or the handle of one that was started separately.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "support/WorldTest.h"

namespace wk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RoutineTest : public WorldTest {
 protected:
  struct Runner : Component {};

  // Taken by value, since the coroutine outlives the call and a reference to a temporary would
  // dangle after the first wait.
  Routine NoteAfter(Wait wait, std::string note) {
    co_await wait;
    notes.push_back(note);
  }
  Routine Follow(RoutineHandle other, std::string note) {
    co_await other;
    notes.push_back(note);
  }
  Routine CallAfterAFrame(std::function<void()> call) {
    co_await NextFrame();
    call();
    notes.push_back("ran on");
    co_await NextFrame();
    notes.push_back("survived");
  }
  Routine Nest(Routine inner) {
    co_await inner;
    notes.push_back("outer");
  }
  Routine NeverWaits() { co_return; }

  std::vector<std::string> notes;
  Handle<Runner> runner = scene.AddChild("runner").Add<Runner>();
};

TEST_F(RoutineTest, DueRoutinesResumeInTheOrderOfTheirWaiting) {
  const RoutineHandle close = runner->StartRoutine(NoteAfter(RealSeconds(0.25f), "close"));
  const RoutineHandle follower = runner->StartRoutine(Follow(close, "follower"));
  runner->StartRoutine(Follow(follower, "its follower"));
  runner->StartRoutine(Nest(NoteAfter(Seconds(0.24f), "open")));
  // At sixty frames a second, 14 frames make 0.233 s and 15 make 0.25 s, so both waits fall due in
  // the same frame. The one that began to wait first goes first, though the other was due at 0.24
  // s.
  Frames(14);
  EXPECT_THAT(notes, IsEmpty());
  Frames(1);
  EXPECT_THAT(notes, ElementsAre("close", "open", "outer", "follower", "its follower"));
  EXPECT_FALSE(close);
  EXPECT_FALSE(runner->StartRoutine(NeverWaits()));
}

TEST_F(RoutineTest, APauseHoldsOnlyScaledWaits) {
  Time::scale = 0;
  runner->StartRoutine(NoteAfter(Seconds(0.1f), "scaled"));
  runner->StartRoutine(NoteAfter(FixedStep(), "fixed"));
  runner->StartRoutine(NoteAfter(RealSeconds(0.1f), "real"));
  runner->StartRoutine(NoteAfter(EndOfFrame(), "end"));
  runner->StartRoutine(NoteAfter(Seconds(0), "zero"));
  RunFor(1);
  EXPECT_THAT(notes, ElementsAre("zero", "end", "real"));
  Time::scale = 2;
  // Three frames at double scale make 0.1 scaled seconds, just enough for the scaled wait; the
  // fixed step comes sooner.
  Frames(3);
  EXPECT_THAT(notes, ElementsAre("zero", "end", "real", "fixed", "scaled"));
}

TEST_F(RoutineTest, StoppedFromInsideItRunsOnToItsNextWait) {
  RoutineHandle routine;
  const std::function<void()> stoppers[] = {
      [&] { routine.Stop(); },
      [&] { runner->StopAllRoutines(); },
      [&] {
        runner->Owner().SetActive(false);
        runner->Owner().SetActive(true);
      },
      [&] { runner->Owner().Destroy(); },
  };
  for (const auto& stop : stoppers) {
    notes.clear();
    routine = runner->StartRoutine(Nest(CallAfterAFrame(stop)));
    Frames(3);
    // The stop comes from within the inner routine, which still reaches its next wait; neither the
    // note after that nor the outer one follows.
    EXPECT_THAT(notes, ElementsAre("ran on"));
    EXPECT_FALSE(routine);
  }
}

TEST_F(RoutineTest, ASceneChangeEndsTheScenesRoutinesAndReleasesTheirFollowers) {
  const RoutineHandle doomed = runner->StartRoutine(NoteAfter(Seconds(1), "scene"));
  world.PersistentRoot().Add<Runner>().StartRoutine(Follow(doomed, "persistent"));
  world.LoadScene({"next", 1, [](Object&) {}});
  // Longer than the doomed wait of one second, so its note would show if it had outlived its
  // scene.
  RunFor(2);
  EXPECT_THAT(notes, ElementsAre("persistent"));
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndItsCallersOnly) {
  runner->StartRoutine(Nest(CallAfterAFrame([] { throw std::runtime_error("boom"); })));
  runner->StartRoutine(NoteAfter(NextFrame(), "other"));
  Frames(3);
  EXPECT_THAT(notes, ElementsAre("other"));
  EXPECT_THAT(log.TakeFaults(), ElementsAre(HasSubstr("runner: boom")));
}

}  // namespace
}  // namespace wk
