/*
 * Connects the game to the ads service: it settles consent, shows interstitials, rewarded ads and
 * the banner, and hands out rewards. Ads start either at login or once SetAdsPermissions has
 * received the player's answer. For a rewarded ad, ShowRewarded stores what it was shown for and
 * RewardedSuccessful later acts on that when the service signals success. Consent and counters are
 * kept in Preferences, timers and banner state in the object.
 */
#include "store/AdsManager.h"

#include <utility>

#include "battle/flow/MissionManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "frame/EventManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "store/AnalyticsManager.h"
#include "store/ShopManager.h"

namespace wk {
namespace {

// The backend can only be told of a consent, so its withdrawal is remembered here.
constexpr const char* kConsentWithdrawnKey = "adsConsentWithdrawn";
// A new account is the backend's only once, so a question left open is remembered here.
constexpr const char* kConsentAwaitedKey = "adsConsentAwaited";

const char* EventOf(AdsManager::RewardType type) {
  switch (type) {
    using enum AdsManager::RewardType;
    case multiple_win_reward: return "Show_ads_for_up_mission_reward";
    case give_chest: return "Show_ads_for_chest";
    case no_energy_mission_restart: return "Replay_for_ads";
    case no_energy_mission_start: return "Show_ads_for_play_without_energy";
    case none: break;
  }
  // Without a name ShowRewarded sends no analytics event.
  return nullptr;
}

}  // namespace

void AdsManager::OnEnable() {
  Listen(EventManager::OnLoggedIn, &AdsManager::OnLoggedIn);
  Listen(Ads::Get().onRewarded, &AdsManager::RewardedSuccessful);
}

void AdsManager::OnLoggedIn() {
  DataManager& player = *DataManager::instance;
  // A remembered withdrawal overrides the permission in the player's data and must do so before
  // InitAds reads it.
  if (Preferences::Get().Has(kConsentWithdrawnKey)) player.adsPermission = false;
  // The flag lets the question be opened once per manager, so a second login does not reopen one
  // already answered, even if isFirstLaunch is still set.
  if (player.isFirstLaunch && !std::exchange(newAccountAsked_, true)) {
    Preferences::Get().SetInt(kConsentAwaitedKey, 1);
  }
  // On a first launch, or while the question is open, the ads wait for SetAdsPermissions to start
  // them.
  if (!player.isFirstLaunch && !ConsentAwaited()) InitAds();
}

bool AdsManager::ConsentAwaited() { return Preferences::Get().Has(kConsentAwaitedKey); }

void AdsManager::InitAds() {
  // The permission is read only here, so it has to be settled before this call. The one answer
  // serves both consent fields and the tracking extra.
  const bool agreed = DataManager::instance->adsPermission;
  Ads::Get().StartAds(
      {.userConsent = agreed,
       .userCCPAStatus = agreed,
       .extras = {{"facebook_data_processing", "LDU_1_1000"}, {"facebook_advertiser_tracking", agreed ? "1" : "0"}}});
  SetBannerPosition(Ads::Banner::Position::bottom_centre);
}

void AdsManager::SetAdsPermissions(bool agree) {
  DataManager::instance->adsPermission = agree;
  // Either answer closes the question, so later logins can start the ads by themselves.
  Preferences::Get().Delete(kConsentAwaitedKey);
  if (agree) {
    Preferences::Get().Delete(kConsentWithdrawnKey);
    LoginManager& login = *LoginManager::instance;
    // Only agreement is sent to the backend; a refusal stays in Preferences.
    login.SendWebRequest(login.adsPermissionLink, GetInfo_small{login.PlayerId()});
  } else {
    Preferences::Get().SetInt(kConsentWithdrawnKey, 1);
  }
  InitAds();
}

void AdsManager::ShowInterstitial() const {
  if (!InterstitialIsLoaded()) return Log::Error("Interstitial Ad are not ready. Please try again later.");
  Ads::Get().Show(Ads::Kind::interstitial);
}

void AdsManager::ShowInterstitialWithCounter(const std::string& counterName, int showCount) const {
  int count = Preferences::Get().Int(counterName) + 1;
  // With a showCount of 3, two calls store 1 and 2, and the third shows the ad and stores 0. If no
  // ad is loaded then, 3 is stored and the next call that finds one shows it.
  if (count >= showCount && InterstitialIsLoaded()) {
    ShowInterstitial();
    count = 0;
  }
  Preferences::Get().SetInt(counterName, count);
}

void AdsManager::ShowInterstitialWithCheckTimer(const std::string& timerName, int secondsToWait) {
  const double now = Time::Wall();
  if (const auto timer = timers_.find(timerName); timer != timers_.end()) {
    // For a timer started at 1000 with a wait of 60, 30 seconds are left at 1030 and none at 1060.
    // The cast drops fractions, so less than one second counts as none.
    const int left = static_cast<int>(timer->second + secondsToWait - now);
    Log::Info("Has interstitial timer {}, started at {:.0f}, wait {}", timerName, timer->second, secondsToWait);
    Log::Info("Timer {} left {} seconds", timerName, left);
    if (left > 0 || !InterstitialIsLoaded()) return;
    Log::Info("Timer {} finished, show ads, start new timer at {:.0f}", timerName, now);
  } else {
    // The first call under a name does not wait: it shows an ad at once if one is loaded.
    if (!InterstitialIsLoaded()) return;
    Log::Info("No interstitial timer {}, start new at {:.0f}, show ads", timerName, now);
  }
  // The timer restarts only when an ad is about to be shown; a call that finds none loaded leaves
  // it as it was.
  timers_[timerName] = now;
  ShowInterstitial();
}

void AdsManager::ShowRewarded(RewardType type) {
  if (!RewardedIsLoaded()) return Log::Error("Rewarded Video Ad are not ready. Please try again later.");
  // The purpose is stored before the ad is shown, because the success signal does not carry it.
  rewardType = type;
  Ads::Get().Show(Ads::Kind::rewarded);
  if (const char* event = EventOf(type)) AnalyticsManager::instance->SendEvent(event);
}

void AdsManager::RewardedSuccessful() {
  Log::Info("Rewarded Successful");
  // Taking the purpose also clears it, so a repeated signal for the same ad grants nothing more.
  switch (std::exchange(rewardType, RewardType::none)) {
    case RewardType::multiple_win_reward: MissionManager::instance->MultipleMissionResourceReward(); break;
    case RewardType::give_chest: ShopManager::instance->GiveOrdinaryChest(); break;
    case RewardType::none: break;
    case RewardType::no_energy_mission_restart:
      // Normal speed is restored before the current scene is loaded again.
      Time::scale = 1;
      SceneLoader::instance->LoadScene(SceneLoader::curSceneName());
      break;
    case RewardType::no_energy_mission_start: SingletoneCanvasManager::instance->StartMissionWithoutEnergy(); break;
  }
}

void AdsManager::ShowBanner() {
  // The banner calls each change one field and send the whole state, so a hidden banner keeps its
  // position and size for the next time it is shown.
  banner_.shown = true;
  Ads::Get().SetBanner(banner_);
}

void AdsManager::HideBanner() {
  banner_.shown = false;
  Ads::Get().SetBanner(banner_);
}

void AdsManager::SetBannerPosition(Ads::Banner::Position positionEnum) {
  // The shown flag is left alone, so moving a hidden banner does not reveal it.
  banner_.position = positionEnum;
  Ads::Get().SetBanner(banner_);
}

void AdsManager::SetBannerSize(Ads::Banner::Size sizeID) {
  banner_.size = sizeID;
  Ads::Get().SetBanner(banner_);
}

}  // namespace wk
