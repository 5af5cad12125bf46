/*
 * Changes the player's balance and battle pool through ResourceManager and compares what Player()
 * then holds. Where the backend's copy matters, a test settles the outstanding posts and launches
 * again, so that the new login brings back what was posted. The price functions are static and are
 * tested without a game.
 */
#include "state/ResourceManager.h"

#include "frame/EventManager.h"
#include "state/config/ContentLoader.h"
#include "support/OnlineTest.h"

namespace wk {
namespace {

class ResourceManagerTest : public OnlineTest {
 protected:
  ResourceManagerTest() { Launch(); }

  static ResourceManager& Resources() { return *ResourceManager::instance; }
};

TEST_F(ResourceManagerTest, TheBalanceKeepsWholeTenthsStopsAtZeroAndSurvivesARestart) {
  // Amounts are rounded to tenths, halves to the even digit: 0.25 becomes 0.2 and 0.75 becomes
  // 0.8.
  Resources().AddResources({.gold = 0.25f, .wood = 30, .gem = 0.75f, .coins = 4, .scienceBooks = {{2, 2}}});
  // Taking 50 from 30 wood leaves 0, not -20.
  Resources().RemoveResources({.wood = 50, .coins = 1});
  const Resource expected{.gold = 0.2f, .gem = 0.8f, .coins = 3};
  EXPECT_EQ(Player().resources, expected);
  EXPECT_EQ(Player().volumes.at(2), 2);

  Settle();
  Launch();
  EXPECT_EQ(Player().resources, expected);
  EXPECT_EQ(Player().volumes.at(2), 2);
}

TEST_F(ResourceManagerTest, AChangeMadeByAHandlerOfAChangeIsPostedLast) {
  EventManager::OnChangeResources.Add(&scene.AddChild("Listener"), [] {
    // Adding the coin raises the same event again from within the handler; the test for 0 coins
    // ends the recursion. If the outer change were posted after the inner one, the restart would
    // bring back 5 gold and no coin.
    if (Player().resources.coins == 0) Resources().AddResources({.coins = 1});
  });
  Resources().AddResources({.gold = 5});
  Settle();
  // The handler has to go before the launch, or it could add the coin itself and hide a lost one.
  EventManager::OnChangeResources.Clear();
  Launch();
  EXPECT_EQ(Player().resources, (Resource{.gold = 5, .coins = 1}));
}

TEST_F(ResourceManagerTest, TheBattlePoolStaysOnTheDeviceAndPaysOnlyMaterials) {
  Resources().AddMissionResources({.gold = 10.04f, .wood = 3, .drawing = 2, .scienceBooks = {{1, 1}}}, false);
  Resources().AddMissionResources({.add_energy = 5, .scienceBooks = {{1, 2}}}, false);
  Resources().RemoveMissionResources({.gold = -5, .wood = 4, .drawing = 1});
  // Unlike the balance, the pool keeps 10.04 unrounded. The negative gold changes nothing, 3 wood
  // less 4 stops at 0, drawings are not taken, added energy is left out, and the books of volume 1
  // add up to 3.
  EXPECT_EQ(Player().resourcesForMission, (Resource{.gold = 10.04f, .drawing = 2, .scienceBooks = {{1, 3}}}));
  // No request is waiting, so the pool's changes were not sent to the backend.
  EXPECT_TRUE(Login().Unanswered().empty());
}

TEST(Prices, CountMaterialsDrawingsAndMedalsButNotCoins) {
  const Resource price{.gem = 3, .coins = 9, .talantMedal = 5, .drawing = 7};
  // Gems keep their fraction, while medals and drawings become whole, halves to even: 2.5 gives 2
  // and 3.5 gives 4. Coins drop out.
  const Resource half = ResourceManager::MultiplyResources(price, 0.5f);
  EXPECT_EQ(half, (Resource{.gem = 1.5f, .talantMedal = 2, .drawing = 4}));

  const Resource balance{.gem = 3, .talantMedal = 5, .drawing = 7};
  // The balance matches the price exactly but has no coins. Below, one more of any counted kind is
  // too much.
  EXPECT_TRUE(ResourceManager::HasResources(price, balance));
  for (const ResourceType type : {ResourceType::gem, ResourceType::talant_medal, ResourceType::drawing}) {
    EXPECT_FALSE(ResourceManager::HasResources(Resource(price).Add(type, 1), balance));
  }
}

TEST_F(ResourceManagerTest, EveryKindIsShownWithItsOwnPicture) {
  // The cast limits the assignment to the LookSettings part, so the other settings stay.
  static_cast<LookSettings&>(settings) = BakedSettings();
  const std::pair<ResourceType, const char*> icons[] = {{ResourceType::sulfur, "icons/sulfur"},
                                                        {ResourceType::energy_potion, "icons/energy-potion"},
                                                        {ResourceType::add_energy, "icons/add-energy"},
                                                        {ResourceType::science_book, "icons/book-0"},
                                                        {ResourceType::scroll, ""}};
  for (const auto& [type, icon] : icons) EXPECT_EQ(ResourceManager::ResInterfaceData(type, 1).icon, icon);
}

}  // namespace
}  // namespace wk
