/*
 * Raises the events that ask for badges before the main menu exists, then enters the menu and
 * looks at which badges are lit. Reloading the menu afterwards shows whether a badge that was
 * already shown comes back.
 */
#include "frame/AlertIconManager.h"

#include "frame/EventManager.h"
#include "frame/MainMenuLinks.h"
#include "state/ResourceManager.h"
#include "state/config/Settings.h"
#include "support/MenuTest.h"

namespace wk {
namespace {

class AlertIconManagerTest : public MenuTest {
 protected:
  // Replaces the preparation in MenuTest, so the test itself decides when to log in and when to
  // enter the menu.
  void SetUp() override {}
};

TEST_F(AlertIconManagerTest, BadgesAskedForElsewhereWaitForTheMenuAndLightOnce) {
  LogIn();
  const auto& buildings = DataManager::setting->buildScienceSettings;
  EventManager::OnBuildingFinished.Raise(*buildings[1]);
  // The later of two finished buildings is the one the menu will point to.
  EventManager::OnBuildingFinished.Raise(*buildings[2]);
  ResourceManager::instance->AddResources({.drawing = 1});
  EXPECT_EQ(AlertIconManager::instance->readyBuilding, nullptr);

  EnterMenu();
  EXPECT_EQ(AlertIconManager::instance->readyBuilding, buildings[2]);
  EXPECT_TRUE(MainMenuLinks::instance->castleAlert->ActiveSelf());
  EXPECT_TRUE(MainMenuLinks::instance->inventoryAlert->ActiveSelf());
  EXPECT_TRUE(MainMenuLinks::instance->mailAlert->ActiveSelf()) << "the welcome mail is unread";
  EXPECT_FALSE(MainMenuLinks::instance->academyAlert_1->ActiveSelf());

  // The drawing's badge was used up by the first visit and must stay dark on the second.
  ReloadMenu();
  EXPECT_FALSE(MainMenuLinks::instance->inventoryAlert->ActiveSelf());
}

}  // namespace
}  // namespace wk
