/*
 * Exercises research in the academy: studies, the two scientists, the slots for volumes and the
 * factors that come out of them. Most tests tap through the window and then read the level or tile
 * state, and several leave the game and come back to see what was kept. Levels count from 0, and
 * -1 stands for not built or not studied. New levels reach prices and spell costs at a login,
 * which is why some tests log in again or raise that event themselves. The last test carries the
 * results into a battle.
 */
#include "battle/units/BuildManager.h"
#include "castle/BuildScienceManager.h"
#include "castle/ScienceManager.h"
#include "castle/ScienceMultipliers.h"
#include "castle/UpgradeSidePanel.h"
#include "castle/Upgrades.h"
#include "castle/Volumes.h"
#include "frame/EventManager.h"
#include "state/config/SpellSetting.h"
#include "support/BattleTest.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

class AcademyTest : public CastleTest {
 protected:
  // The academy stands at its first level and 20 medals are at hand, so tests can start a study at
  // once.
  void SetUp() override {
    CastleTest::SetUp();
    SetLevel(Building("academy"), 0);
    Give({.talantMedal = 20});
  }

  static ScienceManager& academy() { return *ScienceManager::instance; }
  static int Volume(const std::string& id) { return DataManager::setting->catalog.At<VolumeSetting>(id).itemIndex; }

  // As the storage does.
  void OpenWith(const std::string& volume) {
    // The index waits in the data until the window opens, which then places the volume or says why
    // it can't.
    data().volumeIndexToSetInSlot = Volume(volume);
    Open("Academy");
  }
};

TEST_F(AcademyTest, WithoutTheBuildingItsButtonLeadsToTheCityHall) {
  SetLevel(Building("academy"), -1);
  game.Tap("AcademyButton");
  game.Tap("ToCityHall");
  game.Until("Details");
  // Compares addresses, so the hall must have selected this very setting and not merely an equal
  // one.
  EXPECT_EQ(BuildScienceManager::instance->selectedBuildingTile->setting, &Building("academy"));
}

TEST_F(AcademyTest, AStudyCostsMedalsOpensTheNextAndOutlivesTheGame) {
  const ScienceSetting& damage = Science("tower-damage");
  Open("Academy");
  EXPECT_EQ(academy().items.size(), DataManager::setting->scienceSettings.size());
  EXPECT_EQ(game.TextOf("Current"), "Tower damage up by 4%");
  EXPECT_FALSE(game.Sees("Next"));
  game.Tap("UpButton");
  EXPECT_EQ(game.TextOf("Status"), "Being studied");
  EXPECT_TRUE(game.Sees("tower-damage/Pulse"));

  // Selected while still locked. It stays selected during the wait, so the later tap on UpButton
  // starts this study.
  game.Tap("tower-range");
  EXPECT_EQ(academy().selectedScienceTile->state, UpgradeState::Locked);
  game.Until([&] { return data().Level(damage) == 0; }, "the study", 60);
  EXPECT_FALSE(game.Sees("tower-damage/Pulse"));
  game.Tap("UpButton");

  // The second study runs out while the game is closed. Its level must be there on return, with
  // each price taken once from the 20 medals.
  ComeBackAfter(3600);
  EXPECT_EQ(data().Level(damage), 0);
  EXPECT_EQ(data().Level(Science("tower-range")), 0);
  EXPECT_EQ(data().resources.talantMedal, 20 - damage.buildScienceLevels[0].price.talantMedal -
                                              Science("tower-range").buildScienceLevels[0].price.talantMedal);
}

