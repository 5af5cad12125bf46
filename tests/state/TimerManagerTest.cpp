/*
 * Checks countdowns, energy and cooldowns while time moves in two ways. RunFor and world.Step pass
 * time in frames, while Skip moves the clock with no frame in between, as when the game is
 * suspended or closed. The manager makes up the difference at its next tick or launch. Raising
 * OnLoggedIn repeats what a login does to the timers and the energy.
 */
#include "state/TimerManager.h"

#include "castle/EnergyManager.h"
#include "engine/core/Time.h"
#include "frame/EventManager.h"
#include "support/OnlineTest.h"

namespace wk {
namespace {

class TimerManagerTest : public OnlineTest {
 protected:
  TimerManagerTest() { Launch(); }

  static TimerManager& Timers() { return *TimerManager::instance; }
};

TEST_F(TimerManagerTest, TimersThatEndTogetherFinishOnceAndBeforeTheTick) {
  std::string events;
  Object& listener = scene.AddChild("Listener");
  EventManager::OnTimerFinish.Add(&listener, [&] { events += "F"; });
  EventManager::OnTimerTick.Add(&listener, [&] { events += "t"; });
  // The lowest int cannot be counted down by another second without overflow, so an overdue timer
  // must end without that step.
  Timers().StartTimer("overdue", INT_MIN);
  Timers().StartTimer("short", 1);
  Timers().StartTimer("long", 1);
  // Starting a timer again replaces it; with the old second still running, "long" would end in the
  // first tick.
  Timers().StartTimer("long", 3);
  // Timers go by real time, so a stopped game scale must not hold them.
  Time::scale = 0;
  RunFor(4);
  // Tick 1 ends "overdue" and "short" with a single F, then t; tick 2 gives t; tick 3 ends "long"
  // with F, then t; tick 4 gives t.
  EXPECT_EQ(events, "FttFtt");
  EXPECT_FALSE(Timers().IsRunning("long"));
}

TEST_F(TimerManagerTest, KeepsRealTimeThroughASecondLoginAndUnevenFrames) {
  // A repeated login must not make the timers count twice as fast.
  EventManager::OnLoggedIn.Raise();
  Timers().StartTimer("wall", 1000);
  const int energyWait = Timers().timeToRestoreEnergy;
  // The frames last 100.5 s, and 0.03 does not divide a second evenly. A remainder dropped at each
  // tick would stretch it to 34 frames and give 98 ticks instead of 100.
  for (int frame = 0; frame < 3350; ++frame) world.Step(0.03);
  EXPECT_EQ(Timers().SecondsLeft("wall"), 900);
  EXPECT_EQ(Timers().timeToRestoreEnergy, energyWait - 100);

  world.Step(60);
  // The half second left over from before joins in: 100.5 + 60 + 0.5 is 161 s, and 1000 - 161 is
  // 839.
  RunFor(0.5);
  EXPECT_EQ(Timers().SecondsLeft("wall"), 839) << "a stall is made up";
  EXPECT_EQ(Timers().timeToRestoreEnergy, energyWait - 161);
}

// The game does not run while it is suspended, but the backend's clock and its countdowns go on.
TEST_F(TimerManagerTest, MakesUpAStallOfHoursAtTheNextTick) {
  int finishes = 0;
  Object& listener = scene.AddChild("Listener");
  EventManager::OnTimerFinish.Add(&listener, [&] { ++finishes; });
  Timers().SecondsToFinishRewardChestReload(true);
  Player().maxEnergy = 40;
  Player().curEnergy = 10;
  const int energyWait = Timers().timeToRestoreEnergy;
  const int day = Timers().SecondsLeft("dailyQuest");
  const int week = Timers().SecondsLeft("weekQuest");
  const int month = Timers().SecondsLeft("monthQuest");
  // The day must outlast the first skip, in which nothing may finish. Being over five hours, it
  // also brings at least 15 points in the second skip, enough to go from 25 to the cap of 40.
  ASSERT_GT(day, 5 * 3600);
  ASSERT_LT(day, week);

  Skip(std::chrono::hours(5));
  Frames(1);
  EXPECT_EQ(finishes, 0);
  // Five hours are 18000 s, or 15 whole steps of 1200 s, so 10 becomes 25 and the countdown stands
  // where it stood.
  EXPECT_EQ(Player().curEnergy, 25) << "a point for each 1200 s";
  EXPECT_NEAR(Timers().timeToRestoreEnergy, energyWait, 1);
  EXPECT_NEAR(Timers().SecondsLeft("chest_reward"), 3 * 3600, 1);
  EXPECT_NEAR(Timers().SecondsLeft("dailyQuest"), day - 5 * 3600, 1);
  EXPECT_NEAR(Timers().SecondsLeft("monthQuest"), month - 5 * 3600, 1);

  Skip(std::chrono::seconds(day));
  Frames(1);
  EXPECT_EQ(finishes, 1) << "the day and the chest end in one tick";
  EXPECT_FALSE(Timers().IsRunning("dailyQuest"));
  EXPECT_FALSE(Timers().IsRunning("chest_reward"));
  EXPECT_NEAR(Timers().SecondsLeft("weekQuest"), week - 5 * 3600 - day, 1);
  EXPECT_EQ(Player().curEnergy, 40);
  // With 700 s to wait and a day that is 900 s past a multiple of 1200, the new wait is (700 +
  // 1200 - 900) % 1200 = 1000. Adding 1200 first keeps the sum from going negative.
  EXPECT_NEAR(Timers().timeToRestoreEnergy, (energyWait + 1200 - day % 1200) % 1200, 1)
      << "the countdown keeps its phase at the cap";

  const int weekLeft = Timers().SecondsLeft("weekQuest");
  Skip(-std::chrono::hours(1));
  RunFor(2.05);
  EXPECT_EQ(Timers().SecondsLeft("weekQuest"), weekLeft - 2) << "a clock set back stops nothing";
}

TEST_F(TimerManagerTest, EnergyComesBackWhenTheServersCountdownEnds) {
  Player().curEnergy = 0;
  // The value acts as milliseconds: 999 leaves no whole second, so the point is given at the
  // login, while 1500 leaves one second and the point comes a tick later.
  EnergyManager::instance->secondsToNextAddEnergy = 999;
  EventManager::OnLoggedIn.Raise();
  EXPECT_EQ(Player().curEnergy, 1);

  EnergyManager::instance->secondsToNextAddEnergy = 1500;
  EventManager::OnLoggedIn.Raise();
  EXPECT_EQ(Player().curEnergy, 1);
  RunFor(1.1);
  EXPECT_EQ(Player().curEnergy, 2);
  EXPECT_EQ(Timers().timeToRestoreEnergy, 1200);
}

TEST_F(TimerManagerTest, AdCooldownsRunOnWhileTheGameIsClosed) {
  EXPECT_FALSE(Timers().IsRunning("chest_reward"));
  // Passing true starts the cooldown, which was not running before: eight hours for the chest, one
  // for the mission.
  EXPECT_EQ(Timers().SecondsToFinishRewardChestReload(true), 28800);
  EXPECT_EQ(Timers().SecondsToFinishMissionForAdsReload(true), 3600);
  Settle();

  // Two hours later the chest has 28800 - 7200 = 21600 s left, and the mission's hour is over, so
  // its timer is not started again.
  Skip(std::chrono::hours(2));
  Launch();
  EXPECT_NEAR(Timers().SecondsLeft("chest_reward"), 21600, 5);
  EXPECT_FALSE(Timers().IsRunning("mission_for_ads"));
}

}  // namespace
}  // namespace wk
