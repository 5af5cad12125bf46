/*
 * Builds the quests book, the page describing a single quest and the button that opens the book.
 * The left page has tabs for day, week and month above the prizes; the right page has two panels,
 * one with the missions left and one with the chest. All of it hangs on one DailyQuestManager,
 * which receives the handles and fills in texts and pictures later. Quest rows are made in
 * advance, enough for the longest pack in the settings, so that any pack fits the same rows.
 */
#include "battle/flow/WeatherPopup.h"
#include "campaign/DailyMissionDescription.h"
#include "campaign/DailyQuestManager.h"
#include "campaign/MissionDescription.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/animation/Animator.h"
#include "engine/ui/ScrollView.h"
#include "scenes/MissionCard.h"
#include "scenes/battle/Magic.h"
#include "scenes/menu/MenuWindows.h"
#include "scenes/rewards/RewardPieces.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Takes the largest mission count over the daily, weekly and monthly packs. With packs of 3, 5 and
// 4 missions the result is 5; with no packs at all it is 0, and no rows are made.
int LongestPack() {
  const Settings& settings = *DataManager::setting;
  std::size_t longest = 0;
  // The three lists are visited through pointers, so no pack list is copied for the loop.
  for (const auto* packs :
       {&settings.dailyQuestPackSettings, &settings.weekQuestPackSettings, &settings.monthQuestPackSettings}) {
    for (const DailyQuestPackSetting& pack : *packs) longest = std::max(longest, pack.missions.size());
  }
  return static_cast<int>(longest);
}

QuestTabItem& AddQuestTab(Node page, const char* name, Sprite icon) {
  const Node row = AddPaperWell(page).Named(name).Height(148).Row(18, Align::left);
  QuestTabItem& tab = row.Add<QuestTabItem>();
  // The button is added ahead of OnClick, which then supplies the action for the tab.
  row.Add<Button>();
  row.OnClick(tab, &QuestTabItem::SelectTab);
  // Comes before the icon and words, so the gold paper lies behind them when it marks the chosen
  // tab.
  tab.selection = AddImage(row, "ui/well-paper-gold").Fill();
  AddIcon(row, icon, 104);
  const Node words = AddColumn(row, 0, Align::left).Grow();
  tab.titleText = AddLabel(words, {}, Style::paperHeading).Aligned(Align::left);
  tab.progresText = AddLabel(words, {}, Style::paperLabel).Named("Progress").Aligned(Align::left);
  tab.timerText = AddLabel(words, {}, Style::paperBody).Named("Timer").FontSize(25).Aligned(Align::left);
  tab.alert = AddBadge(row, "!");
  return tab;
}

DailyQuestItem& AddQuestRow(Node list, DailyQuestManager& manager, int index) {
  const Node row = AddPaperWell(list).Named("Quest" + std::to_string(index + 1)).Row(12).Pad({14, 14});
  DailyQuestItem& item = row.Add<DailyQuestItem>();
  // Index and manager tell the row which quest it stands for and whom to ask about it. The index
  // counts from zero, while the name and the number on the badge count from one: index 0 is
  // "Quest1" with a 1.
  item.index = index;
  item.manager = manager;
  item.group = row.Add<CanvasGroup>();
  AddLabel(AddImage(row, "ui/badge-blue").Size(54), std::to_string(index + 1), Style::label).Fill(6);
  const Node words = AddColumn(row, 2).Grow();
  item.questNameText = AddLabel(words, {}, Style::paperHeading).Named("Name").FontSize(30).Aligned(Align::left);
  item.questDescription = AddLabel(words, {}, Style::paperBody).FontSize(25).Height(104).Aligned(Align::top_left);
  item.startQuestButton =
      AddRoundButton(row, "icons/swords", Face::fight, 104).Named("Start").OnClick(item, &DailyQuestItem::OpenQuest);
  // The mark has the button's size, 104, so either one can fill the end of the row at the same
  // width.
  item.completedObj = AddIcon(row, "icons/check", 104).Named("Won");
  return item;
}

void AddMissionsLeft(Node page, DailyQuestManager& manager) {
  const Node panel = AddColumn(page).Named("MissionsLeft").Grow();
  // The bar and the list both hang under this panel, so the manager can switch them as one.
  manager.curQuestsPanel = panel;
  const Node bar = AddBar(panel, "ui/bar-green");
  manager.completeBar = bar["Fill"];
  manager.completedText = bar["Label"].Named("MissionsWon");
  const Node list = AddScrollList(panel, 8);
  manager.itemScroll = list;
  // The rows are reused from pack to pack. Pushing them in index order keeps items[i] and the
  // row's own index in step.
  for (int index = 0; index < LongestPack(); ++index) {
    manager.items.push_back(AddQuestRow(list["Content"], manager, index));
  }
}

