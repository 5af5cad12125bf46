/*
 * Lets the bot play battles on the third mission's map and checks that it wins, and in one test
 * also which towers it leaves standing. Each test reshapes the fixture's copy of the mission
 * first, because Begin starts the battle from it, and then hands the running game to PlayBattle,
 * which returns true for a win.
 */
#include "playtest/bot/Bot.h"

#include "battle/units/BuildManager.h"
#include "battle/units/Castle.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;

// The third mission's map, which has deposits, with every tower open.
class BotTest : public BattleTest {
 protected:
  BotTest() {
    // A copy by value, so a test can rewrite targets and waves without changing the shared
    // content.
    mission = *Content().missions.at(2);
    Data().openAllTowers = true;
  }
  void Send(const std::vector<std::string>& enemies) {
    WaveGeneratorSetting& waves = mission.waveGeneratorSetting;
    waves.enemiesList.clear();
    waves.elementPercents.clear();
    for (const std::string& id : enemies) {
      waves.enemiesList.push_back(&Kind<EnemySetting>(id));
      // The map is keyed by element, so two enemies of one element share a single entry that stays
      // at 1.
      waves.elementPercents[waves.enemiesList.back()->element] = 1;
    }
  }
};

TEST_F(BotTest, MeetsObjectivesThatFightingAloneWouldNot) {
  // None of these goals counts waves, so holding out is not enough: the bot has to build, learn a
  // skill and gather 30 wood and 20 stone.
  mission.targets = {{.targetType = TargetType::build, .buildTarget = {1, &Kind<TowerSetting>("frost"), 3}},
                     {.targetType = TargetType::get_skill, .getSkillTarget = {&Kind<TowerSetting>("ballista"), 1, 2}},
                     {.targetType = TargetType::resource_grab, .resourceToWin = {.wood = 30, .stone = 20}}};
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
  for (const Handle<Tower>& tower : BuildManager::instance->towerList) {
    // Mining towers are let through, as they are built for resources and not for shooting.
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
  for (auto& t : BuildManager::instance->towerList) printf("DBG %s L%d sk%d, ", t->setting->id.c_str(), t->level+1, (int)t->skillSlot.size());
  printf("\nDBG wave %d castle %d gold %f wood %f stone %f iron %f\n", Runner().wave, Castle::instance->curHealth, Pool().gold, Pool().wood, Pool().stone, Pool().iron);
}

}  // namespace
}  // namespace wk
