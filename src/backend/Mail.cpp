// The mailbox: the letters and the news that every account finds when it is made, numbered from 1.

#include <algorithm>

#include "backend/Operations.h"
#include "online/protocol/SettingData.h"
#include "state/config/Settings.h"

namespace wk::backend {
namespace {

// The login always asks for Russian; the player's real language is among the stored settings, read as the game reads
// them.
std::string LanguageOf(const Account& account) {
  return ReadEachField(account.settings, SettingData(), [](std::string_view, Skipped, std::string_view) {}).language;
}

std::vector<MailData> Mailbox(const Visit& visit) {
  const bool russian = LanguageOf(visit.account) == "ru";
  const std::string sent = DateTimeText(DateTimeOfTicks(visit.account.created));
  std::vector<MailData> mailbox;
  for (const NewAccount::Mail& mail : visit.settings.newAccount.mails) {
    const NewAccount::Letter& letter = russian ? mail.ru : mail.en;
    const int mailId = static_cast<int>(mailbox.size()) + 1;
    mailbox.push_back({.loginId = std::to_string(visit.id),
                       .mailId = mailId,
                       .title = letter.title,
                       .updateType = letter.updateType,
                       .sender = letter.sender,
                       .sendDate = sent.substr(0, sent.find('T')),
                       .bodyText = letter.bodyText,
                       .isUpdate = !letter.updateType.empty(),
                       .isRead = visit.account.mailRead.contains(mailId)});
  }
  return mailbox;
}

std::vector<MailData> GetMail(Visit& visit, const GetInfo_small&) { return Mailbox(visit); }

void MarkRead(Visit& visit, const GetInfoP1_small& request) {
  const int mails = static_cast<int>(visit.settings.newAccount.mails.size());
  visit.account.mailRead[InRange("value", request.value, 1, mails)] = true;
}

}  // namespace

bool HasUnreadMail(const Visit& visit) { return !std::ranges::all_of(Mailbox(visit), &MailData::isRead); }

void AddMailOperations(Operations& operations, const Endpoints& paths) {
  operations.Add(paths.getMailLink, GetMail);
  operations.Add(paths.setMailReadLink, MarkRead);
}

}  // namespace wk::backend
