#include "battle/flow/AddCounter.h"
#include "battle/flow/ResultPanel.h"
#include "engine/ui/Text.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using MissionType = MissionSetting::MissionType;

class ResultPanelTest : public BattleTest {
 protected:
  static std::string Counted(ResourceType material) {
    return ResultPanel::instance->counters[material]->countText->text;
  }
};

// A quest pays its pack's reward and not the battle's spoils, so its win counts nothing up but the bonus.
TEST_F(ResultPanelTest, AWinCountsUpWhatItAndItsBonusGrant) {
  LogIn();
  Settings settings = Content();
  settings.weekQuestPackSettings.assign(Data().curWeekQuestPackIndex + 1, {.missions = {&mission, &mission}});
  DataManager::setting = &settings;
  for (const MissionType type : {MissionType::company, MissionType::week_quest}) {
    SCOPED_TRACE(static_cast<int>(type));
    mission.missionType = type;
    Begin();
    const Resource balance = Data().resources;
    Fight();
    Pool() = {.gold = 324, .wood = 133, .gem = 7, .coins = 3};
    Battle().SetGameState(GameState::win);
    game.Until("ToMap");
    if (game.Sees("AdCard")) Play("until CloseAd\ntap CloseAd");

    const auto expectCountedAsGranted = [&] {
      game.Wait(6);
      for (const ResourceType material : kMaterials) {
        // Each grant is rounded for its counter by itself, so the sum may be one off.
        EXPECT_NEAR(std::stoi(Counted(material)), Data().resources[material] - balance[material], 1);
      }
    };
    expectCountedAsGranted();
    EXPECT_EQ(game.Sees("No special trophies this time"), type != MissionType::company) << "the coins";
    EXPECT_EQ(game.Sees("x1.5"), type == MissionType::company);
    Play("tap Extra");
    expectCountedAsGranted();
    EXPECT_GT(Data().resources.gold, balance.gold);
  }
  game.Quit();
}

}  // namespace
}  // namespace wk
