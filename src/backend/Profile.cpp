// The login, and who the player is.

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/Operations.h"
#include "state/config/Settings.h"

namespace wk::backend {
namespace {

constexpr int kLongestName = 128;
constexpr int kLongestSettingsText = 2048;

// The cast comes before the subtraction, so an empty list gives -1 and then 0, where an unsigned
// size would wrap round to a huge number. Index 0 is thus accepted even without pictures; five
// pictures allow 0 to 4.
int LastIndexOf(const auto& pictures) { return std::max(0, static_cast<int>(pictures.size()) - 1); }

// A name may not be emptied: the client would take the account for a new one.
void SetPlayerData(Visit& visit, const SetPlayerLoginData& request) {
  Account& account = visit.account;
  account.name = OfLength("LoginName", request.LoginName, 1, kLongestName);
  // The parse below is told not to throw: broken text gives a discarded value, which is no object,
  // and so meets the same refusal as an array or a number.
  account.settings = OfLength("LoginInfo", request.LoginInfo, 0, kLongestSettingsText);
  // The game reads whatever fields of them it knows, but only out of an object. Empty means none are kept.
  if (!account.settings.empty() && !nlohmann::json::parse(account.settings, nullptr, false).is_object()) {
    throw Refusal(kBadRequest, "LoginInfo must be empty or the text of a JSON object");
  }
  account.avatar = InRange("AvatarID", request.AvatarID, 0, LastIndexOf(visit.settings.avatar));
  account.frame = InRange("FrameID", request.FrameID, 0, LastIndexOf(visit.settings.avatarFrame));
}

// Uses the same two checks as LogIn, so the alerts agree with what the login reported.
AlertData GetAlerts(Visit& visit, const GetInfo_small&) {
  return {.new_mail = HasUnreadMail(visit), .new_dailyQuest = HasNewDayQuests(visit)};
}

void AllowAds(Visit& visit, const GetInfo_small&) { visit.account.adsAllowed = true; }
void MarkRated(Visit& visit, const GetInfo_small&) { visit.account.rated = true; }
// Only notes the moment of erasure. The name, the balance and the progress are not touched here.
void DeleteAccount(Visit& visit, const GetInfo_small&) {
  visit.account.erasure = Remains{.erased = TicksOf(visit.now)};
}

// Setting created marks the account as furnished, so this happens once. Energy starts full and its
// countdown starts now, so the first point falls due one whole period later.
void Furnish(Visit& visit) {
  Account& account = visit.account;
  account.created = account.lastEnergyTick = TicksOf(visit.now);
  account.energy = account.energyCap = visit.settings.newAccount.energyCap;
  BeginQuests(visit);
}

}  // namespace

// Prepares the account before it describes it. Furnishing comes first, since the later steps
// expect a begun account, and the daily offer must be settled before its card goes into the reply.
// `account` refers to the live account, so the reply shows what these steps have changed.
MainMenuData LogIn(Visit& visit) {
  const Account& account = visit.account;
  if (account.created == 0) Furnish(visit);
  // At every login, so that older accounts get a starting building that a later version adds.
  GrantStartingBuildings(visit);
  // Research or volume slots changed since the last login take effect on building times here.
  WorkOutBuildTimeFactors(visit);
  OfferDailyReward(visit);

  // The achievements go in as JSON text inside a string field, so the client has to parse them
  // separately.
  return {.loginId = visit.id,
          .loginName = account.name,
          .loginInfo = account.settings,
          .new_dailyQuest = HasNewDayQuests(visit),
          .new_mail = HasUnreadMail(visit),
          .curren_level = account.campaignLevel,
          .current_chapter = account.chapter,
          .avatarID = account.avatar,
          .frameID = account.frame,
          .energy = account.energy,
          .energyCup = account.energyCap,
          .books = account.volumeSlots,
          .rewardLevel = account.galleryRewardsTaken,
          .serverTime = TicksOf(visit.now),
          .advPerm = account.adsAllowed,
          .chestTmr = DateTimeText(DateTimeOfTicks(account.adChestOpened)),
          .bonusTmr = DateTimeText(DateTimeOfTicks(account.adMissionStarted)),
          .everyday = account.dailyReward.card,
          .review = account.rated,
          .achivments = WriteJson(account.achievements),
          .everydayGet = account.dailyReward.taken};
}

// LogIn is not added here: it takes no request, so it does not fit the form that Add expects.
void AddProfileOperations(Operations& operations, const Endpoints& paths) {
  operations.Add(paths.sendPlayerDataLink, SetPlayerData);
  operations.Add(paths.alertLink, GetAlerts);
  operations.Add(paths.adsPermissionLink, AllowAds);
  operations.Add(paths.setRateAppShownLink, MarkRated);
  operations.Add(paths.deleteAccountLink, DeleteAccount);
}

}  // namespace wk::backend