TEST_F(AcademyTest, TabsJumpToTheirBranchesAndTwoScientistsAreAllThereAre) {
  Open("Academy");
  // These two studies take up both scientists.
  for (const auto& [tab, science] : {std::pair{"magic", "spell-damage"}, {"economy", "war-chest"}}) {
    game.Tap(std::string("Tabs/") + tab);
    game.Wait(0.5);
    game.Tap(science);
    game.Tap("UpButton");
  }
  game.Tap("Tabs/towers");
  game.Wait(0.5);
  game.Tap("tower-damage");
  // The science itself is open to study; only the button is off, because nobody is free.
  EXPECT_EQ(academy().selectedScienceTile->state, UpgradeState::Available);
  EXPECT_FALSE(academy().sidePanel->upButton->interactable);

  Close("Academy");
  Open("Academy");
  // Reopening goes back to the study started last and to its tab, not to the first tab.
  EXPECT_TRUE(game.Sees("war-chest/Selection"));
  EXPECT_EQ(academy().selectedTab, academy().tabItems[2]);

  Play("tap Tabs/towers\nwait 0.5\ntap tower-damage");
  ASSERT_FALSE(academy().sidePanel->upButton->interactable);
  // Nothing is tapped during the wait, so the panel has to notice the freed scientist by itself.
  game.Until([] { return data().Level(Science("spell-damage")) == 0; }, "the study", 120);
  EXPECT_TRUE(academy().sidePanel->upButton->interactable) << "a scientist who finishes is free at once";
}

TEST_F(AcademyTest, VolumesFillTheLowestSlotAndAreRemembered) {
  // Two slots are open and these volumes fill them in order, 0 and then 1. The third volume can
  // only bring up a message.
  for (const char* volume : {"masons-handbook", "siege-manual"}) {
    OpenWith(volume);
    Close("Academy");
  }
  OpenWith("storm-atlas");
  EXPECT_NE(game.TextOf("Message").find("“Atlas of Storms”."), std::string::npos);
  game.Tap("Ok");
  EXPECT_EQ(academy().usingVolumesText->text, "Volumes in use\n2/2");
  EXPECT_EQ(academy().unlockedSlotsText->text, "Slots open\n2/10");

  game.Tap("Remove");
  game.Until("Confirm");
  EXPECT_NE(game.TextOf("Message").find("Mason’s Handbook"), std::string::npos);
  game.Tap("Confirm");
  game.Until("Select");
  EXPECT_EQ(data().volumeSlots, (std::map<int, int>{{1, Volume("siege-manual")}}));
  // Slot 1 is still taken, so the volume goes into the freed slot 0, and the call returns that
  // number.
  EXPECT_EQ(PlaceVolume(Volume("storm-atlas")), 0);

  ComeBackAfter(1);
  EXPECT_EQ(data().volumeSlots, (std::map<int, int>{{0, Volume("storm-atlas")}, {1, Volume("siege-manual")}}));
}

TEST_F(AcademyTest, AVolumeIsStudiedInOrderAndCannotLeaveMeanwhile) {
  // Level 2 is the third level, and 3 of 9 levels make the 33% shown below. One more study makes 4
  // of 9, or 44%.
  SetLevel(Science("cast-barrels"), 2);
  EXPECT_FALSE(StartUpgrade(Science("counterweights"))) << "its volume is in no slot";
  OpenWith("siege-manual");
  EXPECT_EQ(game.TextOf("Progress"), "Studied: 33%");
  const VolumeItem& slot = *academy().volumeItems[0];
  EXPECT_EQ(slot.skillTiles[0]->state, UpgradeState::Learned);
  // The third skill stays locked until the one before it is studied.
  EXPECT_EQ(slot.skillTiles[2]->state, UpgradeState::Locked);

  game.Tap("Slot0/Skill1");
  game.Tap("UpButton");
  game.Tap("Slot0/Volume");
  // While one of its sciences is being studied, a volume can't be taken out.
  EXPECT_FALSE(academy().volumeSlotButton_remove->interactable);
  // Longer frames let the long study pass in far fewer steps.
  game.frameSeconds = 1;
  game.Until([] { return data().Level(Science("counterweights")) == 0; }, "the study", 3600);
  EXPECT_TRUE(academy().volumeSlotButton_remove->interactable);
  EXPECT_EQ(game.TextOf("Progress"), "Studied: 44%");
}