void AddChest(Node page, DailyQuestManager& manager) {
  const Node panel = AddColumn(page).Named("AllWon").Grow();
  // The counterpart of curQuestsPanel, holding all that belongs to the chest.
  manager.completedPanel = panel;
  manager.fullCompletedText = AddBar(panel, "ui/bar-gold")["Label"];
  const Node stage = AddBox(panel, "Stage").Height(390);
  // The shine is added before the chest image and so stays behind it.
  manager.chestOpenParticles = AddShine(stage, 640);
  manager.chestImage = AddIcon(stage, {}, 330).Named("Chest").At(Align::centre);
  manager.openChest = "items/chest-open";
  manager.emptyChest = "items/chest-empty";
  manager.fullCompletedDescriptionText = AddLabel(panel, {}, Style::paperStory).Named("Explanation");
  const Node take = AddButton(panel, {"Modals", "take"}, Face::confirm, "icons/gift").Named("TakeChest").Width(380);
  take.OnClick(manager, &DailyQuestManager::GiveReward).Add<Animator>("beckon");
  manager.giveRewardPanel = take;
}

DailyMissionDescription& AddQuestCard(const Menu& menu) {
  const Node page = menu.ScrollPage("MissionDesc");
  const Node title = AddLabel(page, {}, Style::paperTitle).Named("Title");
  // The title has to exist by now, as it fills one of the five places the card asks for; the other
  // four are all the page itself, so the parts run down one column.
  MissionDescription& card = AddMissionCard({page, page, page, title, page});
  card.isQuestCard = true;
  // Has to come after AddMissionCard, which provides the icons; before it there would be none to
  // block.
  for (const Handle<MobIconItem>& enemy : card.mobItems) enemy->blockButton = true;

  DailyMissionDescription& quest = page.Add<DailyMissionDescription>();
  // The mission card does the showing, while this component starts the quest, and so it needs a
  // handle to the card.
  quest.card = card;
  const Node start =
      AddButton(AddRow(page, 0, Align::right), {"Hud", "fight"}, Face::fight).Named("StartQuest").Width(400);
  // The price label sits inside the start button, which did not exist when the card was built, so
  // it is handed over separately.
  card.energyPriceText = AddAmount(start, "icons/energy")["Label"].Named("Energy").FontSize(40);
  start.OnClick(quest, &DailyMissionDescription::StartMission);

  // Added to the page last and hidden, so that it appears over the rest when opened.
  const Node details = AddBoard(page).Named("WeatherDetails").Width(640).At(Align::centre).Hidden();
  // The node is captured by value because the click comes long after this function has returned. A
  // press on the panel hides it.
  details.OnClick([details] { details->SetActive(false); }).Add<Animator>("pop");
  card.weatherPopup = AddWeatherDescription(details);
  // Just a picture with no handler of its own, as the whole panel reacts to a press.
  AddIcon(details, "icons/close", 56).CentredAt(Align::top_right, {-20, -20});
  return quest;
}

}  // namespace

void AddQuests(const Menu& menu) {
  const Node opener = menu.Opener("QuestsButton");
  opener.OnClick(opener.Add<QuestButton>(), &QuestButton::OpenQuests);
  const PageParts pages = menu.BookPages("Quests");
  DailyQuestManager& manager = pages.root.Add<DailyQuestManager>();
  manager.missionDescription = AddQuestCard(menu);

  AddLabel(pages.left, {"BookPanel", "quests"}, Style::paperTitle);
  // A braced list is evaluated from left to right, so the tabs are added to the page in the order
  // in which they are stored: day, week, month.
  manager.questTabs = {AddQuestTab(pages.left, "DayTab", "items/quest-day"),
                       AddQuestTab(pages.left, "WeekTab", "items/quest-week"),
                       AddQuestTab(pages.left, "MonthTab", "items/quest-month")};
  manager.curColor = Palette::onPaper;
  manager.completedColor = Color::Hex(0x2F7A1E);

  AddLabel(pages.left, {"BookPanel", "in_the_chest"}, Style::paperHeading);
  const Node prizes = AddRow(pages.left, 6).Named("Prizes");
  // A reward card is put on the plain row of prizes, with the row itself as parent for the cells,
  // so the chest's contents use the same component as the gallery cards.
  manager.rewardCard = prizes.Add<RewardGalleryItem>();
  manager.rewardCard->itemParent = prizes;
  manager.rewardItemPref = CardCellTemplate(116);

  manager.questTitleText = AddLabel(pages.right, {}, Style::paperTitle).Named("PackTitle");
  // Both panels are built at the start under the same page and the same title; they differ in
  // which of the manager's fields they fill.
  AddMissionsLeft(pages.right, manager);
  AddChest(pages.right, manager);
}

}  // namespace wk
