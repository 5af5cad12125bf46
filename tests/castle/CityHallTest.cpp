/*
 * Tests building in the city hall, from the tap on a tile to the timer that raises the level.
 * StartUpgrade, the tiles and the side panel must agree on what can be built, so many checks read
 * the state from more than one of them. Two builders limit how much runs at once. The later tests
 * walk through all settings to see that the tree can be drawn and finished, and the last one
 * covers the texts for time spans.
 */
#include "castle/BuildScienceManager.h"
#include "castle/UpgradeSidePanel.h"
#include "frame/CustomUtilies.h"
#include "state/PriceRow.h"
#include "state/TimerManager.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

const Resource kPlenty{.gold = 5000, .wood = 900, .stone = 900};

class CityHallTest : public CastleTest {
 protected:
  static BuildScienceManager& hall() { return *BuildScienceManager::instance; }
  static UpgradeSidePanel& details() { return *hall().sidePanel; }
  static BuildingTile& Tile(const std::string& id) { return hall().Owner().Find(id)->Require<BuildingTile>(); }

  // The tile has to be tapped first, because UpButton acts on the selected building.
  void Build(const std::string& id) {
    game.Tap(id);
    game.Tap("UpButton");
  }
};

TEST_F(CityHallTest, ABuildIsPaidForOnceAndFinishesWhileTheGameIsClosed) {
  const BuildScienceSetting& smithy = Building("smithy");
  const Resource price = smithy.buildScienceLevels[0].price;
  Give(kPlenty);
  Open("CityHall");
  game.Tap("smithy");
  EXPECT_EQ(game.TextOf("UpButton"), "Build");
  game.Tap("UpButton");
  // A second order for the same building, made past the button. The balance below shows that it
  // costs nothing more.
  hall().UpBuilding();
  EXPECT_EQ(game.TextOf("Status"), "Under construction");
  EXPECT_EQ(game.TextOf("Worker0"),
            "Smithy " + CustomUtilies::TimeSpanText(TimerManager::instance->SecondsLeft("smithy")));
  EXPECT_EQ(game.TextOf("Worker1"), "Builder is free");

  ComeBackAfter(3600);
  EXPECT_EQ(data().Level(smithy), 0);
  EXPECT_EQ(data().resources.gold, kPlenty.gold - price.gold);
  EXPECT_EQ(data().resources.stone, kPlenty.stone - price.stone);
}

TEST_F(CityHallTest, ABuilderWhoFinishesIsFreeAtOnceAndHisMarkerGoes) {
  Give(kPlenty);
  Open("CityHall");
  Build("smithy");
  Build("academy");
  EXPECT_TRUE(Tile("smithy").levelPoints[0].marker->ActiveInHierarchy());
  game.Tap("archery-range");
  // With both builders busy the tile still counts as available. The button is off, and
  // StartUpgrade refuses on its own as well.
  EXPECT_EQ(Tile("archery-range").state, UpgradeState::Available);
  EXPECT_FALSE(details().upButton->interactable);
  EXPECT_FALSE(StartUpgrade(Building("archery-range")));
  EXPECT_EQ(hall().FreeSlot(), -1);

  game.Until([] { return data().Level(Building("smithy")) == 0; }, "the smithy", 60);
  EXPECT_TRUE(details().upButton->interactable);
  // The smithy was started first and held slot 0, so that slot becomes free while the academy goes
  // on in the other.
  EXPECT_EQ(hall().FreeSlot(), 0);
  EXPECT_FALSE(Tile("smithy").levelPoints[0].marker->ActiveSelf());
  // The finished smithy was the condition in its way.
  EXPECT_EQ(Tile("ballista-workshop").state, UpgradeState::Available);
}

TEST_F(CityHallTest, TilesAndThePanelSayWhatStandsInTheWay) {
  // Level 3 is the fourth and highest, shown as Level 4 because levels count from 0.
  SetLevel(Building("archery-range"), 3);
  // Gold alone is given, so that the smithy's other price cell shows what is missing.
  Give({.gold = 5000});
  Open("CityHall");

  game.Tap("ballista-workshop");
  EXPECT_EQ(Tile("ballista-workshop").state, UpgradeState::Locked);
  EXPECT_EQ(Tile("ballista-workshop").arrows[0]->state, UpgradeState::Unavailable);
  // The escape is a no-break space, which keeps the word and its number on one line.
  EXPECT_EQ(details().buildingConditions[0]->text, " • Smithy Level\u00a01");
  EXPECT_EQ(details().buildingConditions[0]->color, details().textRedColor);

  game.Tap("wall");
  EXPECT_EQ(Tile("wall").state, UpgradeState::Unavailable);
  EXPECT_EQ(game.TextOf("Levels"), "Level\u00a01 Level\u00a02");

  game.Tap("archery-range");
  EXPECT_EQ(game.TextOf("Levels"), "Level\u00a04");
  EXPECT_EQ(game.TextOf("UpButton"), "Built");
  EXPECT_EQ(game.TextOf("Conditions"), "Highest level");

  game.Tap("smithy");
  const PriceRow& price = *details().price;
  EXPECT_EQ(price.cells[0].text->color, price.avaibleColor);
  EXPECT_EQ(price.cells[1].text->color, price.nonAvaibleColor);
  // The button keeps its green picture although it can't be pressed; the colour of the price tells
  // why.
  EXPECT_EQ(details().upButtonImage->sprite, details().upButtonGreen);
  EXPECT_FALSE(details().upButton->interactable);
  EXPECT_FALSE(StartUpgrade(Building("smithy")));
}

