#include "state/TimerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "castle/EnergyManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "frame/AlertIconManager.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "online/protocol/Periods.h"
#include "state/DataManager.h"

namespace wk {
namespace {

constexpr int kChestCooldownSeconds = 8 * 3600;
constexpr int kMissionForAdsCooldownSeconds = 3600;

// Hands out the wall clock's whole seconds as they pass. Time in which the game could not run (a suspend, a stall)
// comes at the next call, as it does on the backend's clock. A clock set back counts on from where it now stands.
class WallSeconds {
 public:
  int Take() {
    const double now = Time::Wall();
    counted_ = std::min(counted_, now);
    const double passed = std::floor(now - counted_);
    counted_ += passed;
    return static_cast<int>(std::min<double>(passed, std::numeric_limits<int>::max()));
  }

 private:
  double counted_ = Time::Wall();
};

}  // namespace

void TimerManager::OnEnable() { Listen(EventManager::OnLoggedIn, &TimerManager::StartCounting); }

void TimerManager::StartCounting() {
  // A second login brings fresh values; the count starts over and does not double.
  countRoutine_.Stop();
  countRoutine_ = StartRoutine(CountCor());
  CheckChestRewardTimer();
  CheckMissionForAdsTimer();
  if (AlertIconManager::instance) AlertIconManager::instance->CheckAdsChestAlert();
}

Routine TimerManager::CountCor() {
  timeToRestoreEnergy = EnergyManager::instance->secondsToNextAddEnergy / 1000;
  if (timeToRestoreEnergy <= 0) RestoreEnergy(0);
  WallSeconds clock;
  while (true) {
    co_await NextFrame();
    if (const int seconds = clock.Take(); seconds > 0) {
      Tick(seconds);
      RestoreEnergy(seconds);
    }
  }
}

void TimerManager::Tick(int seconds) {
  for (auto& [name, timer] : timerDictionary) {
    timer.secondsToFinish = std::max(std::max(timer.secondsToFinish, 1) - seconds, 0);
  }
  const auto finished =
      std::erase_if(timerDictionary, [](const auto& entry) { return entry.second.secondsToFinish == 0; });
  // A handler that fails must not stop every clock of the game.
  if (finished > 0) Guarded(Owner(), [] { EventManager::OnTimerFinish.Raise(); });
  Guarded(Owner(), [] { EventManager::OnTimerTick.Raise(); });
}

// A point for every period that has run out, as the backend counts them. The countdown keeps its phase at the cap.
void TimerManager::RestoreEnergy(int seconds) {
  const int period = static_cast<int>(kEnergyPointPeriod.count());
  timeToRestoreEnergy -= seconds;
  if (timeToRestoreEnergy > 0) return;
  const int points = 1 - timeToRestoreEnergy / period;
  timeToRestoreEnergy += points * period;
  // Past the cap a point would be lost anyway, however long the game was away.
  const DataManager& data = *DataManager::instance;
  const int restored = std::min(points, std::max(data.maxEnergy - data.curEnergy, 0));
  for (int point = 0; point < restored; ++point) {
    Guarded(Owner(), [] { EnergyManager::instance->TimeRestoreEnergy(); });
  }
}

int TimerManager::SecondsLeft(const std::string& timerName) const {
  const auto timer = timerDictionary.find(timerName);
  return timer == timerDictionary.end() ? 0 : std::max(timer->second.secondsToFinish, 0);
}

int TimerManager::SecondsToFinishRewardChestReload(bool reloadTimer) {
  return SecondsToFinish({kChestReward, kChestCooldownSeconds, DataManager::instance->adsChestOpenDate,
                          LoginManager::instance->setAdsChestTimeLink},
                         reloadTimer);
}

int TimerManager::SecondsToFinishMissionForAdsReload(bool reloadTimer) {
  return SecondsToFinish({kMissionForAds, kMissionForAdsCooldownSeconds, DataManager::instance->adsMissionStartDate,
                          LoginManager::instance->setAdsMissionStartTimeLink},
                         reloadTimer);
}

void TimerManager::CheckChestRewardTimer() {
  if (const int left = SecondsToFinishRewardChestReload(false); left > 0) StartTimer(kChestReward, left);
}

void TimerManager::CheckMissionForAdsTimer() {
  if (const int left = SecondsToFinishMissionForAdsReload(false); left > 0) StartTimer(kMissionForAds, left);
}

int TimerManager::SecondsToFinish(const Cooldown& cooldown, bool reloadTimer) {
  if (reloadTimer) {
    LoginManager::instance->SendWebRequest(cooldown.link, GetInfo_small{LoginManager::PlayerId()});
    StartTimer(cooldown.name, cooldown.seconds);
    return cooldown.seconds;
  }
  if (cooldown.began == kNever) {
    Log::Info("First time timer '{}'", cooldown.name);
    return 0;
  }
  const double elapsed = std::chrono::duration<double>(DataManager::instance->Now() - cooldown.began).count();
  if (elapsed >= cooldown.seconds) {
    Log::Info("Timer '{}' completed! Reloaded", cooldown.name);
    return 0;
  }
  const int left = static_cast<int>(cooldown.seconds - std::max(elapsed, 0.0));
  Log::Info("Timer '{}' not completed. Wait {} sec", cooldown.name, left);
  return left;
}

}  // namespace wk
