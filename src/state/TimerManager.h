#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "online/protocol/DateTime.h"

namespace wk {

// The named countdowns outside battle (builds, studies, quest periods, ad cooldowns) and the one to the next energy
// point. It counts the wall clock's whole seconds from the login on, whatever the game's speed, and makes up at once
// the time in which the game could not run.
class TimerManager : public Component {
 public:
  struct TimerData {
    int secondsToFinish = 0;
  };

  static constexpr const char* kDailyQuest = "dailyQuest";
  static constexpr const char* kWeekQuest = "weekQuest";
  static constexpr const char* kMonthQuest = "monthQuest";
  static constexpr const char* kChestReward = "chest_reward";
  static constexpr const char* kMissionForAds = "mission_for_ads";

  static inline Handle<TimerManager> instance;

  // A name that is not here has finished, or never ran.
  std::map<std::string, TimerData> timerDictionary;
  int timeToRestoreEnergy = 0;

  // Sets or restarts a timer. One of 0 seconds or less ends at the next tick.
  void StartTimer(const std::string& timerName, int seconds) { timerDictionary[timerName] = {seconds}; }
  bool IsRunning(const std::string& timerName) const { return timerDictionary.contains(timerName); }
  // 0 when it is not running.
  int SecondsLeft(const std::string& timerName) const;

  // With `reloadTimer` the cooldown starts over and the backend is told. Without it, what was left of it by the date
  // that the login brought.
  int SecondsToFinishRewardChestReload(bool reloadTimer);
  int SecondsToFinishMissionForAdsReload(bool reloadTimer);
  // Starts the cooldown's timer if it is still running on the backend's clock.
  void CheckChestRewardTimer();
  void CheckMissionForAdsTimer();

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;

 private:
  struct Cooldown {
    const char* name;
    int seconds;
    DateTime began;
    const std::string& link;
  };

  void StartCounting();
  Routine CountCor();
  void Tick(int seconds);
  void RestoreEnergy(int seconds);
  int SecondsToFinish(const Cooldown& cooldown, bool reloadTimer);

  RoutineHandle countRoutine_;
};

}  // namespace wk
