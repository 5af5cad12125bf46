/*
 * Checks how sets of global modifiers act on towers, enemies, the castle and the waves, and how
 * their weather looks and sounds. A set enters through Impose or the mission's own list, the
 * manager applies it to what is on the field, and removing it must take back its share and no
 * more. The last test looks only at the popup that turns modifiers into text.
 */
#include "battle/flow/PopupManager.h"
#include "battle/flow/WaveGenerator.h"
#include "battle/flow/WeatherEffect.h"
#include "battle/flow/WeatherPopup.h"
#include "battle/units/Castle.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/Particles.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "support/MagicTest.h"

namespace wk {
namespace {

using GlobalEffectTest = MagicTest;

TEST_F(GlobalEffectTest, ModifiersReachWhatIsOnTheFieldAndLeaveWithTheirSet) {
  BeginWithoutWaves();
  const Tower& archer = PlaceTower("archer", Origin());
  const Enemy& imp = Spawn("imp");
  const Enemy& mole = Spawn("mole");
  const int wall = Castle::instance->maxHealth;

  // This set stays to the end, so removing the next one has to lead back to 1.25 and not to 1.
  Impose({{.value = 1.25f}});
  const GlobalEffectSetting& set = Impose({
      {.value = 1.2f},
      {.value = 9, .needTowerDetailType = true, .towerDetailType = TowerDetailType::magical},
      {.value = 0.5f, .modType = GlobalModType::enemy, .needEnemyElement = true, .element = Element::fire},
      {.value = 15, .modType = GlobalModType::enemy, .enemyEffect = EnemyStat::revive},
      {.value = 200, .modType = GlobalModType::castle_health},
  });
  // Factors from different sets multiply: 1.25 * 1.2 = 1.5. The 9 is meant for magical towers and
  // does not reach the archer.
  EXPECT_FLOAT_EQ(archer.global.damage, 1.5f);
  // The factor for fire halves the imp's speed and leaves the mole's alone, while the revive bonus
  // names no element and reaches the mole.
  EXPECT_EQ(imp.speedMult, 0.5f);
  EXPECT_EQ(mole.speedMult, 1);
  EXPECT_EQ(mole.reviveAdd, 15);
  EXPECT_EQ(Castle::instance->maxHealth, wall + 200);

  int changes = 0;
  const Connection counting = EventManager::OnChangeGlobalMods.Add([&] { ++changes; });
  // Adding a set that is already active changes nothing, and neither does removing it twice, so
  // three calls give one event.
  GlobalEffectManager::instance->AddMod(set);
  GlobalEffectManager::instance->RemoveMod(set);
  GlobalEffectManager::instance->RemoveMod(set);
  // The listener writes to a local variable and must be gone before that variable is.
  EventManager::OnChangeGlobalMods.Remove(counting);
  EXPECT_EQ(changes, 1);
  EXPECT_FLOAT_EQ(archer.global.damage, 1.25f);
  EXPECT_EQ(imp.speedMult, 1);
  EXPECT_EQ(Castle::instance->maxHealth, wall);
}

TEST_F(GlobalEffectTest, TheMissionsWeatherFallsTintsAndFreezesInAPause) {
  mission.globalModSetting = Content().catalog.All<GlobalEffectSetting>();
  // Sets without a prefab have no weather object to look at, so they are left out.
  std::erase_if(mission.globalModSetting, [](const GlobalEffectSetting* set) { return set->effectPrefab.empty(); });
  BeginWithoutWaves();
  game.Wait(0.5);
  const auto& active = GlobalEffectManager::instance->gameModDict;
  ASSERT_EQ(active.size(), mission.globalModSetting.size());
  for (const auto& [set, weather] : active) EXPECT_GT(weather->ps->Count(), 0) << set->id;
  const Handle<WeatherEffect> last = active.at(mission.globalModSetting.back());
  // With several weathers at once, the last in the mission's list decides the tint.
  EXPECT_EQ(Camera::main->grade.tint, last->profileByBiomDict.at(mission.missionBiomType).tint);

  Battle().SetGameState(GameState::pause);
  EXPECT_EQ(last->anim->speed, 0);
  EXPECT_FALSE(last->sound->Playing());
  Fight();
  EXPECT_EQ(last->anim->speed, 1);
  for (const auto& [set, weather] : active) EXPECT_TRUE(weather->sound->Playing()) << set->id;

  GlobalEffectManager::instance->RemoveMod(*mission.globalModSetting.back());
  // The weather object goes away in the course of a frame, and only then does the handle turn
  // false.
  game.Frame();
  EXPECT_FALSE(last);
}

TEST_F(GlobalEffectTest, FogLengthensTheRestBetweenWaves) {
  Begin();
  // Copied out as a number, because the next Begin brings a new generator and list.
  const float inClearWeather = WaveGenerator::instance->waveDataList.at(1).timeToWave;
  mission.globalModSetting = {&Kind<GlobalEffectSetting>("fog")};
  Begin();
  EXPECT_EQ(WaveGenerator::instance->waveDataList.at(1).timeToWave, inClearWeather + 5);
}

TEST_F(GlobalEffectTest, RowsShowFactorsAsPercentagesAndAddendsAsTheyAre) {
  // A factor is shown as its distance from 1, rounded: 1.127 gives 12.7 and so "+13%". A factor of
  // exactly 1 counts as no increase and gets a minus sign. Addends keep their number and take a
  // sign and a unit.
  const std::pair<GameMod, std::string> rows[] = {
      {{.value = 0.8f}, "-20%"},
      {{.value = 1.5f}, "+50%"},
      {{.value = 1}, "-0%"},
      {{.value = 0.9f}, "-10%"},
      {{.value = 1.127f}, "+13%"},
      {{.value = 200, .modType = GlobalModType::castle_health}, "+200\u00a0HP"},
      {{.value = 1, .modType = GlobalModType::castle_health}, "+1\u00a0HP"},
      {{.value = -10, .modType = GlobalModType::start_wave_delay}, "-10\u00a0s"},
      {{.value = 15, .modType = GlobalModType::enemy, .enemyEffect = EnemyStat::evasion}, "+15%"},
      {{.value = 15, .modType = GlobalModType::enemy, .enemyEffect = EnemyStat::revive}, "+15%"},
  };
  GlobalEffectSetting set = Kind<GlobalEffectSetting>("rain");
  // One modifier more than there are rows; the size check below shows that it gets no line in the
  // popup.
  set.modList = {{.descriptionIndex = ""}};
  for (const auto& [mod, text] : rows) set.modList.emplace_back(mod).descriptionIndex = "enemy_speed";

  BeginWithoutWaves();
  // Fog is shown first so that the second call has old lines to clear; if it only added to them,
  // the count would be too high.
  PopupManager::instance->ShowWeatherPopup(Kind<GlobalEffectSetting>("fog"));
  PopupManager::instance->ShowWeatherPopup(set);
  const WeatherPopup& popup = *PopupManager::instance->weather;
  EXPECT_EQ(popup.title->text, "Rain");
  ASSERT_EQ(popup.statList.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(popup.statList[i]->value->text, rows[i].second);
}

}  // namespace
}  // namespace wk
