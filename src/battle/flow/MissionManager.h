#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/config/MissionSetting.h"

namespace wk {

class Enemy;
class EnemySpawner;
class TimerIndicator;
struct MobAbilityClass;

// Runs the mission: the cycle of waves, the list of live enemies, the timers, and the objectives that win the battle.
class MissionManager : public Component {
 public:
  using TargetType = TargetSetting::TargetType;
  enum class LoseReason { castle_destroyed, time_over };

  static constexpr int kNoSurviveTimer = 40000;
  static inline Handle<MissionManager> instance;

  std::vector<TargetSetting> targets;  // the objectives still open
  int wave = 0;                        // also the number of waves completed
  std::vector<Handle<EnemySpawner>> enemySpawners;
  std::vector<Handle<Enemy>> allEnemies;
  // Set to the wave's size when its countdown starts. Whoever places an enemy that is not on the wave's list adds one.
  int waveAliveEnemiesCount = 0;
  int enemiesKilled = 0;
  std::vector<EnemiesTypeTarget> enemiesByTypeKilled;
  int curSeconds = 0;
  RoutineHandle waitWaveCoroutine;  // true during a countdown
  Resource missionResources;        // earned in this battle
  RoutineHandle missionTimerCoroutine;
  Handle<TimerIndicator> timerIndicator;
  int surviveTimer = kNoSurviveTimer;
  std::optional<Vec2> lastKilledEnemyInWave;  // where the latest kill was
  LoseReason loseReason = LoseReason::castle_destroyed;

  void StartMission();
  // Ends the countdown and sends the wave.
  void StartWave();
  void StopMissionTimer();
  void SpawnEnemyByAbility(const MobAbilityClass& mobAbility, Enemy& enemy);
  // The extra reward for a win: half of the pool's materials once more.
  void MultipleMissionResourceReward();

  // Closes the first open objective of that type that is met. Closing the last one wins the battle.
  void CheckMissionComplete(TargetType targetType);
  // The counts that objectives are measured by.
  int KilledOfKind(const EnemySetting& kind) const;
  static int TowersMeeting(const BuildTarget& target);
  static int TowersMeeting(const GetSkillTarget& target);

  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void OnEnemyDeath(Enemy& enemy);
  void OnEnemyRemove(Enemy& enemy);
  void OnBuySkill() { CheckMissionComplete(TargetType::get_skill); }
  bool IsMet(const TargetSetting& target) const;

  void StartCountdown();
  Routine CountDownToWave();
  Routine WatchWave();
  void MoveSpawners();
  Routine RunSurviveTimer(int seconds);
  Routine RunMissionTimer(int seconds);
  Routine SpawnMobs(const MobAbilityClass* ability, Handle<Enemy> source);
};

}  // namespace wk
