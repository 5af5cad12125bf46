/*
 * Checks what the battle's readouts say: the resource bar, objectives, mission timer, wave
 * counter, skip button, waves panel and ability descriptions. The tests change the battle through
 * its managers, let frames pass so the views catch up, and compare the text, animation state or
 * icons on screen. Objectives are added before Begin, and texts are compared without their markup.
 * Some tests switch the language in mid-battle, so texts already shown have to be worded again.
 */
#include "battle/flow/IndicatorWaweCount.h"
#include "battle/flow/ObjectiveItem.h"
#include "battle/flow/ObjectivesPanel.h"
#include "battle/flow/TimerIndicator.h"
#include "battle/flow/WaitWaveSkipButton.h"
#include "battle/flow/WaveGenerator.h"
#include "battle/flow/WavesPanel.h"
#include "battle/units/BuildManager.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/ResourceManager.h"
#include "state/ResourcePanel.h"
#include "support/BattleTest.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;

class ReadoutsTest : public BattleTest {
 protected:
  // The reference points into a vector that the next call may reallocate, so it is to be used at
  // once, as the callers do.
  TargetSetting& AddObjective(TargetType type) {
    mission.targets.emplace_back().targetType = type;
    return mission.targets.back();
  }

  // The mission brings a wave objective of its own at index 0, so the first one added by
  // AddObjective is at 1.
  static ObjectiveItem& Objective(int index) { return *ObjectivesPanel::instance->items.at(index); }
  static std::string ObjectiveText(int index) { return PlainText(Objective(index).description->text); }

  void BeatWave() {
    const int wave = Runner().wave;
    game.Until(
        [&] {
          // Walks a copy of the handles, since Kill changes the runner's list and would upset a
          // loop over it.
          for (const Handle<Enemy>& enemy : std::vector(Runner().allEnemies)) Kill(*enemy);
          return Runner().wave > wave;
        },
        "the wave's end", 60);
    // Gives the counter and panels a moment to show the new wave.
    game.Wait(0.1);
  }
};

TEST_F(ReadoutsTest, TheBarFollowsTheBattlesPool) {
  Begin();
  // Emptied first, so the bar shows just the amounts added below.
  Pool() = {};
  ResourceManager::instance->AddMissionResources(
      Resource().Add(ResourceType::gold, 999.9f).Add(ResourceType::wood, 1234.5f).Add(ResourceType::gem, 1250000),
      false);
  game.Frame();
  // Amounts are cut and not rounded up: 999.9 reads 999, and 1,250,000 reads 1.2M. Materials that
  // have none still show a 0.
  EXPECT_EQ(game.TextOf("TopBar/Resources"), "999 1.2K 0 0 0 0 1.2M");
}

