/*
 * Builds the reward gallery: a progress strip on top, a scrolling row of level cards below, and a
 * premium card beside it. The manager sits on the menu canvas because it also feeds the bar,
 * experience and level shown on the opener button. Level cards are made later from a template,
 * while the premium card is built at once; both go through FillLevelCard and so behave alike.
 */
#include "campaign/RewardGalleryManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/rewards/RewardPieces.h"

namespace wk {
namespace {

constexpr float kCardHeight = 540;

RewardGalleryItem& FillLevelCard(Node node, float width) {
  RewardGalleryItem& card = FillRewardCard(node.Size(width, kCardHeight));
  // The area for the items leaves 74 clear at the bottom. The price strip below takes 46 plus an
  // offset of 22, or 68, and so fits under it.
  Node(*card.itemParent).Fill({12, 64, 12, 74});
  const Node price = AddAmount(node, "icons/experience", {}, Style::label).Along(Align::bottom, 46, {16, 22});
  card.priceText = price.Aligned(Align::centre)["Label"];
  card.lock = AddIcon(node, "icons/lock", 56).Named("Lock").CentredAt(Align::top_right, {-34, -16});
  // The whole card is the button. OnClick comes first, as Get expects the Button to be there
  // already.
  node.OnClick(card, &RewardGalleryItem::GetReward).Get<Button>().showsPress = false;
  return card;
}

void AddProgress(Node body, RewardGalleryManager& manager) {
  const Node row = AddRow(body, 24).Height(124);
  const Node medal = AddImage(row, "ui/button-round-blue").Size(124);
  manager.levelText = AddLabel(medal, {}, Style::title).Named("GalleryLevel").Fill({24, 16, 24, 22});

  const Node column = AddColumn(row, 8, Align::left).Grow();
  AddLabel(column, {"SeasonPanel", "rules"}).Aligned(Align::left);
  const Node bar = AddBar(column, "ui/bar-gold").Height(46);
  manager.expPanelBar = bar["Fill"];
  manager.experienceText = bar["Label"].Named("Experience");

  const Node take =
      AddButton(row, {"SeasonPanel", "take_all"}, Face::confirm, "icons/gift").Named("TakeAll").Width(460);
  take.OnClick(manager, &RewardGalleryManager::GetRewards).Add<Animator>("beckon");
  manager.getAllRewardsButton = take;
}

}  // namespace

void AddRewardGallery(const Menu& menu) {
  RewardGalleryManager& manager = menu.canvas.Add<RewardGalleryManager>();
  // OnClick returns the node, so opener can still be searched for its parts by name below.
  const Node opener = menu.Opener("GalleryButton").OnClick(manager, &RewardGalleryManager::ShowRewardGallery);
  manager.expMenuBar = opener["Fill"];
  manager.menuExperienceText = opener["Label"];
  manager.menuLevelText = opener["Level"];

  const WindowParts window = menu.Window("StoryManager", {"SeasonPanel", "title"});
  AddProgress(window.body, manager);

  const Node track = AddRow(window.body, 30).Grow();
  const Node scroll = AddScrollRow(AddStoneBoard(track).Grow()["Inside"], 26).Fill();
  scroll["Content"].Pad({34, 16, 34, 0});
  manager.scrollRect = scroll;
  manager.rewardParent = scroll["Content"];
  // The lambda fixes the width at 220, since a template's function takes just the object to fill.
  manager.rewardPref = {"LevelCard", [](Object& object) { FillLevelCard(object, 220); }};
  manager.gameItemPref = CardCellTemplate(124);

  // Added to the track and not to the scrolling content, so the premium card stays in view while
  // the levels move.
  const Node summit = AddColumn(track, 20, Align::centre).Width(280);
  AddIcon(summit, "icons/crown", 92);
  manager.premiumItem = FillLevelCard(AddBox(summit, "PremiumCard"), 270);
}

}  // namespace wk
