/*
 * Declares the achievement book, the tabs that choose a group in it, and a separate mark for the
 * main menu. A tab holds its group and its look, while the book owns the lists of tabs and items
 * and the templates and parents for both. The book and the mark each have a static handle for
 * outside callers; the mark's is set in Awake, so it cannot be used before then.
 */
#pragma once

#include "campaign/AchievementItem.h"
#include "state/config/AchivementSetting.h"

namespace wk {

class Button;
class ScrollView;

// The button of one group of achievements.
class AchivementTab : public Component {
 public:
  // A tab that is never given a group stands for this one.
  AchivementGroup index = AchivementGroup::retribution;
  Handle<Text> nameText, amountText;
  Handle<Image> buttonImage, icon;
  Handle<Button> button;
  Sprite selectedImage, deselectedImage;
  Handle<Object> alertIcon;

  void SelectTab();
  // Goes straight through the handle, so `alertIcon` must be assigned even for a call that only
  // hides it.
  void SetAlertIcon(bool show) { alertIcon->SetActive(show); }
};

// The book of achievements.
class AchivementManager : public Component {
 public:
  using AchivementGroup = wk::AchivementGroup;
  using AchivementType = wk::AchivementType;

  // The name is held as a string in spite of its `Index`, so it is no position in `tabLooks`.
  struct GroupLook {
    std::string tabNameIndex;
    Sprite icon;
  };

  static inline Handle<AchivementManager> instance;

  Handle<Text> achivemenCompletedCountText;
  Template tabPref, itemPref;
  Handle<Object> tabParent, itemParent;
  std::vector<GroupLook> tabLooks;  // by group
  Handle<ScrollView> scrollRect;
  std::vector<Handle<AchivementTab>> tabList;
  std::vector<Handle<AchievementItem>> itemList;

  void SelectTab(const AchivementTab& tab);
  void UpdateItems();
  void UpdateTabAmounts();
  void ScrollToBegin();

  // For developers: they post nothing.
  static void AddPointsToAchivement(const AchivementSetting& setting, int points);
  // The setting is const here, so the progress that is reset must be kept elsewhere.
  static void ResetAchivement(const AchivementSetting& setting);

  void Awake() override;
  void OnEnable() override;

 private:
  void Refresh();
};

// The main menu's mark that an achievement's reward waits.
class CanGetAchivementChecker : public Component {
 public:
  static inline Handle<CanGetAchivementChecker> instance;

  Handle<Object> canGetObj;

  void Check();

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override { Check(); }
};

}  // namespace wk