TEST_F(ReadoutsTest, ObjectivesShowTheirProgressAndKeepItOnceMet) {
  const TowerSetting* archer = &Kind<TowerSetting>("archer");
  AddObjective(TargetType::survive_time).secondsToSurvive = 90;
  AddObjective(TargetType::build).buildTarget = {2, archer, 1};
  AddObjective(TargetType::get_skill).getSkillTarget = {archer, 2, 3};
  AddObjective(TargetType::kill_enemies).enemiesToWin = 1;
  AddObjective(TargetType::kill_enemies).enemiesToWin = 9;
  AddObjective(TargetType::kill_enemies_type).enemieTypeTarget = {&Kind<EnemySetting>("sporeling"), 4};
  AddObjective(TargetType::resource_grab).resourceToWin.wood = 12.5f;
  AddObjective(TargetType::timer_to_complete_mission).secondsToSurvive = 480;
  Begin();
  Fight();
  // Survival is told in whole seconds, so two and a half read as 2 of 90.
  game.Wait(2.5);
  PlaceTower("archer", OnRoad(100));
  // Asks for the towers to be counted again, which brings the build objective to 1 of 2.
  Runner().CheckMissionComplete(TargetType::build);
  // Two kills, one of them a sporeling: the goal of one stays at 1/1 though a second enemy fell,
  // the goal of nine reads 2, and the goal for the kind reads 1.
  for (const char* kind : {"sporeling", "mole"}) Kill(Spawn(kind));

  const std::vector<std::string> expected = {"Waves to repel: 0/5",
                                             "Hold out for 90\u00A0sec: 2/90",
                                             "Raise Archer Tower ×\u00A02 to level\u00A01: 1/2",
                                             "Train Archer Tower ×\u00A03, each with skills х2 or more: 0/3",
                                             "Defeat enemies ×\u00A01: 1/1",
                                             "Defeat enemies ×\u00A09: 2/9",
                                             "Defeat Sporeling ×\u00A04: 1/4",
                                             "Gather Wood ×\u00A012.5: 0/12.5",
                                             "Time limit: 08:00\u00A0min:sec"};
  // Covers the wave objective and the eight added ones. Index 4 is the single kill, the only one
  // met so far.
  for (int index = 0; index < std::ssize(expected); ++index) {
    EXPECT_EQ(ObjectiveText(index), expected[index]);
    EXPECT_EQ(Objective(index).complete, index == 4) << index;
  }
  EXPECT_EQ(ObjectivesPanel::instance->targetCount->text, "Completed: 1/9");
  EXPECT_FALSE(ObjectivesPanel::instance->weatherButton->ActiveSelf());
  game.Wait(0.5);
  EXPECT_EQ(game.TextOf("ObjectiveBanner/Objective"), "The Hunt");

  // The second archer meets the objective, and then it is removed. The text must still end in 2/2
  // after the language switch has worded it anew, so progress is not counted again once the
  // objective is met.
  Tower& second = PlaceTower("archer", OnRoad(100));
  Runner().CheckMissionComplete(TargetType::build);
  BuildManager::instance->RemoveTower(second);
  LocalizationManager::SetLanguage("ru");
  EXPECT_EQ(ObjectiveText(0), "Отразите волны: 0/5");
  EXPECT_TRUE(ObjectiveText(2).starts_with(ObjectiveWord("9"))) << ObjectiveText(2);
  EXPECT_TRUE(ObjectiveText(2).ends_with("2/2")) << ObjectiveText(2);
  // The skills are counted on each tower in words that need not agree with the gender of its kind's name.
  TargetSetting pillars{.targetType = TargetType::get_skill};
  // The second number is the skills on each tower and the third the number of towers.
  // ObjectiveGoal words the goal alone, with no progress behind it.
  pillars.getSkillTarget = {&Kind<TowerSetting>("frost"), 1, 2};
  EXPECT_EQ(ObjectiveGoal(pillars), "Обучите: Ледяной столп ×\u00A02, навыков на башню — х1 или больше");
  EXPECT_EQ(ObjectiveText(6), "Цель — Споровик ×\u00A04: 1/4");
  EXPECT_EQ(ObjectiveText(7), "Добыча — Дерево ×\u00A012.5: 0/12.5");
  EXPECT_EQ(ObjectiveText(8), "Время на бой: 08:00\u00A0мин:сек");
}

TEST_F(ReadoutsTest, TheTimerThrobsThroughItsLastHalfMinute) {
  mission.missionTimer = true;
  mission.missionTimerSeconds = 95;
  Begin();
  // 95 seconds are one minute and 35.
  EXPECT_EQ(game.TextOf("MissionTimer"), "01:35");
  TimerIndicator& timer = *Runner().timerIndicator;
  // The throb starts at exactly 30: a second earlier both the animation and its flag are still at
  // rest.
  for (const int seconds : {31, 30}) {
    timer.SetTimer(seconds);
    EXPECT_EQ(timer.anim->State() == "pulse", seconds == 30);
    EXPECT_EQ(timer.anim->Flag("hurt"), seconds == 30);
  }
}

