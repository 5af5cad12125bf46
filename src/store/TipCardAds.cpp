/*
 * Shows tip cards and banners in place of ads. Show starts Watch for a rewarded card, Watch marks
 * the reward as earned when its time is up, and Close is where the reward is raised.
 */
#include "store/TipCardAds.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"

namespace wk {

std::string TipCardAds::AnyTip() const { return Localize("Councils", Random::Looks().Pick(tipKeys)); }

void TipCardAds::Show(Kind kind) {
  tipText->text = AnyTip();
  rewardRow->SetActive(kind == Kind::rewarded);
  card->SetActive(true);
  if (kind == Kind::rewarded) StartRoutine(Watch());
}

Routine TipCardAds::Watch() {
  rewardText->text = Localize("Ads", "keep_watching");
  for (float watched = 0; watched < kRewardedSeconds; watched += Time::RealDelta()) {
    // After 2 of the 5 seconds the bar stands at 0.4.
    rewardBar->fillAmount = watched / kRewardedSeconds;
    co_await NextFrame();
  }
  rewardBar->fillAmount = 1;
  rewardText->text = Localize("Ads", "earned");
  earned_ = true;
}

void TipCardAds::Close() {
  // Stopping Watch first means a card closed early never becomes earned.
  StopAllRoutines();
  card->SetActive(false);
  // The flag is cleared before listeners run, so one reward is raised only once.
  if (std::exchange(earned_, false)) onRewarded.Raise();
}

void TipCardAds::SetBanner(const Banner& wanted) {
  banner->SetActive(started_ && wanted.shown);
  if (!banner->ActiveSelf()) return;
  Box& box = Box::Of(*banner);
  box.Place(wanted.position == Banner::Position::top_centre ? Align::top : Align::bottom);
  box.size.y = wanted.size == Banner::Size::large ? 160 : 100;
  bannerText->text = AnyTip();
}

}  // namespace wk
