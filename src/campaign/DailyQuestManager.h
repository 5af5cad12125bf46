#pragma once

#include "campaign/RewardGalleryItem.h"
#include "engine/core/Math.h"
#include "state/config/MissionSetting.h"

namespace wk {

class DailyMissionDescription;
class DailyQuestManager;
class ScrollView;
struct DailyQuestPackSetting;
struct DailyQuestsData;

// One mission of a quest pack.
class DailyQuestItem : public Component {
 public:
  int index = 0;
  Handle<Text> questNameText, questDescription;
  Handle<Object> startQuestButton, completedObj;
  Handle<DailyQuestManager> manager;
  Handle<CanvasGroup> group;

  void UpdateItem();
  void OpenQuest();
};

// The tab of the day's, the week's or the month's pack.
class QuestTabItem : public Component {
 public:
  Handle<Text> titleText, progresText, timerText;
  Handle<Object> selection;
  Handle<Object> alert;  // while its chest waits

  void SelectTab();
};

// The book of quests: three packs of missions, each with a chest for winning them all in order.
class DailyQuestManager : public Component {
 public:
  using Kind = MissionSetting::MissionType;
  enum class ChestState { open, empty };

  // In the order of the tabs.
  static constexpr std::array kKinds = {Kind::daily_quest, Kind::week_quest, Kind::month_quest};

  static inline Handle<DailyQuestManager> instance;

  Handle<DailyMissionDescription> missionDescription;
  std::vector<Handle<DailyQuestItem>> items;
  Handle<ScrollView> itemScroll;
  Handle<Object> curQuestsPanel, completedPanel;
  Handle<Text> completedText, fullCompletedText, fullCompletedDescriptionText;
  Handle<Image> completeBar;
  Handle<Image> chestImage;
  Sprite openChest, emptyChest;
  Handle<Text> questTitleText;
  Handle<Object> giveRewardPanel, chestOpenParticles;
  // What the chest holds.
  Handle<RewardGalleryItem> rewardCard;
  Template rewardItemPref;
  std::vector<Handle<QuestTabItem>> questTabs;
  Color curColor, completedColor;

  static bool RewardWaits(Kind kind);
  // Opens that pack's chest, with or without the window. False unless it waits.
  static bool Claim(Kind kind);
  // Testers need not wait for the next pack. Nothing is posted.
  static void StartNextDailyQuest() { StartNextQuest(Kind::daily_quest); }
  static void StartNextWeekQuest() { StartNextQuest(Kind::week_quest); }
  static void StartNextMonthQuest() { StartNextQuest(Kind::month_quest); }
  static void StartLavaQuest() { StartNextDailyQuest(); }

  static const DailyQuestPackSetting& CurQuestPackSetting();
  static DailyQuestsData& CurQuestPackData();

  void SelectTab(const QuestTabItem& tab);
  void OpenQuest(int index);
  void GiveReward();

  void Awake() override { instance = this; }
  void OnEnable() override;

 private:
  static void StartNextQuest(Kind kind);

  void Refresh();
  void UpdateTabs();
  void UpdateItems();
  void UpdateWindow();
  void SetChestState(ChestState state);
  Routine QuestTimerCor();
};

// The main menu's way to the quests, while any of their chests is still to be taken.
class QuestButton : public Component {
 public:
  void OpenQuests();
};

}  // namespace wk
