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
  Timers().StartTimer("overdue", INT_MIN);
  Timers().StartTimer("short", 1);
  Timers().StartTimer("long", 1);
  Timers().StartTimer("long", 3);
  Time::scale = 0;
  RunFor(4);
  EXPECT_EQ(events, "FttFtt");
  EXPECT_FALSE(Timers().IsRunning("long"));
}

TEST_F(TimerManagerTest, KeepsRealTimeThroughASecondLoginAndUnevenFrames) {
  EventManager::OnLoggedIn.Raise();
  Timers().StartTimer("wall", 1000);
  const int energyWait = Timers().timeToRestoreEnergy;
  for (int frame = 0; frame < 3350; ++frame) world.Step(0.03);
  EXPECT_EQ(Timers().SecondsLeft("wall"), 900);
  EXPECT_EQ(Timers().timeToRestoreEnergy, energyWait - 100);

  world.Step(60);
  RunFor(0.5);
  EXPECT_EQ(Timers().SecondsLeft("wall"), 899) << "a stall is not made up";
}

TEST_F(TimerManagerTest, EnergyComesBackWhenTheServersCountdownEnds) {
  Player().curEnergy = 0;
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
  EXPECT_EQ(Timers().SecondsToFinishRewardChestReload(true), 28800);
  EXPECT_EQ(Timers().SecondsToFinishMissionForAdsReload(true), 3600);
  Settle();

  Skip(std::chrono::hours(2));
  Launch();
  EXPECT_NEAR(Timers().SecondsLeft("chest_reward"), 21600, 5);
  EXPECT_FALSE(Timers().IsRunning("mission_for_ads"));
}

}  // namespace
}  // namespace wk