TEST_F(ReadoutsTest, SkippingStartsTheWaveOnce) {
  Begin();
  // The button belongs to the pause between waves, so it is absent before the fight.
  EXPECT_FALSE(game.Sees("SkipWave"));
  Fight();
  BeatWave();
  const Animator& counter = *World::Get().SceneRoot().GetInChildren<IndicatorWaweCount>()->anim;
  EXPECT_EQ(counter.State(), "WaveComplete");
  EXPECT_EQ(game.TextOf("WaveNumber"), "1");

  // The tap starts the second wave at once, and the number goes from 1 to 2.
  Play("wait 0.5\ntap SkipWave");
  EXPECT_EQ(game.TextOf("WaveNumber"), "2");
  // A second skip while that wave is already running must change nothing. If it started another
  // one, the runner would not stand at 2 after the next BeatWave.
  WaitWaveSkipButton::instance->SkipWaitWave();
  game.Wait(0.5);
  EXPECT_FALSE(game.Sees("SkipWave"));
  BeatWave();
  EXPECT_EQ(Runner().wave, 2);
  // Whether this wave pays is left to the generator, so the expected state is read from its data.
  EXPECT_EQ(counter.State(), WaveGenerator::instance->waveDataList[1].reward ? "WaveReward" : "WaveComplete");
}

TEST_F(ReadoutsTest, AWavesRowTellsItsNumbersAndRewardOnceItIsBeaten) {
  Begin();
  const EnemySetting *mole = &Kind<EnemySetting>("mole"), *sporeling = &Kind<EnemySetting>("sporeling");
  WaveGenerator::WaveData& second = WaveGenerator::instance->waveDataList.at(1);
  // The wave's full list and the first spawner's list get the same enemies, so what the row tells
  // and what is sent agree: three moles and two sporelings.
  second.allEnemyList = second.enemyToSpawnerLists.at(0) = {mole, sporeling, mole, mole, sporeling};
  Fight();
  BeatWave();
  Play("tap WaveCounter\nwait 0.5");
  WavesPanel& panel = *WavesPanel::instance;
  WaveInfoItem& row = *panel.waveItems.at(1);
  // Rows are stored by wave, with wave 2 at index 1, but shown with the newest on top.
  EXPECT_EQ(row.Owner().SiblingIndex(), 0);
  EXPECT_EQ(game.TextOf("WavesPanel/Wave 2"), "Wave 2");
  EXPECT_FALSE(panel.waveItems[0]->isCurWave->ActiveSelf());
  // Five enemies make two entries, one for each kind, in the order the kinds first appear. The
  // list is gathered once and used again after the wave is beaten.
  const auto entries = row.mobItemParent->AllInChildren<EnemyItem>();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_EQ(entries[0]->setting, mole);
  // The numbers stay hidden until the wave is beaten; only the kinds are told beforehand.
  EXPECT_FALSE(entries[0]->countText->Live());

  BeatWave();
  EXPECT_TRUE(entries[0]->countText->Live());
  EXPECT_EQ(entries[0]->countText->text + entries[1]->countText->text, "x3x2");

  // The reward is set by hand, so the icons do not depend on a roll. Gold takes the first place
  // though it was added last, and the unused third slot stays hidden.
  panel.SetupWaveReward(1, Resource().Add(ResourceType::science_book, 1, 1).Add(ResourceType::gold, 95));
  game.Wait(0.1);
  EXPECT_EQ(row.resourceItems[0]->icon->sprite.Name(), "icons/gold");
  EXPECT_TRUE(row.resourceItems[1]->icon->sprite.Name().starts_with("icons/book"));
  EXPECT_FALSE(row.resourceItems[2]->Live());

  Play("tap EnemyEntry\nuntil MobDescriptionPopup 1");
  EXPECT_EQ(game.TextOf("MobDescriptionPopup/Basis"), "Before difficulty, weather and surges") << "the enemy's own";
}

TEST_F(ReadoutsTest, EveryEnemysAbilitiesAreWordedWithoutLeftoverMarks) {
  for (const char* language : {"ru", "en"}) {
    LocalizationManager::SetLanguage(language);
    for (const EnemySetting* enemy : Content().enemySettings) {
      for (const MobAbilityClass& ability : enemy->mobAbilities) {
        // PlainText takes out the marks it knows, so a remaining angle bracket means a broken or
        // unfilled one. The message names the enemy, since one run goes through them all in both
        // languages.
        const std::string text = PlainText(MobAbilityDescription(*enemy, ability));
        EXPECT_TRUE(!text.empty() && text.find('<') == std::string::npos) << enemy->id << ": " << text;
      }
    }
  }
}

}  // namespace
}  // namespace wk
