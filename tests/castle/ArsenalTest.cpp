/*
 * Looks at the arsenal window: the carousel of towers, the details with their level slider, the
 * enhancements that can be tried on and the wording of the figures. Tests open the window through
 * the castle, or call ArsenalManager directly for figures that would take many taps to reach.
 * Expected numbers mostly come from the tower settings. Several tests watch that a value which
 * shrinks is not named like one which grows.
 */
#include <fmt/format.h>

#include <algorithm>

#include "castle/ArsenalCustomization.h"
#include "castle/ArsenalManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "state/config/TowerSetting.h"
#include "support/CastleTest.h"

namespace wk {
namespace {

class ArsenalTest : public CastleTest {
 protected:
  static ArsenalManager& arsenal() { return *ArsenalManager::instance; }
};

TEST_F(ArsenalTest, TheCarouselOpensWhereAskedAndTurnsByItselfAndByHand) {
  const int last = static_cast<int>(DataManager::setting->towerSettings.size()) - 1;
  // A request to open at a certain tower, which holds for one opening: after closing, the window
  // starts at 0 again.
  data().arsenalTowerOpenIndex = last;
  Open("Arsenal");
  EXPECT_EQ(arsenal().curTowerIndex, last);
  EXPECT_FALSE(arsenal().openInfoButton->interactable);
  // Just over five seconds are enough for one turn, and from the last tower it wraps round to 0.
  game.Wait(5.2);
  EXPECT_EQ(arsenal().curTowerIndex, 0);
  Play("drag 560 360 330 360\nwait 1");
  EXPECT_GT(arsenal().curTowerIndex, 0);

  Close("Arsenal");
  Open("Arsenal");
  EXPECT_EQ(arsenal().curTowerIndex, 0);
}

TEST_F(ArsenalTest, DetailsShowTheGainOverTheFirstLevelAndTryEnhancementsOn) {
  Open("Arsenal");
  game.Tap("More");
  EXPECT_EQ(arsenal().statItems[0]->increment->text, "");
  // The slider counts levels from 1, so 4 stands for damage[3]. The value keeps showing the first
  // level, and the gain is damage[3] - damage[0].
  arsenal().levelSlider->SetValue(4);
  const auto& damage = DataManager::setting->towerSettings[0]->damage;
  EXPECT_EQ(arsenal().statItems[0]->value->text, FloatText(damage[0]));
  EXPECT_EQ(arsenal().statItems[0]->increment->text, "+" + FloatText(damage[3] - damage[0]));
  // Longer than the time after which the carousel turned in the test above.
  game.Wait(6);
  EXPECT_EQ(arsenal().curTowerIndex, 0) << "the carousel stands still";

  const Handle<Object> pedestal = arsenal().scrollSetup->cells[0]->Preview().postament;
  game.Tap("Skill1");
  game.Tap("Skill2");
  // Being locked doesn't prevent a skill from being tried on; the popup only names the level it
  // needs.
  EXPECT_EQ(arsenal().skillItems[1]->state, ArsenalSkillSlot::State::locked);
  EXPECT_TRUE(game.TextOf("Needs").ends_with("level 3"));
  EXPECT_TRUE(pedestal->ActiveSelf());
  // A second tap on the same skill takes it off again and closes its popup.
  game.Tap("Skill2");
  EXPECT_FALSE(game.Sees("SkillPopup"));
  EXPECT_FALSE(pedestal->ActiveSelf());

  Play("tap Deselect\nwait 1\ntap Next\nwait 1");
  EXPECT_EQ(arsenal().curTowerIndex, 1);
}

TEST_F(ArsenalTest, FiguresAreWrittenByTheirKind) {
  Open("Arsenal");
  game.Tap("More");
  const struct {
    StatType type;
    float amount, increment;
    const char* shown;
  } cases[] = {{StatType::slow, 0.8f, -0.2f, "20% +20%"},
               {StatType::crit, 12.5f, 0, "12% "},
               {StatType::mine_mult, 1, 0.5f, "100% +50%"},
               {StatType::lock_speed, 0.84f, -0.2f, "0.8 -0.2"}};
  for (const auto& [type, amount, increment, shown] : cases) {
    // Each call adds its row at the end, which is why back() is read.
    arsenal().AddStat(type, amount, increment);
    EXPECT_EQ(arsenal().statItems.back()->value->text + " " + arsenal().statItems.back()->increment->text, shown);
  }
}

// The summary says what an aura leaves of an enemy's speed or health, the details what it takes.
TEST_F(ArsenalTest, WhatAnAuraLeavesAndWhatItTakesGoByNamesOfTheirOwn) {
  const auto& towers = DataManager::setting->towerSettings;
  for (const char* id : {"frost", "crypt"}) {
    const TowerSetting& kind = DataManager::setting->catalog.At<TowerSetting>(id);
    SetLevel(*kind.buildScienceSetting, 0);
    // The window takes a position in the tower list, so the setting from the catalogue is looked
    // up there by address.
    data().arsenalTowerOpenIndex = static_cast<int>(std::ranges::find(towers, &kind) - towers.begin());
    Open("Arsenal");
    const std::string left = arsenal().scrollStatItems[1]->text->text;
    const std::string leftValue = arsenal().scrollStatItems[1]->value->text;
    game.Tap("More");
    const float power = kind.modEffectDict.at(kind.supportType).modPower[0];
    // A power of 0.8 would read 80% in the summary and 100 - 80 = 20% in the details. Both are
    // right, so the two labels have to differ.
    EXPECT_EQ(leftValue, fmt::format("{}%", RoundToInt(power * 100)));
    EXPECT_EQ(arsenal().statItems[1]->value->text, fmt::format("{}%", RoundToInt(100 - power * 100)));
    EXPECT_NE(arsenal().statItems[1]->text->text, left) << id;
    Play("tap Deselect\nwait 1");
    Close("Arsenal");
  }
}

// The factor is named by the figure that it multiplies: what a slow leaves of speed shrinks, and the slow grows.
TEST_F(ArsenalTest, AnEnhancementNamesTheFigureThatItsFactorMultiplies) {
  Open("Arsenal");
  int flyers = 0;
  for (const TowerSetting* tower : DataManager::setting->towerSettings) {
    for (const Skill& skill : tower->skill) {
      // This kind of skill multiplies no figure, so its popup must show no factor.
      if (skill.skillType != Skill::SkillType::add_air_attack) continue;
      arsenal().ShowSkillPopup(skill, *tower->buildScienceSetting, 1);
      EXPECT_EQ(arsenal().skillPopupValue->text, "") << skill.skillName_key;
      ++flyers;
    }
  }
  // Guards the loop above, which would pass without checking anything if no tower had such a
  // skill.
  EXPECT_EQ(flyers, 3);
  const std::tuple<const char*, int, const char*> cases[] = {
      {"frost", 0, "Duration x1.5"},           {"frost", 3, "Enemy speed left x0.85"},
      {"crypt", 3, "Enemy health left x0.85"}, {"thorn", 3, "Damage over time x1.5"},
      {"archer", 1, "Shots per second x1.3"},  {"lightning", 2, "Crystal yield x2"}};
  for (const auto& [id, index, shown] : cases) {
    const TowerSetting& tower = DataManager::setting->catalog.At<TowerSetting>(id);
    arsenal().ShowSkillPopup(tower.skill.at(index), *tower.buildScienceSetting, 1);
    EXPECT_EQ(arsenal().skillPopupValue->text, shown);
  }
}

// The summary and the details show a kind's own figures and price, and say so.
TEST_F(ArsenalTest, TheFiguresSayWhatTheyDoNotCountYet) {
  Open("Arsenal");
  // The same note is expected in both places, since neither counts those effects in.
  EXPECT_EQ(game.TextOf("Summary/Basis"), "Before research, skills and weather");
  game.Tap("More");
  EXPECT_EQ(game.TextOf("Details/Basis"), "Before research, skills and weather");
}

}  // namespace
}  // namespace wk