TEST_F(CityHallTest, ATesterBuildsForNothingInTenSeconds) {
  data().isTesterBuild = true;
  Give({.gold = 10});
  ASSERT_TRUE(StartUpgrade(Building("academy")));
  // A tester's build takes ten seconds, and the 10 gold stay untouched.
  EXPECT_EQ(TimerManager::instance->SecondsLeft(Building("academy").itemName), 10);
  EXPECT_EQ(data().resources.gold, 10);
}

TEST_F(CityHallTest, AFinishedBuildingIsBadgedUntilTheHallHasBeenSeen) {
  Give(kPlenty);
  ASSERT_TRUE(StartUpgrade(Building("smithy")));
  game.Until("CityHallButton/Badge", 60);
  DismissNotices();
  Open("CityHall");
  // Opening the hall leaves the badge in place so that it can be seen. Closing the hall is what
  // clears it.
  EXPECT_TRUE(game.Sees("smithy/Badge"));
  Close("CityHall");
  EXPECT_FALSE(game.Sees("CityHallButton/Badge"));
  Open("CityHall");
  EXPECT_FALSE(game.Sees("smithy/Badge"));
}

TEST_F(CityHallTest, TheSidePanelFoldsAwayAndComesBackWithAChoiceOrTheWindow) {
  Open("CityHall");
  const auto fold = [&] {
    game.Tap("Fold");
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("Details"));
  };
  fold();
  // Choosing another building unfolds the panel, and so does reopening the window below.
  game.Tap("wall");
  game.Until("Details", 1);
  fold();
  Close("CityHall");
  Open("CityHall");
  EXPECT_TRUE(game.Sees("Details"));
  fold();
}

TEST_F(CityHallTest, EveryBuildingHasATileWhoseArrowIsItsFirstCondition) {
  Open("CityHall");
  ASSERT_EQ(hall().items.size(), DataManager::setting->buildScienceSettings.size());
  const BuildScienceSetting* root = hall().items[0]->setting;
  for (std::size_t index = 1; index < hall().items.size(); ++index) {
    const BuildingTile& tile = *hall().items[index];
    // An arrow that starts at the same x as the first one comes from the root building. Any other
    // must come from the item just before it, so the order of the list matters.
    const BuildScienceSetting* before =
        tile.arrows[0]->line->points.front().x == hall().items[1]->arrows[0]->line->points.front().x
            ? root
            : hall().items[index - 1]->setting;
    // The first condition of each level has to name the building at which the arrow starts.
    for (const BuildScienceLevel& level : tile.setting->buildScienceLevels) {
      EXPECT_EQ(level.conditions.at(0).conditionBuilding, before) << tile.setting->id;
    }
  }
}

TEST_F(CityHallTest, NoConditionsWaitForEachOther) {
  const auto finishAll = [](const auto& settings) {
    // Goes over the list until a pass changes nothing. The exchange clears the flag on every
    // check, and a building that can be raised sets it again.
    for (bool progress = true; std::exchange(progress, false);) {
      for (const auto* setting : settings) {
        if (UpgradeStateOf(*setting) != UpgradeState::Available) continue;
        SetLevel(*setting, TargetLevel(*setting));
        progress = true;
      }
    }
    // Upgrades that waited for each other would never become available, so they would end the loop
    // without being built.
    for (const auto* setting : settings) EXPECT_EQ(UpgradeStateOf(*setting), UpgradeState::Built) << setting->id;
  };
  // As a tester the upgrades cost nothing, which leaves only the conditions to decide.
  data().isTesterBuild = true;
  finishAll(DataManager::setting->buildScienceSettings);
  // Sciences come after the buildings, so any building that they need already stands.
  finishAll(DataManager::setting->catalog.All<ScienceSetting>());
}

TEST(TimeTexts, LeaveOutWhatIsNotNeeded) {
  // 7509 is 2 * 3600 + 5 * 60 + 9. The day appears in front, with a dot, only once there is one,
  // as in 86401.
  EXPECT_EQ(CustomUtilies::TimeSpanText(7509), "02:05:09");
  EXPECT_EQ(CustomUtilies::TimeSpanText(86401), "1.00:00:01");
  // Parts that are zero drop out: 5400 seconds have no days or seconds left over. The space in
  // front belongs to the expected text when there are no days.
  EXPECT_EQ(CustomUtilies::DurationText(5400, {"d", "h", "m", "s"}), " 1h 30m");
  EXPECT_EQ(CustomUtilies::DurationText(26 * 3600 + 5, {"d", "h", "m", "s"}), "1d 2h 5s");
}

}  // namespace
}  // namespace wk
