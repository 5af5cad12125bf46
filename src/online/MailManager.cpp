/*
 * Turns DataManager::mailDatas into rows on two tabs and keeps the reading pane, the unread marks
 * and the backend in step with the chosen row. Rows hold an index into that vector and no copy, so
 * once entries are removed, SetupRightPanel has to rebuild them. Selecting a row marks its entry
 * read, queues a post through LoginManager, then redraws the pane and the rows. Opening and
 * deleting both rebuild first, then select a tab, then refresh, because selecting needs the rows
 * to exist.
 */
#include "online/MailManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"

namespace wk {
namespace {

void Write(Text& label, std::string text, bool faint) {
  label.text = std::move(text);
  label.color.a = faint ? 0.5f : 1;
}

// Tells whether any of them is unread.
bool UpdateRows(const MailManager::Rows& rows) {
  bool unread = false;
  for (const Handle<MailItem>& row : rows) {
    row->UpdateItem();
    unread |= !row->Entry().isRead;
  }
  return unread;
}

}  // namespace

// Throws if the index is past the end. The reference points into the vector, so it must not be
// kept across an insertion or a deletion.
MailData& MailItem::Entry() const { return DataManager::instance->mailDatas.at(index); }

void MailItem::SelectMail() const {
  Entry().isRead = true;
  LoginManager& login = *LoginManager::instance;
  login.SendWebRequest(login.setMailReadLink, GetInfoP1_small{login.PlayerId(), Entry().mailId});
  MailManager& mailbox = *MailManager::instance;
  // Has to be set before the two calls below: ShowMessage looks the entry up by it, and the rows
  // compare their own index with it to find the one to highlight.
  mailbox.selectedMailData = index;
  mailbox.ShowMessage();
  mailbox.UpdateRightPanel();
}

void MailItem::UpdateItem() const {
  const MailData& entry = Entry();
  readIcon->SetActive(entry.isRead);
  unreadIcon->SetActive(!entry.isRead);
  Write(*title, entry.title, entry.isRead);
  // News has its type in the place where a letter has its sender.
  Write(*underTitle, entry.isUpdate ? entry.updateType : entry.sender, entry.isRead);
  Write(*sendDate, entry.sendDate, entry.isRead);
  // The selected row gets a faint tint; at alpha 0 the others show no background.
  back->color = Color{}.WithAlpha(MailManager::instance->selectedMailData == index ? 0.09f : 0);
}

void MailManager::OnEnable() {
  SetupRightPanel();
  SelectTab("mail");
  UpdateRightPanel();
}

void MailManager::SetupRightPanel() {
  mailParent->DestroyChildren();
  updateParent->DestroyChildren();
  mailItemList.clear();
  updateItemList.clear();
  const std::vector<MailData>& entries = DataManager::instance->mailDatas;
  for (int i = 0; i < std::ssize(entries); ++i) {
    const Handle<MailItem> row = entries[i].isUpdate
                                     ? updateItemList.emplace_back(updateItemPref.Instantiate<MailItem>(*updateParent))
                                     : mailItemList.emplace_back(mailItemPref.Instantiate<MailItem>(*mailParent));
    // The index counts through both kinds. With a letter, a news entry and another letter, the
    // letter rows get 0 and 2 and the news row gets 1.
    row->index = i;
  }
}

void MailManager::SelectTab(std::string_view tabName) {
  const bool mail = tabName == "mail";
  // An unknown name leaves the open tab as it is.
  if (!mail && tabName != "update") return;
  // The panes are switched before a row is selected, since ShowMessage tells the open tab by which
  // of them is active.
  mailLeftObject->SetActive(mail);
  mailRightObject->SetActive(mail);
  updateLeftObject->SetActive(!mail);
  updateRightObject->SetActive(!mail);
  mailTabImage->sprite = mail ? openTab : closedTab;
  updateTabImage->sprite = mail ? closedTab : openTab;

  const Rows& rows = mail ? mailItemList : updateItemList;
  // Selecting the first row also marks it read, so merely opening a tab reads its top entry.
  rows.empty() ? ShowMessage() : rows.front()->SelectMail();
}

void MailManager::ShowMessage() {
  // The empty tabs are handled before the lookup: with no row to select, selectedMailData may
  // still be -1, for which at would throw, or belong to the other tab.
  if (updateLeftObject->ActiveInHierarchy() && updateItemList.empty()) return ShowUpdate(nullptr);
  if (mailLeftObject->ActiveInHierarchy() && mailItemList.empty()) return ShowMail(nullptr);
  const MailData& entry = DataManager::instance->mailDatas.at(selectedMailData);
  entry.isUpdate ? ShowUpdate(&entry) : ShowMail(&entry);
}

void MailManager::ShowMail(const MailData* mail) {
  // An empty tab is drawn from a blank record with a localized title, so the texts of the last
  // letter are cleared too.
  const MailData shown = mail ? *mail : MailData{.title = Localize("Mail", "7")};
  Write(*mailTitleText, shown.title, !mail);
  mailSenderText->text = shown.sender;
  mailTimerText->text = shown.sendDate;
  mailText->text = shown.bodyText;
  for (const Handle<Object>& part : {mailSenderObj, mailTimerObj, deleteMailButton}) part->SetActive(mail);
  // The blank record has no items, so an empty tab hides these as well.
  for (const Handle<Object>& part : {rewardObj, getRewardButton}) part->SetActive(!shown.itemsList.empty());
}

void MailManager::ShowUpdate(const MailData* news) {
  const MailData shown = news ? *news : MailData{};
  Write(*updateTitleText, news ? shown.updateType : Localize("Mail", "7"), !news);
  updateDateText->text = shown.sendDate;
  updateTypeText->text = shown.updateType;
  updateText->text = shown.bodyText;
  updateImage->Owner().SetActive(news);
}

void MailManager::UpdateRightPanel() {
  hasNewMails->SetActive(UpdateRows(mailItemList));
  const bool unreadNews = UpdateRows(updateItemList);
  hasNewUpdates->SetActive(unreadNews);
  readAllButton->SetActive(unreadNews);
}

void MailManager::ReadAllMails() {
  LoginManager::instance->SendReadAllMails();
  // Marks letters and news alike without waiting for the answer. No entry moves, so refreshing the
  // rows is enough.
  for (MailData& entry : DataManager::instance->mailDatas) entry.isRead = true;
  UpdateRightPanel();
}

void MailManager::DeleteSelectedMail() {
  std::vector<MailData>& entries = DataManager::instance->mailDatas;
  // Needs a valid selection. The exchange hands the old index to erase and leaves -1, so that the
  // entry sliding into the gap does not count as selected. Later entries drop by one: after
  // erasing 1, the former 2 is 1, hence the rebuild.
  entries.erase(entries.begin() + std::exchange(selectedMailData, -1));
  SetupRightPanel();
  SelectTab("mail");
  UpdateRightPanel();
}

}  // namespace wk
