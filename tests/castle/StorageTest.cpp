/*
 * Checks the storage window against player data that each test writes before opening it. The tests
 * cover how counts are packed into cells and summed, which tab and item are selected, and where
 * the Use button leads. Order matters here, because the window is filled from the data present
 * when it opens.
 */
#include <limits>

#include "castle/EnergyManager.h"
#include "castle/StorageManager.h"
#include "castle/Volumes.h"
#include "frame/SingletoneCanvasManager.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

class StorageTest : public CastleTest {
 protected:
  static StorageManager& storage() { return *StorageManager::instance; }
};

TEST_F(StorageTest, ItemsArePackedAndLeadToWhereTheyAreSpent) {
  data().resources = {.talantMedal = 3, .drawing = 2};
  Open("Storage");
  EXPECT_EQ(game.TextOf("Item0/Count"), "3");
  EXPECT_EQ(game.TextOf("Item1/Count"), "2");
  // Two kinds of item fill the first two cells without a gap, so the third is empty; the total is
  // 3 + 2.
  EXPECT_TRUE(storage().items[2]->IsEmpty());
  EXPECT_EQ(game.TextOf("Total"), "On the shelves: 5");

  // No cell has been tapped yet, so Use acts on the item selected when the window opened.
  game.Tap("Use");
  game.Tap("Modal No Academy/Close");
  game.Tap("Tabs/scrolls");
  EXPECT_EQ(game.TextOf("Total"), "On the shelves: 0");
  EXPECT_FALSE(game.Sees("Use"));
  game.Tap("Tabs/items");
  game.Tap("Item1");
  game.Tap("Use");
  game.Until("CityHall");
}

// Each count may stand at the largest integer, as the backend keeps it.
TEST_F(StorageTest, TheTotalStopsAtTheLargestCount) {
  // Adding 3 to the largest int would overflow, so the total is expected to stay at 2147483647.
  data().resources = {.coins = std::numeric_limits<int>::max(), .talantMedal = 3};
  Open("Storage");
  EXPECT_EQ(game.TextOf("Item0/Count"), "2147483647");
  EXPECT_EQ(game.TextOf("Total"), "On the shelves: 2147483647");
}

TEST_F(StorageTest, AVolumeInASlotIsNotListedAndTheAskedTabOpensOnce) {
  data().volumes[1] = 2;
  data().volumes[2] = 1;
  // Placing volume 1 takes both of its copies off the shelves: the total below is 1, not 3.
  PlaceVolume(1);
  data().openStorageInTab = "volumes";
  Open("Storage");
  EXPECT_EQ(storage().selectedItem->itemIndex, 2);
  EXPECT_EQ(game.TextOf("Total"), "On the shelves: 1");
  EXPECT_FALSE(storage().itemsTab->toggle->IsOn());
  Close("Storage");
  Open("Storage");
  // The request for the volumes tab is used up by the first opening, so the second falls back to
  // the items tab.
  EXPECT_EQ(storage().selectedTab, storage().itemsTab);
}

TEST_F(StorageTest, TheEnergyWindowLeadsToThePotionWhichIsDrunkOnlyWhenItHelps) {
  Give({.coins = 5, .energyPotion = 1, .drawing = 1});
  SingletoneCanvasManager::instance->UseEnergyPotion();
  game.Until("Use");
  ASSERT_TRUE(storage().selectedItem->HoldsPotions());
  // Energy is still full here; the button comes alive once some has been spent.
  EXPECT_FALSE(storage().useItemButton->interactable);

  EnergyManager::instance->ChangeEnergy(-3);
  game.Tap("Use");
  game.Until("Energy Restored");
  EXPECT_EQ(data().curEnergy, data().maxEnergy);
  EXPECT_EQ(data().resources.energyPotion, 0);
  // The last potion is gone, so the selection moves to the first cell.
  EXPECT_EQ(storage().selectedItem, storage().items[0]);
}

}  // namespace
}  // namespace wk
