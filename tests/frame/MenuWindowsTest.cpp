#include "state/TimerManager.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

using MenuWindowsTest = MenuTest;

TEST_F(MenuWindowsTest, TheEnergyTooltipCountsDownAndHidesItself) {
  data().curEnergy = 1;
  TimerManager::instance->timeToRestoreEnergy = 70;
  menu().ShowEnergyTooltip();
  game.Frame();
  EXPECT_EQ(game.TextOf("Countdown"), "01:10");
  game.Wait(3.2);
  EXPECT_EQ(game.TextOf("Countdown"), "01:07");
  game.Wait(2);
  EXPECT_FALSE(game.Sees("EnergyTooltip"));
}

}  // namespace
}  // namespace wk
