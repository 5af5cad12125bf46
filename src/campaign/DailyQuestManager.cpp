/*
 * Runs the daily, weekly and monthly quest packs through the same functions. A Kind picks a row of
 * facts, and the row names the timer, link, pack list and pack index to use. The saved tab index
 * decides which kind the window and the items show, while the tabs show all three. Refresh redraws
 * everything from the saved progress, so a change to that progress is not seen until it runs.
 */
#include "campaign/DailyQuestManager.h"

#include <fmt/format.h>

#include "campaign/DailyMissionDescription.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/AlertIconManager.h"
#include "frame/AudioManager.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/TimerManager.h"
#include "state/config/Settings.h"
#include "store/AnalyticsManager.h"

namespace wk {
namespace {

using Kind = DailyQuestManager::Kind;

constexpr float kLaterQuestAlpha = 0.4f;

// What differs between the three kinds, in the order of the tabs.
struct KindFacts {
  const char* titleKey;
  const char* timer;
  // Pointers to members: the row only names the field, and the value is read from the live object
  // at each use.
  std::string Endpoints::*rewardReceivedLink;
  std::vector<DailyQuestPackSetting> Settings::*packs;
  int DataManager::*packIndex;
};
// The rows must keep the order of `kKinds`. UpdateTabs and QuestTimerCor use one index for both,
// and FactsOf finds the row by the kind's position there.
constexpr KindFacts kFacts[] = {
    {"0", TimerManager::kDailyQuest, &Endpoints::setDailyQuestRewardReceivedLink, &Settings::dailyQuestPackSettings,
     &DataManager::curDailyQuestPackIndex},
    {"16", TimerManager::kWeekQuest, &Endpoints::setWeekQuestRewardReceivedLink, &Settings::weekQuestPackSettings,
     &DataManager::curWeekQuestPackIndex},
    {"17", TimerManager::kMonthQuest, &Endpoints::setMonthQuestRewardReceivedLink, &Settings::monthQuestPackSettings,
     &DataManager::curMonthQuestPackIndex},
};

const KindFacts& FactsOf(Kind kind) {
  return kFacts[std::ranges::find(DailyQuestManager::kKinds, kind) - DailyQuestManager::kKinds.begin()];
}

Kind ShownKind() {
  const int index = DataManager::instance->curQuestTypeIndex;
  // A saved index other than 1 or 2 falls back to the first kind, so a bad value cannot read past
  // the list.
  return DailyQuestManager::kKinds[index == 1 || index == 2 ? index : 0];
}

int MissionCount(Kind kind) { return static_cast<int>(QuestPack(kind).missions.size()); }
// Missions are won in order, so the count of those won is also the index of the next one. At the
// pack's size nothing is left to play.
bool AllWon(Kind kind) { return QuestProgress(kind).maxCompletedQuest >= MissionCount(kind); }

std::string ProgressText(Kind kind) {
  return fmt::format("{}/{}", QuestProgress(kind).maxCompletedQuest, MissionCount(kind));
}

std::string TimeLeftText(const char* timer) {
  if (!TimerManager::instance->IsRunning(timer)) return "00:00:00";
  // Whole minutes, rounded down: 93784 seconds are 1563 minutes, shown as 1 day, 2 hours and 3
  // minutes.
  const int minutes = TimerManager::instance->SecondsLeft(timer) / 60;
  return Localize("BookPanel", "time_left",
                  {{"<d>", minutes / 60 / 24}, {"<h>", minutes / 60 % 24}, {"<m>", minutes % 60}});
}

}  // namespace

void DailyQuestItem::UpdateItem() {
  const MissionSetting& mission = *manager->CurQuestPackSetting().missions.at(index);
  // With 2 won, items 0 and 1 are marked completed, item 2 can be started, and item 3 is dimmed.
  // Only item 2 takes input, so missions cannot be played out of order or again from here.
  const int won = manager->CurQuestPackData().maxCompletedQuest;
  questNameText->text = Localize(mission.missionLocalizeCategory, mission.missionName_key);
  questDescription->text = Localize(mission.missionLocalizeCategory, mission.missionDescription_key);
  startQuestButton->SetActive(index >= won);
  completedObj->SetActive(index < won);
  group->alpha = index > won ? kLaterQuestAlpha : 1;
  group->interactable = index == won;
}

void DailyQuestItem::OpenQuest() { manager->OpenQuest(index); }

void QuestTabItem::SelectTab() { DailyQuestManager::instance->SelectTab(*this); }

bool DailyQuestManager::RewardWaits(Kind kind) { return AllWon(kind) && !QuestProgress(kind).rewardReceived; }

bool DailyQuestManager::Claim(Kind kind) {
  // The check is repeated here so that a second press, or a call for an unfinished pack, gives
  // nothing and returns false.
  if (!RewardWaits(kind)) return false;
  AnalyticsManager::instance->SendEvent("Get_daily_quest_reward");
  GiveRewardManager::instance->GiveReward({QuestPack(kind).reward});
  // Set before the refresh below, which would otherwise still show the reward as waiting.
  QuestProgress(kind).rewardReceived = true;
  LoginManager& login = *LoginManager::instance;
  // The row gives the member that holds this kind's link, and `login` supplies its text. Nothing
  // here waits for an answer: the reward is already given and marked.
  login.SendWebRequest(login.*FactsOf(kind).rewardReceivedLink, GetInfo_big{login.PlayerId()});
  // Claim is static and may be called when no quest window exists, in which case there is nothing
  // to redraw.
  if (instance) instance->Refresh();
  return true;
}

void DailyQuestManager::StartNextQuest(Kind kind) {
  int& index = (*DataManager::instance).*FactsOf(kind).packIndex;
  // Wraps round: with 4 packs, index 3 goes back to 0. The list must hold at least one pack.
  index = (index + 1) % std::ssize(DataManager::setting->*FactsOf(kind).packs);
  // Clears both the count of wins and the mark of the taken reward, so the next pack starts fresh.
  QuestProgress(kind) = {};
}

const DailyQuestPackSetting& DailyQuestManager::CurQuestPackSetting() { return QuestPack(ShownKind()); }
DailyQuestsData& DailyQuestManager::CurQuestPackData() { return QuestProgress(ShownKind()); }

void DailyQuestManager::SelectTab(const QuestTabItem& tab) {
  if (tab.selection->ActiveSelf()) return;
  // Finds the tab by address. Its position becomes the saved index, so `questTabs` must keep the
  // order of `kKinds`.
  const auto position = std::ranges::find(questTabs, &tab, &Handle<QuestTabItem>::Get);
  DataManager::instance->curQuestTypeIndex = static_cast<int>(position - questTabs.begin());
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
  Refresh();
}

void DailyQuestManager::OpenQuest(int index) {
  MenuManager::instance->OpenScrollPanel("MissionDesc");
  missionDescription->UpdatePanel(*CurQuestPackSetting().missions.at(index));
}

void DailyQuestManager::GiveReward() { Claim(ShownKind()); }

void DailyQuestManager::OnEnable() {
  const DataManager& data = *DataManager::instance;
  // Only a pack whose reward was taken moves on, so a finished one with its reward unclaimed stays
  // until it is claimed. This comes before Refresh so that the new packs are the ones drawn.
  if (data.isTesterBuild || data.rotateDailyQuests) {
    if (data.dailyQuestsData.rewardReceived) StartNextDailyQuest();
    if (data.weekQuestsData.rewardReceived) StartNextWeekQuest();
    if (data.monthQuestsData.rewardReceived) StartNextMonthQuest();
  }
  Refresh();
  StartRoutine(QuestTimerCor());
  AlertIconManager::instance->RemoveQuestAlert();
}

void DailyQuestManager::Refresh() {
  UpdateTabs();
  UpdateWindow();
  UpdateItems();
}

void DailyQuestManager::UpdateTabs() {
  for (std::size_t index = 0; index < kKinds.size(); ++index) {
    const Kind kind = kKinds[index];
    QuestTabItem& tab = *questTabs.at(index);
    tab.selection->SetActive(kind == ShownKind());
    tab.alert->SetActive(RewardWaits(kind));
    tab.titleText->text = Localize("BookPanel", kFacts[index].titleKey);
    tab.progresText->text = Localize("BookPanel", "15") + ": " + ProgressText(kind);
    tab.progresText->color = AllWon(kind) ? completedColor : curColor;
  }
}

void DailyQuestManager::UpdateItems() {
  const int count = MissionCount(ShownKind());
  // The items are a fixed set that is reused: with 7 items and a pack of 5, the last two are
  // hidden. They are not updated, since they would ask the pack for a mission that it lacks.
  for (int index = 0; index < std::ssize(items); ++index) {
    items[index]->Owner().SetActive(index < count);
    if (index < count) items[index]->UpdateItem();
  }
  const int next = CurQuestPackData().maxCompletedQuest;
  // Scrolls to the mission that can be played now. Once the pack is won there is none, and the
  // index would be past its end. There must be an item for each mission, or at() throws.
  if (next < count) itemScroll->Show(Box::Of(items.at(next)->Owner()));
}

void DailyQuestManager::UpdateWindow() {
  const Kind kind = ShownKind();
  const DailyQuestsData& progress = QuestProgress(kind);
  questTitleText->text = Localize("BookPanel", FactsOf(kind).titleKey);
  curQuestsPanel->SetActive(!AllWon(kind));
  completedPanel->SetActive(AllWon(kind));
  completedText->text = fullCompletedText->text = ProgressText(kind);
  // Without the cast, 2 wins of 5 would be divided as integers and fill 0 instead of 0.4.
  completeBar->fillAmount = static_cast<float>(progress.maxCompletedQuest) / MissionCount(kind);

  // True only between the last win and the claim. The chest is open in that time alone, and looks
  // empty both before and after.
  const bool waits = RewardWaits(kind);
  giveRewardPanel->SetActive(waits);
  SetChestState(waits ? ChestState::open : ChestState::empty);
  fullCompletedDescriptionText->text = Localize("BookPanel", waits ? "21" : "22");
  rewardCard->ShowRewards(RewardCells(QuestPack(kind).reward), rewardItemPref);
  rewardCard->ShowTaken(progress.rewardReceived);
}

void DailyQuestManager::SetChestState(ChestState state) {
  chestImage->sprite = state == ChestState::open ? openChest : emptyChest;
  chestOpenParticles->SetActive(state == ChestState::open);
}

Routine DailyQuestManager::QuestTimerCor() {
  // Has no end of its own, so it runs until the routine is stopped. The first pass comes before
  // the wait, so the times are filled in as soon as the window opens.
  while (true) {
    for (std::size_t index = 0; index < kKinds.size(); ++index) {
      questTabs[index]->timerText->text =
          Localize("BookPanel", "5") + " <color='#564627'>" + TimeLeftText(kFacts[index].timer) + "</color>";
    }
    co_await RealSeconds(1);
  }
}

void QuestButton::OpenQuests() {
  const auto taken = [](Kind kind) { return QuestProgress(kind).rewardReceived; };
  // The book opens as long as one kind still has its reward untaken, whether its pack is finished
  // or not. Only when all three are taken does the notice appear instead.
  if (std::ranges::all_of(DailyQuestManager::kKinds, taken)) {
    MenuManager::instance->ShowModalInfo(Localize("Modals", "41"));
  } else {
    MenuManager::instance->OpenBookPanel("Quests");
  }
}

}  // namespace wk
