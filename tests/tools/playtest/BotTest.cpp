/*
 * Each test reshapes the mission that the fixture copies from the campaign, starts it with Begin,
 * and then leaves the whole battle to PlayBattle, whose result is the main expectation. The edits
 * have to come before Begin. Between them the tests cover targets other than survival, the choice
 * of towers against one kind of enemy, and a long fight against many kinds.
 */
#include "playtest/bot/Bot.h"

#include "battle/units/BuildManager.h"
#include "state/config/BuildScienceSetting.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;

// The third mission's map, which has deposits, with every tower open.
class BotTest : public BattleTest {
 protected:
  BotTest() {
    mission = *Content().missions.at(2);
    LogIn();
    // A level of 0 is what opens a tower here, so it stands for something built and not for its
    // absence.
    for (const TowerSetting* kind : Content().towerSettings) {
      Data().buildScienceItemDatas[kind->buildScienceSetting->itemIndex].level = 0;
    }
  }
  // Weights are kept per element and not per enemy: two enemies of one element write the same
  // entry, which stays 1. Clearing both lists first leaves no element without an enemy to
  // represent it.
  void Send(const std::vector<std::string>& enemies) {
    WaveGeneratorSetting& waves = mission.waveGeneratorSetting;
    waves.enemiesList.clear();
    waves.elementPercents.clear();
    for (const std::string& id : enemies) {
      waves.enemiesList.push_back(&Kind<EnemySetting>(id));
      waves.elementPercents[waves.enemiesList.back()->element] = 1;
    }
  }
};

// The stone lies at a bend where no tower would be built for its own sake.
TEST_F(BotTest, MeetsObjectivesThatFightingAloneWouldNot) {
  mission.targets = {{.targetType = TargetType::build, .buildTarget = {1, &Kind<TowerSetting>("frost"), 3}},
                     {.targetType = TargetType::get_skill, .getSkillTarget = {&Kind<TowerSetting>("ballista"), 1, 2}},
                     {.targetType = TargetType::resource_grab, .resourceToWin = {.wood = 30, .stone = 10}}};
  mission.missionTimer = true;
  mission.missionTimerSeconds = 600;
  Begin();
  EXPECT_TRUE(PlayBattle(game));
}

TEST_F(BotTest, BuildsOnlyWhatCanHitAFlock) {
  Send({"stormowl"});
  mission.targets = {{.wavesToWin = 6}};
  Begin();
  EXPECT_TRUE(PlayBattle(game));
  // A won battle could still hide a useless purchase, so the towers standing at the end are
  // checked one by one.
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
    EXPECT_TRUE(tower->setting->airTarget || tower->setting->type == TowerType::mining) << tower->setting->id;
  }
}

TEST_F(BotTest, HoldsALongSiegeOfAllThreeRanks) {
  Send({"imp", "lavasnail", "dragon", "mole", "mole-elite", "beetle", "golem", "penguin", "yeti", "mammoth"});
  mission.waveGeneratorSetting.waveAmount = 16;
  mission.waveGeneratorSetting.rankPercents = {45, 40};
  mission.targets = {{.wavesToWin = 12}};
  Begin();
  EXPECT_TRUE(PlayBattle(game));
}

}  // namespace
}  // namespace wk
