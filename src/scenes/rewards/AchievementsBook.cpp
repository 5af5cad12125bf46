/*
 * Builds the achievements book and the menu button that opens it. The left page holds the
 * completed count and a column for group tabs, the right page a scrolling list. No tab or row is
 * made here: the AchivementManager receives BuildTab and BuildRow as templates, along with the
 * parents to put the results under. Both builders fill an empty object and store its labels, icons
 * and buttons in a component, through which the content is set later.
 */
#include "campaign/AchivementManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "frame/MenuManager.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/rewards/RewardPieces.h"

namespace wk {
namespace {

void BuildTab(Object& object) {
  const Node row = Node(object).Height(104).Row(16, Align::left).Pad({18, 0, 28, 0});
  AchivementTab& tab = object.Add<AchivementTab>();
  // Added first so that it lies behind the icon and texts; it is the image for which the two
  // sprites below are given.
  tab.buttonImage = AddImage(row).Fill();
  tab.selectedImage = "ui/well-paper-gold";
  tab.deselectedImage = "ui/well-paper";
  tab.icon = AddIcon(row, {}, 76);
  tab.nameText = AddLabel(row, {}, Style::paperHeading).Aligned(Align::left).Grow();
  tab.amountText = AddLabel(row, {}, Style::paperLabel).Named("Amount").FontSize(32);
  tab.alertIcon = AddBadge(row, "!");
  tab.button = object.Add<Button>();
  // Turns off the button's own greying, leaving the tab's look to the two papers.
  tab.button->greysOut = false;
  row.OnClick(tab, &AchivementTab::SelectTab);
}

void BuildRow(Object& object) {
  const Node row = Node(object).Row(10).Pad({10, 12, 14, 12});
  AchievementItem& item = object.Add<AchievementItem>();
  // The background is the row's first child, so the words and the prize are drawn over it.
  item.background = AddImage(row).Fill();
  item.backgrounds = {"ui/well-paper", "ui/well-paper-gold", "ui/well-paper-green"};
  item.textColors = {Palette::main, Color::Hex(0xFFFFFF), Palette::highlight};
  item.icon = AddIcon(row, {}, 104);

  const Node words = AddColumn(row, 2).Grow();
  item.nameText = AddLabel(words, {}, Style::paperHeading).Named("Name").FontSize(28).Aligned(Align::left);
  item.descriptionText = AddLabel(words, {}, Style::paperBody).FontSize(26).Height(64).Aligned(Align::top_left);
  const Node bar = AddBar(words, "ui/bar-green").Height(34);
  // One bar serves two fields: its fill shows the share done and its label the amount in figures.
  item.progressBar = bar["Fill"];
  item.amountText = bar["Label"].Named("Progress").FontSize(25);

  const Node prize = AddColumn(row, 2, Align::centre).Width(128);
  item.reward = FillCardCell(AddBox(prize, "Reward"), 88);
  const Node take =
      AddSmallButton(prize, {"Modals", "take"}, Face::confirm).Named("Claim").Size(128, 54).Pad({8, 0, 8, 6});
  take["Label"].FontSize(25);
  // OnClick hands the node back, which lets the animator be added in the same chain.
  take.OnClick(item, &AchievementItem::GetReward).Add<Animator>("beckon");
  item.getRewardButton = take;
}

}  // namespace

void AddAchievements(const Menu& menu) {
  const Node opener = menu.Opener("AchievementsButton");
  opener.OnClick([] { MenuManager::instance->OpenBookPanel("Achievements"); });
  // Sits on the menu canvas instead of the book's pages, so the badge on the opener does not
  // depend on the book being open.
  menu.canvas.Add<CanGetAchivementChecker>().canGetObj = opener["Badge"];

  const PageParts pages = menu.BookPages("Achievements");
  AchivementManager& manager = pages.root.Add<AchivementManager>();
  AddLabel(pages.left, {"Achivement", "title"}, Style::paperTitle);
  const Node total = AddAmount(pages.left, "icons/trophy", {}, Style::paperHeading).Aligned(Align::centre);
  manager.achivemenCompletedCountText = total["Label"].Named("Completed");
  manager.tabParent = AddColumn(pages.left, 10).Named("Groups");
  // A template is a name plus the function that fills the new object.
  manager.tabPref = {"Group", BuildTab};
  // Icons are looked up by group key, so "war" gets the swords. The keys have to agree with those
  // the manager looks for.
  manager.tabLooks = {{"retribution", "icons/skull"},
                      {"archeology", "icons/gem"},
                      {"building", "icons/hammer"},
                      {"science", "icons/academy"},
                      {"war", "icons/swords"}};

  const Node list = AddScrollList(pages.right, 10);
  manager.scrollRect = list;
  // Rows go under the content node, the part that moves; under the list itself they would not
  // scroll.
  manager.itemParent = list["Content"];
  manager.itemPref = {"Achievement", BuildRow};
}

}  // namespace wk
