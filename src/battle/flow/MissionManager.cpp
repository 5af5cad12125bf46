/*
 * Runs the mission's waves, timers and kill counts. StartMission begins a loop: a countdown leads
 * to StartWave, which starts WatchWave, and that waits for the wave to be cleared, rewards it and
 * starts the next countdown. The loop and the enemy events share waveAliveEnemiesCount, which is
 * filled before a wave and lowered as enemies die or are removed. Waves are generated ahead of
 * time, so the data for the next countdown is already there.
 */
#include "battle/flow/MissionManager.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/ObjectivesPanel.h"
#include "battle/flow/ResultPanel.h"
#include "battle/flow/TimerIndicator.h"
#include "battle/flow/UIManager.h"
#include "battle/flow/WaitWaveSkipButton.h"
#include "battle/flow/WaveGenerator.h"
#include "battle/flow/WaveRewardGenerator.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemySpawner.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"

namespace wk {
namespace {

// The size of the only wave of a mission without enemies, which thus never ends.
constexpr int kEndlessWaveSize = 100000;
constexpr float kExtraRewardShare = 0.5f;

// The skip button is optional in a scene; without it the countdown still runs, unseen here.
void ShowCountdown(int seconds) {
  if (WaitWaveSkipButton::instance) WaitWaveSkipButton::instance->UpdateTimerText(seconds);
}

void ShowSkipButton(bool show) {
  if (WaitWaveSkipButton::instance) WaitWaveSkipButton::instance->ShowButton(show);
}

}  // namespace

void MissionManager::Awake() {
  instance = this;
  enemySpawners = World::Get().SceneRoot().AllInChildren<EnemySpawner>();
  if (enemySpawners.empty()) Log::Error("Не добавлены спавнеры врагов!");
  for (const TargetSetting& target : CurrentMission().targets) {
    // Each target of this type gets its own counter, starting from zero, before Start and before
    // enemy events are listened to.
    if (target.targetType == TargetType::kill_enemies_type)
      enemiesByTypeKilled.push_back({target.enemieTypeTarget.setting});
  }
}

void MissionManager::OnEnable() {
  Listen(EventManager::OnEnemyDeath, &MissionManager::OnEnemyDeath);
  Listen(EventManager::OnEnemyRemove, &MissionManager::OnEnemyRemove);
  Listen(EventManager::OnBuySkill, &MissionManager::OnBuySkill);
  // Once the battle is decided, the mission timer must not run on, or it could later record a
  // time-over loss reason for it.
  for (auto* event : {&EventManager::OnWin, &EventManager::OnLose, &EventManager::OnEnd}) {
    Listen(*event, &MissionManager::StopMissionTimer);
  }
}

void MissionManager::Start() {
  const MissionSetting& mission = CurrentMission();
  targets = mission.targets;
  ObjectivesPanel::instance->SetupTargets();
  WaveGenerator& generator = *WaveGenerator::instance;
  // Fills the lead that WatchWave then keeps up. With a lead of 3, waves 0 to 2 are made here, and
  // finishing wave 0 adds wave 3.
  for (int index = 0; index < generator.wavePrespawnAmount; ++index) generator.GenerateWave(index);
  if (mission.missionTimer) {
    UIManager::instance->ShowMissionTimer(true);
    // Shows the full time during preparation; it starts to run down in StartMission.
    timerIndicator->SetTimer(mission.missionTimerSeconds);
  }
}

void MissionManager::StartMission() {
  Log::Info("Запуск миссии");
  const MissionSetting& mission = CurrentMission();
  const auto survival = std::ranges::find(mission.targets, TargetType::survive_time, &TargetSetting::targetType);
  // The first survival target sets the time; without one, surviveTimer keeps the value it had.
  if (survival != mission.targets.end()) surviveTimer = survival->secondsToSurvive;
  if (surviveTimer > 0) StartRoutine(RunSurviveTimer(surviveTimer));
  Log::Info("Start by start mission");
  StartCountdown();
  if (mission.missionTimer) missionTimerCoroutine = StartRoutine(RunMissionTimer(mission.missionTimerSeconds));
  // The call is a switch, so it is made only when the panel is open; otherwise it would open it.
  if (UIManager::instance->sidePanelOpen) UIManager::instance->SwitchShowSidePanel();
}

void MissionManager::StartCountdown() {
  // Stopping the old countdown first keeps two from running side by side and starting a wave
  // twice.
  waitWaveCoroutine.Stop();
  waitWaveCoroutine = StartRoutine(CountDownToWave());
}

Routine MissionManager::CountDownToWave() {
  // WatchWave starts a countdown right after its completion check, which may have decided the
  // battle; this stops another wave from following.
  if (GameManager::instance->IsOver()) co_return;
  Log::Info("Ожидание волны №{}", wave + 1);
  int seconds = 1;
  waveAliveEnemiesCount = kEndlessWaveSize;
  if (!CurrentMission().waveGeneratorSetting.enemiesList.empty()) {
    // The wave must have been generated by now, or at() throws. Start and WatchWave see to that by
    // staying ahead.
    const WaveGenerator::WaveData& data = WaveGenerator::instance->waveDataList.at(wave);
    // Rounded to whole seconds. At 0 the countdown is passed over and the skip button is not
    // shown.
    seconds = RoundToInt(data.timeToWave);
    // The whole wave is counted up front, enemies yet to appear included, so WatchWave does not
    // take a gap between spawns for the end of the wave.
    waveAliveEnemiesCount = std::ssize(data.allEnemyList);
  }
  if (seconds > 0) {
    if (!IsTutorialMission(CurrentMission())) ShowSkipButton(true);
    ShowCountdown(seconds);
    while (seconds > 0) {
      co_await Seconds(1);
      ShowCountdown(--seconds);
    }
  }
  co_await NextFrame();
  co_await NextFrame();
  StartWave();
}

void MissionManager::StartWave() {
  // Ends a countdown still under way, so that a wave begun early is not started again when the
  // time runs out.
  waitWaveCoroutine.Stop();
  const WaveGeneratorSetting& waves = CurrentMission().waveGeneratorSetting;
  // With an interval of 3, the spawners move before waves 3 and 6, counted from 0, but not before
  // the first. The check for a positive interval comes before the remainder and so prevents a
  // division by zero.
  if (waves.isMovingSpawners && wave > 0 && waves.moveSpawnersInterval > 0 && wave % waves.moveSpawnersInterval == 0) {
    MoveSpawners();
  }
  ShowSkipButton(false);
  Log::Info("Запуск волны №{}, всего врагов {}", wave + 1, waveAliveEnemiesCount);
  EventManager::OnStartWave.Raise();
  StartRoutine(WatchWave());
}

Routine MissionManager::WatchWave() {
  while (waveAliveEnemiesCount > 0) co_await NextFrame();
  // The count can also reach zero because the battle has ended; then the wave earns no reward and
  // no next one is prepared.
  if (GameManager::instance->IsOver()) co_return;
  Log::Info("Волна №{} пройдена!", wave + 1);
  WaveRewardGenerator::instance->GetWaveReward();
  // Uses the index of the wave just finished, so it must come before the increment: with a lead of
  // 3, finishing wave 1 generates wave 4.
  WaveGenerator::instance->GenerateWave(wave + WaveGenerator::instance->wavePrespawnAmount);
  ++wave;
  // Checked after the increment, when wave equals the number of waves finished. Listeners to
  // OnCompleteWave see the raised number too.
  CheckMissionComplete(TargetType::kill_waves);
  EventManager::OnCompleteWave.Raise();
  Log::Info("Start by completed mission");
  StartCountdown();
}

Routine MissionManager::RunMissionTimer(int seconds) {
  timerIndicator->SetTimer(seconds);
  while (seconds > 0) {
    co_await Seconds(1);
    timerIndicator->SetTimer(--seconds);
  }
  // The reason is set before the state changes, so that whatever reacts to the loss can already
  // read it.
  loseReason = LoseReason::time_over;
  GameManager::instance->SetGameState(GameState::lose);
  StopAllRoutines();
}

void MissionManager::StopMissionTimer() { missionTimerCoroutine.Stop(); }

void MissionManager::OnEnemyDeath(Enemy& enemy) {
  // A death also counts as a removal, so OnEnemyRemove must not be raised separately for the same
  // enemy, or the wave would be lowered twice.
  OnEnemyRemove(enemy);
  ++enemiesKilled;
  lastKilledEnemyInWave = enemy.Owner().Position();
  // Kinds are matched by name key and not by the setting's address, so separate settings with the
  // same key count together.
  const auto counter = std::ranges::find(enemiesByTypeKilled, enemy.setting->enemyName_key,
                                         [](const EnemiesTypeTarget& kills) { return kills.setting->enemyName_key; });
  if (counter != enemiesByTypeKilled.end()) ++counter->count;
  CheckMissionComplete(TargetType::kill_enemies);
  CheckMissionComplete(TargetType::kill_enemies_type);
}

void MissionManager::OnEnemyRemove(Enemy& enemy) {
  // An enemy that leaves without being killed still brings the wave closer to its end, but adds
  // nothing to the kill counts.
  --waveAliveEnemiesCount;
  std::erase(allEnemies, &enemy);
}

// Adds half of the pool's materials to both the pool and the balance; other resources get no
// bonus. A pool of 80 gold gives 40 and grows to 120, so a second call would add 60.
void MissionManager::MultipleMissionResourceReward() {
  Resource bonus;
  for (const ResourceType material : kMaterials) {
    bonus[material] = DataManager::instance->resourcesForMission[material] * kExtraRewardShare;
  }
  ResourceManager::instance->AddMissionResources(bonus, false);
  ResourceManager::instance->AddResources(bonus);
  ResultPanel::instance->ShowAddRewardMultiple(kExtraRewardShare);
}

}  // namespace wk
