/*
 * Drives the building and tower panels through taps and reads what the player would see: prices,
 * figures, notices, hints and button looks. Taps run through the same interface as in play, while
 * pools, levels and settings are written directly to reach a state quickly. In these panels a
 * first tap selects and shows a preview or popup, and a second tap on the same button carries the
 * action out if it is allowed. Many tests compare a shown text with the figure that the tower or
 * its setting yields, so that panel and battle cannot drift apart.
 */
#include "battle/flow/PopupManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildPanel.h"
#include "battle/units/ElipsRadius.h"
#include "battle/units/StatsItem.h"
#include "battle/units/TowerPopups.h"
#include "battle/units/UpgradeTowerPanel.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/PriceRow.h"
#include "state/ResourceManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "support/TowerTest.h"

namespace wk {
namespace {

// Begins the battle before each test and adds helpers for taps on world objects and for an exact
// pool. A test that changes the mission does so while the battle is running.
class TowerPanelsTest : public TowerTest {
 protected:
  void SetUp() override {
    // Set before Begin, which starts the battle from this mission.
    mission.sceneName = "test";
    Begin();
    game.Wait(2);
  }

  void TapOn(const Component& thing) {
    const Vec2 point = Camera::main->WorldToScreen(thing.Owner().Position());
    // The camera counts height from the bottom of the screen and a tap from the top, so y is
    // turned over: on a screen 1000 high, a point at 300 is tapped at 700.
    game.Tap(Vec2{point.x, Screen::Get().Size().y - point.y});
    // Gives a panel opened by the tap time to settle before the next tap.
    game.Wait(0.6);
  }

  // Checks that the first tap opens the popup and the second closes it. Whether the second also
  // buys something depends on the button and the pool, so callers check that themselves.
  void TapTwice(const std::string& target, const std::string& popup) {
    game.Tap(target);
    game.Until(popup, 1);
    game.Tap(target);
    EXPECT_FALSE(game.Sees(popup));
  }

  static void SetPool(const Resource& amounts) {
    // Clearing first makes the amounts the pool's exact content. They are then added through
    // ResourceManager, as in play, and an open panel responds to that call.
    Pool() = {};
    ResourceManager::instance->AddMissionResources(amounts, false);
  }

