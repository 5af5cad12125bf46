#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/start/StartScene.h"
#include "store/TipCardAds.h"

namespace wk {

void BuildAdCard(Object& scene) {
  const Node canvas = AddCanvas(scene, "Ads", CanvasOrder::platformSheets);
  TipCardAds& ads = canvas.Add<TipCardAds>();
  // The same keys as on the loading screen, so both draw on one set of advice.
  ads.tipKeys = AdviceKeys();

  const Node banner = AddPanel(canvas).Named("AdBanner").Width(1100).Hidden();
  ads.bannerText = AddLabel(banner).Grow();
  ads.banner = banner;

  const Node card = AddBox(canvas, "AdCard").Fill().Solid().Hidden();
  card.Add<Animator>("fade");
  AddCover(card, "start/background");
  ads.card = card;

  const WindowParts scroll = AddScrollFrame(card, "Tip", {"Ads", "title"}, {1180, 620});
  // The frame is switched on here for good, and the hidden card around it decides whether it is
  // seen.
  scroll.root->SetActive(true);
  scroll.close.Named("CloseAd").OnClick(ads, &TipCardAds::Close);
  AddDivider(scroll.body, "ui/divider-paper");
  const Node speech = AddRow(scroll.body, 36).Grow();
  AddPortrait(speech, "avatars/avatar-6", 220);
  ads.tipText = AddLabel(speech, {}, Style::paperStory).FontSize(44).Grow();

  const Node reward = AddColumn(scroll.body, 8, Align::centre);
  ads.rewardText = AddLabel(reward, {}, Style::paperLabel);
  // The handle is to the "Fill" inside the bar, the part that shows progress.
  ads.rewardBar = AddBar(reward, "ui/bar-green").Width(640)["Fill"];
  ads.rewardRow = reward;
  AddLabel(scroll.body, {"Ads", "no_network"}, Style::paperBody).FontSize(25);
}

}  // namespace wk
