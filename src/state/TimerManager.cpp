#include "state/TimerManager.h"

#include <algorithm>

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

// Gives waits that end on whole seconds. A plain wait of one second ends up to a frame late, which over a build of
// hours adds up to minutes. Time lost in a longer stall is not made up.
class Metronome {
 public:
  Wait NextSecond() {
    const double now = Time::RealNow();
    due_ = (now - due_ < kLongestLag ? due_ : now) + 1;
    return RealSeconds(static_cast<float>(due_ - now));
  }

 private:
  static constexpr double kLongestLag = 0.25;

  double due_ = Time::RealNow();
};

}  // namespace

void TimerManager::OnEnable() { Listen(EventManager::OnLoggedIn, &TimerManager::StartCounting); }

void TimerManager::StartCounting() {
  // A second login brings fresh values; the routines start over and do not double.
  tickRoutine_.Stop();
  energyRoutine_.Stop();
  tickRoutine_ = StartRoutine(TickCor());
  energyRoutine_ = StartRoutine(EnergyCor());
  CheckChestRewardTimer();
  CheckMissionForAdsTimer();
  if (AlertIconManager::instance) AlertIconManager::instance->CheckAdsChestAlert();
}

Routine TimerManager::TickCor() {
  Metronome metronome;
  while (true) {
    co_await metronome.NextSecond();
    Tick();
  }
}

void TimerManager::Tick() {
  for (auto& [name, timer] : timerDictionary) timer.secondsToFinish = std::max(timer.secondsToFinish, 1) - 1;
  const auto finished =
      std::erase_if(timerDictionary, [](const auto& entry) { return entry.second.secondsToFinish == 0; });
  // A handler that fails must not stop every clock of the game.
  if (finished > 0) Guarded(Owner(), [] { EventManager::OnTimerFinish.Raise(); });
  Guarded(Owner(), [] { EventManager::OnTimerTick.Raise(); });
}

Routine TimerManager::EnergyCor() {
  timeToRestoreEnergy = EnergyManager::instance->secondsToNextAddEnergy / 1000;
  Metronome metronome;
  while (true) {
    if (timeToRestoreEnergy <= 0) {
      timeToRestoreEnergy = kEnergyPointPeriod.count();
      Guarded(Owner(), [] { EnergyManager::instance->TimeRestoreEnergy(); });
    }
    co_await metronome.NextSecond();
    --timeToRestoreEnergy;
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