TEST_F(AcademyTest, AVolumesDiscountReachesTheCityHallAtTheNextLogin) {
  const BuildScienceSetting& smithy = Building("smithy");
  const float fullPrice = smithy.buildScienceLevels[0].price.gold;
  OpenWith("masons-handbook");
  game.Tap("Slot0/Skill0");
  game.Tap("UpButton");
  game.Until([] { return data().Level(Science("lime-mortar")) == 0; }, "the study", 60);
  // The study is finished, yet the old price still holds, since the factors are not renewed before
  // the next login.
  EXPECT_EQ(UpgradePrice(smithy).gold, fullPrice);

  ComeBackAfter(1);
  EXPECT_NEAR(UpgradePrice(smithy).gold, fullPrice * 0.97f, 0.01f);
}

TEST_F(AcademyTest, OnlyTheVolumesInSlotsCountAndTheirSciencesAddUp) {
  // Sets the first level and returns how far its value lies from 1. Values of 1.1 and 1.05 would
  // give 0.1 and 0.05, and a cost factor of 1 - 0.1 - 0.05 = 0.85, added and not multiplied.
  const auto learn = [](const std::string& id) {
    SetLevel(Science(id), 0);
    return Science(id).buildScienceLevels[0].value - 1;
  };
  const float cold = learn("cold-breath"), silence = learn("silent-casting"), well = learn("deep-well");
  learn("tailwind");
  learn("sealed-flask");
  for (const char* volume : {"apprentice-primer", "archmage-codex"}) PlaceVolume(Volume(volume));
  // Levels and slots were set directly, so the login event is raised to have the factors worked
  // out anew.
  EventManager::OnLoggedIn.Raise();

  const ScienceMultipliers& factors = *ScienceMultipliers::instance;
  const Catalog& catalog = DataManager::setting->catalog;
  EXPECT_FLOAT_EQ(factors.SpellManacostMult(catalog.At<SpellSetting>("frostbite")), 1 - cold - silence);
  EXPECT_FLOAT_EQ(factors.SpellManacostMult(catalog.At<SpellSetting>("gale")), 1 - silence)
      << "its volume is in no slot";
  EXPECT_FLOAT_EQ(factors.SpellManacostMult(catalog.At<SpellSetting>("fire-stream")), 1 - silence) << "not studied";
  EXPECT_FLOAT_EQ(factors.manapulMult, 1 - well);
  // The value of this science lies below 1, so subtracting the difference makes the factor grow.
  EXPECT_GT(factors.manapulMult, 1);
}

using ResearchInBattleTest = BattleTest;

TEST_F(ResearchInBattleTest, WhatWasBuiltAndStudiedArrivesInTheNextBattle) {
  const auto& archer = Kind<TowerSetting>("archer");
  const auto& mortar = Kind<TowerSetting>("mortar");
  game.UntilReady();
  ASSERT_FALSE(BuildManager::IsOpen(mortar));
  ResourceManager::instance->AddResources({.gold = 1000, .wood = 200, .stone = 200, .talantMedal = 5});
  PlaceVolume(Kind<VolumeSetting>("bowyers-notes").itemIndex);
  ASSERT_TRUE(StartUpgrade(Kind<BuildScienceSetting>("smithy")));
  ASSERT_TRUE(StartUpgrade(Kind<ScienceSetting>("tower-damage")));
  ASSERT_TRUE(StartUpgrade(Kind<ScienceSetting>("yew-staves")));
  game.Wait(1);
  // All three upgrades run out during the 600 seconds in which the game is closed, so login has to
  // finish them.
  game.Quit();
  game.Skip(600);
  game.Restart();
  LogIn();

  BeginWithoutWaves();
  EXPECT_TRUE(BuildManager::IsOpen(mortar));
  EXPECT_LT(BuildManager::Price(archer).gold, archer.price[0].gold);
  // 1.04 is the 4% of the first tower-damage level, seen on a tower placed in battle.
  EXPECT_FLOAT_EQ(PlaceTower("archer", OnRoad(3)).science.damage, 1.04f);
}

}  // namespace
}  // namespace wk
