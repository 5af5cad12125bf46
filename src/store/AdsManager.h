#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Ads.h"

namespace wk {

// The game's side of ads: the player's consent, how often an interstitial may show, and what a rewarded one grants.
class AdsManager : public Component {
 public:
  enum class RewardType { none, multiple_win_reward, give_chest, no_energy_mission_restart, no_energy_mission_start };

  static inline Handle<AdsManager> instance;

  // What the rewarded ad that is showing will grant.
  RewardType rewardType = RewardType::none;

  void InitAds();
  void SetAdsPermissions(bool agree);
  // From a new account's first start until the player has answered, however many starts that takes.
  static bool ConsentAwaited();

  bool InterstitialIsLoaded() const { return Ads::Get().Ready(Ads::Kind::interstitial); }
  bool RewardedIsLoaded() const { return Ads::Get().Ready(Ads::Kind::rewarded); }

  void ShowInterstitial() const;
  // On every `showCount`th call; the count is kept on the device.
  void ShowInterstitialWithCounter(const std::string& counterName, int showCount) const;
  // At most once in so many seconds of this run.
  void ShowInterstitialWithCheckTimer(const std::string& timerName, int secondsToWait);

  void ShowRewarded(RewardType type);
  void RewardedSuccessful();

  void ShowBanner();
  void HideBanner();
  void SetBannerPosition(Ads::Banner::Position positionEnum);
  void SetBannerSize(Ads::Banner::Size sizeID);

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;

 private:
  void OnLoggedIn();

  // An account is new for the whole of its first run, but its question is put once.
  bool newAccountAsked_ = false;
  // When each cooldown began, on the wall clock.
  std::map<std::string, double> timers_;
  Ads::Banner banner_;
};

}  // namespace wk