  static Resource Plenty() { return {2000, 200, 200, 200, 200, 200, 200}; }
};

TEST_F(TowerPanelsTest, ATowerIsBuiltUpgradedSpecialisedAndDemolishedByTaps) {
  const TowerSetting& archer = Kind<TowerSetting>("archer");
  // Raised so that the second skill, learned further down, is unlocked.
  DataManager::instance->buildScienceItemDatas[archer.buildScienceSetting->itemIndex].level = 3;
  SetPool(Plenty());
  TileObject& tile = FreeTileNear(OnRoad(4));
  TapOn(tile);
  TapTwice("Build-archer", "BuildPopup");
  tower = BuildManager::instance->TowerOn(tile);
  ASSERT_TRUE(tower);
  EXPECT_EQ(Pool().gold, 2000 - archer.price[0].gold);
  EXPECT_TRUE(tile.radiusRenderer->Live());

  // The plot is taken, so buying returns null; the check of the gold further down shows that
  // nothing was charged.
  EXPECT_EQ(BuildManager::instance->BuyTower(archer, tile), nullptr);
  game.Tap("SidePanelSwitch");
  TapOn(tile);
  EXPECT_TRUE(game.Sees("TowerPanel"));

  // The first tap previews the next level's range on the tile, and the second buys the level and
  // removes the preview.
  game.Tap("Upgrade");
  EXPECT_TRUE(tile.potentialRadiusRenderer->Live());
  EXPECT_EQ(tile.potentialRadiusRenderer->Radius(), archer.towerRadius[1]);
  game.Tap("Upgrade");
  EXPECT_EQ(tower->level, 1);
  EXPECT_FALSE(tile.potentialRadiusRenderer->Live());
  const float spent = archer.price[0].gold + archer.price[1].gold;
  EXPECT_EQ(Pool().gold, 2000 - spent);

  // Exactly the price of the first slot, so one skill can be learned.
  tower->AddExperience(archer.skillSlotCost[0]);
  TapTwice("Skill2", "SkillPopup");
  EXPECT_EQ(tower->skillSlot, std::vector{&archer.skill[1]});
  TapTwice("Mining", "MiningPopup");

  game.Tap("Demolish");
  game.Tap("ConfirmDemolish");
  // The handle turns false once its tower is gone.
  EXPECT_FALSE(tower);
  // Demolition returns half of all that was spent, the upgrade included. With prices of 100 and
  // 150, the pool would end at 2000 - 125.
  EXPECT_EQ(Pool().gold, 2000 - spent / 2);
  EXPECT_FALSE(tile.radiusRenderer->Live());
  game.Wait(0.5);
  TapOn(tile);
  EXPECT_TRUE(game.Sees("BuildPanel"));
}

TEST_F(TowerPanelsTest, WhatThePoolDoesNotCoverIsRedAndCannotBeBought) {
  Resource price = Kind<TowerSetting>("archer").price[0];
  // One gold short and nothing else, so exactly one cell of the price has to turn red.
  price.gold -= 1;
  SetPool(price);
  TileObject& tile = FreeTileNear(OnRoad(4));
  TapOn(tile);
  const BuildPanel& panel = *BuildPanel::instance;
  EXPECT_EQ(panel.item[0]->state, BuildItem::State::no_resources);
  EXPECT_EQ(panel.item[3]->state, BuildItem::State::closed);
  // Buttons beyond the number of kinds have nothing to offer and need a state of their own.
  for (std::size_t spare = Content().towerSettings.size(); spare < panel.item.size(); ++spare) {
    EXPECT_EQ(panel.item[spare]->state, BuildItem::State::no_setting);
  }
  game.Tap("Build-archer");
  EXPECT_EQ(panel.towerPrice->cells[0].text->color, panel.towerPrice->nonAvaibleColor);
  EXPECT_EQ(panel.towerPrice->cells[1].text->color, panel.towerPrice->avaibleColor);
  // The second press, which would buy with a full pool, is given to the button directly and must
  // build nothing.
  panel.item[0]->PressButton();
  EXPECT_EQ(BuildManager::instance->TowerOn(tile), nullptr);

  Place(Kind<TowerSetting>("archer"));
  SetPool({});
  TapTwice("Upgrade", "UpgradePopup");
  // The second tap closes the popup without raising the level, since the pool is empty.
  EXPECT_EQ(tower->level, 0);

  mission.missionMods = true;
  // With mission modifiers on, the mission's own list decides alone: it opens a crypt and closes
  // the archer that was open before.
  mission.towersOpenMod = {&Kind<TowerSetting>("crypt")};
  EXPECT_TRUE(BuildManager::IsOpen(Kind<TowerSetting>("crypt")));
  EXPECT_FALSE(BuildManager::IsOpen(Kind<TowerSetting>("archer")));
}

TEST_F(TowerPanelsTest, ALockedKindSaysWhatHoldsItBackAndStaysLocked) {
  SetPool(Plenty());
  TapOn(FreeTileNear(OnRoad(4)));
  const BuildItem& mortar = *BuildPanel::instance->item[2];
  ASSERT_EQ(mortar.setting, &Kind<TowerSetting>("mortar"));
  const struct {
    bool missionMods;
    // A missing building is the reason given by default. When the mission sets its own list, that
    // reason takes its place, as the building would not help.
    std::string notice;
  } cases[] = {{false, "Mortar\nUnlocked by: Smithy, level 1"}, {true, "Mortar\nNot built in this mission"}};
  for (const auto& [missionMods, notice] : cases) {
    mission.missionMods = missionMods;
    // The panel is shown again so that it takes up the changed mission.
    UIManager::instance->ShowBuildPanel(true);
    game.Tap("Build-mortar");
    game.Wait(0.3);
    EXPECT_EQ(UIManager::instance->noticeText->text, notice);
    EXPECT_EQ(UIManager::instance->noticeAnim->State(), "show");
    EXPECT_EQ(mortar.state, BuildItem::State::closed);
    EXPECT_FALSE(game.Sees("BuildPopup"));
  }
  game.Wait(4);
  EXPECT_EQ(UIManager::instance->noticeAnim->State(), "hidden") << "the notice goes by itself";
}

TEST_F(TowerPanelsTest, StatRowsShowTheValueAndTheNextLevelsGain) {
  TowerSetting& kind = Plain("frost");
  // Figures with one and two decimals, so that a gain of 0.05 must not be rounded to 0.1 or to
  // nothing.
  kind.towerRadius = {3, 3.5f, 3.6f, 3.65f};
  kind.lockTargetTime = {1.5f, 1, 1.5f, 1.5f};
  kind.mineMult = {1.2f, 1.35f};
  kind.modEffectDict[kind.supportType].modPower = {0.8f, 0.7f};
  Place(kind);
  // Gains are signed differences to the next level, and the last level has none. The lock goes
  // from 1.5 to 1, which reads -0.5, but from 1 it would rise to 1.5; that is no gain, so the text
  // stays empty. Slow and mine factors read as percentages: 0.8 is 80% and 0.7 after it is -10%.
  const std::tuple<StatType, int, const char*, const char*> cases[] = {
      {StatType::attack_radius, 0, "3", "+0.5"},    {StatType::attack_radius, 1, "3.5", "+0.1"},
      {StatType::attack_radius, 2, "3.6", "+0.05"}, {StatType::attack_radius, 3, "3.65", ""},
      {StatType::lock_speed, 0, "1.5", "-0.5"},     {StatType::lock_speed, 1, "1", ""},
      {StatType::slow, 0, "80%", "-10%"},           {StatType::mine_mult, 0, "120%", "+15%"}};
  UpgradeTowerPanel& panel = *UpgradeTowerPanel::instance;
  for (const auto& [stat, level, value, increment] : cases) {
    panel.AddStat(0, stat, kind, level);
    EXPECT_EQ(panel.stats[0]->value->text, value);
    EXPECT_EQ(panel.stats[0]->increment->text, increment) << value;
  }
}

// The figure that an upgrade promises is the one that the next level shows, research and all.
TEST_F(TowerPanelsTest, ALevelsGainLeadsToTheNextLevelsFigure) {
  // Reads a figure back from its text. An empty gain counts as 0, a leading plus is cut off, and
  // stof stops at a percent sign, so "+15%" gives 15 and "-10%" gives -10.
  const auto number = [](const std::string& text) {
    return text.empty() ? 0 : std::stof(text.substr(text.starts_with('+')));
  };
  const std::pair<const char*, StatType> rows[] = {{"frost", StatType::slow},
                                                   {"crypt", StatType::sick},
                                                   {"mine", StatType::mine_mult},
                                                   {"archer", StatType::damage}};
  Place(Kind<TowerSetting>("archer"));
  UpgradeTowerPanel& panel = *UpgradeTowerPanel::instance;
  for (const auto& [id, stat] : rows) {
    const TowerSetting& kind = Kind<TowerSetting>(id);
    BuildManager::TowerStatMod& research = BuildManager::instance->towerStatMods[&kind];
    // Research differs from 1 on purpose: a gain worked out from the bare setting would then miss
    // the next level's figure.
    research.damageMult = 1.25f;
    research.modPowerMult = 0.9f;
    // Stops one short of the last level, because the body reads level + 1.
    for (int level = 0; level < Tower::kLastLevel; ++level) {
      panel.AddStat(0, stat, kind, level);
      const float promised = number(panel.stats[0]->value->text) + number(panel.stats[0]->increment->text);
      panel.AddStat(0, stat, kind, level + 1);
      // Both texts are rounded, so the sum may differ slightly from the next figure.
      EXPECT_NEAR(promised, number(panel.stats[0]->value->text), 0.011f) << id << " at level " << level;
    }
  }
}

// The thorns' aura ticks harder with the damage research, and the panels show what it really does.
TEST_F(TowerPanelsTest, AnAurasFigureIsTheOneThatTheTowerUses) {
  const ScienceSetting& damage = Kind<ScienceSetting>("tower-damage");
  DataManager::instance->scienceItemDatas[damage.itemIndex].level = std::ssize(damage.buildScienceLevels) - 1;
  // Run again so that the manager takes up the research level that was just set.
  BuildManager::instance->Start();
  for (const char* id : {"thorn", "frost", "crypt"}) {
    const TowerSetting& kind = Kind<TowerSetting>(id);
    Place(kind);
    UpgradeTowerPanel& panel = *UpgradeTowerPanel::instance;
    const StatType stat = AuraStat(kind);
    // Tick damage is shown as it is, the other auras as percentages: a power of 0.8 stands as 80.
    const float scale = stat == StatType::tick_damage ? 1 : 100;
    for (int level = 0; level <= Tower::kLastLevel; ++level) {
      // The level is set directly, without a purchase, so that tower and panel are asked about the
      // same one.
      tower->level = level;
      panel.AddStat(0, stat, kind, level);
      EXPECT_NEAR(std::stof(panel.stats[0]->value->text), tower->AuraPower() * scale, 0.011f)
          << id << " at level " << level;
    }
  }
  PopupManager::instance->build->setting = &Kind<TowerSetting>("thorn");
  PopupManager::instance->build->UpdatePopup();
  // The expected figure is built from the setting's first level and the highest research,
  // independently of the tower.
  const float researched =
      StatAt(Kind<TowerSetting>("thorn"), StatType::tick_damage, 0) * damage.buildScienceLevels.back().value;
  EXPECT_EQ(PopupManager::instance->build->stats[0]->value->text, StatText(researched, false));
}

TEST_F(TowerPanelsTest, AnUpgradeThePoolCannotPayForSaysWhatIsMissingAndLooksOutOfReach) {
  const TowerSetting& archer = Kind<TowerSetting>("archer");
  Place(archer);
  Resource short_ = BuildManager::Price(archer, 1);
  short_.gold -= 19.6f;  // the top bar shows the pool rounded down, and so 20 short
  SetPool(short_);
  UpgradeTowerPanel& panel = *UpgradeTowerPanel::instance;
  EXPECT_LT(panel.upgradeButtonGroup->alpha, 1);
  game.Tap("Upgrade");
  game.Until("UpgradePopup", 1);
  const std::string hint = PopupManager::instance->upgrade->hint->text;
  EXPECT_NE(hint.find("Gold 20"), std::string::npos) << hint;
  EXPECT_EQ(hint.find("Wood"), std::string::npos) << "the pool has all the wood it needs";
  // The popup is open after the first tap, but the button must not invite a second one that the
  // pool cannot pay for.
  EXPECT_EQ(panel.upgradeButtonImage->sprite, panel.upSprite) << "the button does not light up for a second tap";

  // 20 covers the missing 19.6. The open panel and popup have to follow the pool by themselves,
  // with no tap in between.
  ResourceManager::instance->AddMissionResources({.gold = 20}, false);
  EXPECT_EQ(panel.upgradeButtonGroup->alpha, 1);
  EXPECT_EQ(panel.upgradeButtonImage->sprite, panel.selectedCanUpSprite);
  EXPECT_EQ(PopupManager::instance->upgrade->hint->text, Localize("GameplayUI", "upgrade_hint"));
  // One tap is enough, as the popup from the earlier tap is still open.
  game.Tap("Upgrade");
  EXPECT_EQ(tower->level, 1);
}

TEST_F(TowerPanelsTest, ThePopupsShowWhatAKindDoesWhatATowerMinesAndWhatItReturns) {
  TowerSetting &archer = Plain("archer"), &frost = Plain("frost"), &mine = Plain("mine");
  BuildManager::instance->towerStatMods[&archer].damageMult = 1.25f;
  archer.bulletSpeed.fill(9);
  frost.modEffectDict[frost.supportType].modPower = {0.8f};
  mine.mineMult = {1.2f};
  const std::pair<const TowerSetting*, const char*> kinds[] = {
      {&archer, "1.6 12.5 1 9 0.5 0% "}, {&frost, "80% 1.6 "}, {&mine, "120% "}};
  BuildPopup& popup = *PopupManager::instance->build;
  for (const auto& [kind, expected] : kinds) {
    popup.setting = kind;
    popup.UpdatePopup();
    std::string values;
    // Hidden rows may still hold an old text, so they are left out.
    for (const Handle<StatsItem>& row : popup.stats) values += row->Owner().ActiveSelf() ? row->value->text + " " : "";
    EXPECT_EQ(values, expected);
  }

  archer.price[0] = {.gold = 100, .wood = 40};
  TileObject& tile = FreeTileNear(OnRoad(4));
  tile.resourceType = DepositType::iron;
  tile.mineBonus = 2;
  // The tower's mine factor applies to the tile's bonus: 2 * 1.5 gives the x3 below.
  PlaceTower(archer, tile).mineMult = 1.5f;
  Play("tap Mining\nuntil MiningPopup");
  EXPECT_EQ(game.TextOf("MiningPopup/Price"), "x3");
  Play("tap Demolish\nuntil DemolishPopup");
  // Half of the price of 100 gold and 40 wood.
  EXPECT_TRUE(game.TextOf("DemolishPopup").ends_with(" 50 20 Demolish")) << game.TextOf("DemolishPopup");
}

// A kind's own figures say beneath them what they do not count yet, and keep to the kind's figure when it comes.
TEST_F(TowerPanelsTest, FiguresSayWhatTheyDoNotCountYet) {
  const TowerSetting& archer = Kind<TowerSetting>("archer");
  TileObject& deposit = FreeTileNear(OnRoad(4));
  // The deposit makes the panel show a figure of its own, and with it the line that says what is
  // not counted.
  deposit.resourceType = DepositType::crystal;
  deposit.mineBonus = 1;
  TapOn(deposit);
  EXPECT_EQ(game.TextOf("BuildPanel/Basis"), "Before research") << "beside the deposit's +1";
  game.Tap("Build-" + archer.id);
  game.Until("BuildPopup", 1);
  EXPECT_EQ(game.TextOf("BuildPopup/Basis"), "Before skills and weather");
  game.Tap("Build-" + archer.id);
  tower = BuildManager::instance->TowerOn(deposit);
  ASSERT_TRUE(tower);

  game.Tap("SidePanelSwitch");
  TapOn(deposit);
  const StatsItem& damage = *UpgradeTowerPanel::instance->stats[1];
  const std::string before = damage.value->text;
  // The skill is applied directly and the panel refreshed by hand, so an unchanged text means that
  // the figure leaves skills out, not that the panel is stale.
  tower->ApplySkill(archer.skill[0]);
  UpgradeTowerPanel::instance->UpdateItem();
  EXPECT_EQ(damage.value->text, before) << "the skill is not in the figure";
  EXPECT_EQ(game.TextOf("TowerPanel/Basis"), "Before skills and weather");
  Play("tap Mining\nuntil MiningPopup");
  EXPECT_EQ(game.TextOf("MiningPopup/Basis"), "Before research and single-resource skills");

  // The second tap on Mining closes its popup, and the switch leaves the tower's panel, so the
  // next tap reaches a bare plot.
  Play("tap Mining\ntap SidePanelSwitch\nwait 0.6");
  TapOn(FreeTileNear(OnRoad(12)));
  EXPECT_TRUE(game.Sees("BuildPanel")) << "a plain plot";
  EXPECT_FALSE(game.Sees("BuildPanel/Basis")) << "where there is no figure to speak of";
  Place(archer);
  Play("tap Mining\nuntil MiningPopup");
  EXPECT_FALSE(game.Sees("MiningPopup/Basis"));
}

TEST_F(TowerPanelsTest, AUniqueBuildingTradesItsDrawbackForABoon) {
  SetPool(Plenty());
  // Taken before anything is placed, so the first tower in the list is the one that came with the
  // mission.
  const Tower& belltower = *BuildManager::instance->towerList.at(0);
  Place(Plain("archer"));
  game.Tap("SidePanelSwitch");
  game.Wait(0.6);
  TapOn(belltower);
  game.Tap("About");
  EXPECT_NE(game.Tree().find("10%"), std::string::npos);

  // The factor divides the reload time of 1 s of another tower: about 1.11 s at 0.9, and 0.83 s at
  // 1.2. The middle level has neither drawback nor boon and reads -0%.
  const std::pair<float, const char*> levels[] = {{0.9f, "-10%"}, {1, "-0%"}, {1.1f, "+10%"}, {1.2f, "+20%"}};
  for (const auto& [factor, row] : levels) {
    EXPECT_FLOAT_EQ(tower->ReloadTime(), 1 / factor);
    EXPECT_TRUE(game.Sees(row)) << row;
    // Four levels need three upgrades, so the last round does not tap.
    if (belltower.level < Tower::kLastLevel) game.Tap("Upgrade");
  }
  EXPECT_FALSE(BuildManager::CanUpgrade(belltower));
}

}  // namespace
}  // namespace wk
