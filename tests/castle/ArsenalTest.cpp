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
  data().arsenalTowerOpenIndex = last;
  Open("Arsenal");
  EXPECT_EQ(arsenal().curTowerIndex, last);
  EXPECT_FALSE(arsenal().openInfoButton->interactable);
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
  arsenal().levelSlider->SetValue(4);
  const auto& damage = DataManager::setting->towerSettings[0]->damage;
  EXPECT_EQ(arsenal().statItems[0]->value->text, FloatText(damage[0]));
  EXPECT_EQ(arsenal().statItems[0]->increment->text, "+" + FloatText(damage[3] - damage[0]));
  game.Wait(6);
  EXPECT_EQ(arsenal().curTowerIndex, 0) << "the carousel stands still";

  const Handle<Object> pedestal = arsenal().scrollSetup->cells[0]->Preview().postament;
  game.Tap("Skill1");
  game.Tap("Skill2");
  EXPECT_EQ(arsenal().skillItems[1]->state, ArsenalSkillSlot::State::locked);
  EXPECT_TRUE(game.TextOf("Needs").ends_with("level 3"));
  EXPECT_TRUE(pedestal->ActiveSelf());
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
    arsenal().AddStat(type, amount, increment);
    EXPECT_EQ(arsenal().statItems.back()->value->text + " " + arsenal().statItems.back()->increment->text, shown);
  }
}

}  // namespace
}  // namespace wk
