#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

namespace wk {

class Image;
class Text;
struct MailData;

// One row of the mailbox.
class MailItem : public Component {
 public:
  Handle<Text> title, underTitle, sendDate;
  Handle<Object> unreadIcon, readIcon;
  Handle<Image> back;
  // Of its entry in DataManager::mailDatas.
  int index = 0;

  MailData& Entry() const;
  // Reads it, and tells the backend so.
  void SelectMail() const;
  void UpdateItem() const;
};

// The mailbox that the login brought: letters on one tab and news on the other, each with a list and a reading pane.
class MailManager : public Component {
 public:
  using Rows = std::vector<Handle<MailItem>>;

  static inline Handle<MailManager> instance;

  Handle<Object> hasNewMails, mailLeftObject, mailRightObject, mailParent;
  Handle<Text> mailTitleText, mailSenderText, mailTimerText, mailText;
  Handle<Object> mailSenderObj, mailTimerObj, rewardObj, getRewardButton, deleteMailButton;

  Handle<Object> hasNewUpdates, updateLeftObject, updateRightObject, updateParent;
  Handle<Text> updateTitleText, updateTypeText, updateDateText, updateText;
  Handle<Image> updateImage;

  Template mailItemPref, updateItemPref;
  Handle<Image> mailTabImage, updateTabImage;
  Sprite openTab, closedTab;
  Handle<Object> readAllButton;

  Rows mailItemList, updateItemList;
  // The entry in the reading pane, as an index like MailItem's.
  int selectedMailData = -1;

  // "mail" or "update".
  void SelectTab(std::string_view tabName);
  void ReadAllMails();
  // Until the next login; the backend cannot delete.
  void DeleteSelectedMail();

  void SetupRightPanel();
  void UpdateRightPanel();
  void ShowMessage();
  // Letters do not expire, so there is no time to tell.
  std::string TimerText() const { return {}; }

  void Awake() override { instance = this; }
  void OnEnable() override;

 private:
  // Both take null for an empty tab.
  void ShowMail(const MailData* mail);
  void ShowUpdate(const MailData* news);
};

}  // namespace wk
