#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/services/Ads.h"

namespace wk {

class Image;
class Text;

// The desktop's ad service. There is no ad network behind it: an ad is a full-screen card with one of the game's own
// tips. It can be closed at any time, but a rewarded one counts only when its bar has run out.
class TipCardAds final : public Component, public Ads {
 public:
  static constexpr float kRewardedSeconds = 5;

  std::vector<std::string> tipKeys;
  Handle<Object> card, rewardRow, banner;
  Handle<Text> tipText, rewardText, bannerText;
  Handle<Image> rewardBar;

  void StartAds(const Consent&) override { started_ = true; }
  bool Ready(Kind) const override { return started_ && !card->ActiveSelf(); }
  void Show(Kind kind) override;
  void SetBanner(const Banner& wanted) override;

  void Close();

  void Awake() override { Owner().KeepAcrossScenes(); }

 private:
  Routine Watch();
  std::string AnyTip() const;

  bool started_ = false;
  bool earned_ = false;
};

}  // namespace wk
