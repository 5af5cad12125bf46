// LoginManager: choosing an identity, the login itself, and what follows it.

#include <algorithm>

#include "castle/UpgradeTimers.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/records/Json.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Digest.h"
#include "frame/AssetBundleManager.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "online/DeviceIdentity.h"
#include "online/LoginManager.h"
#include "online/StateReads.h"
#include "online/protocol/Bounds.h"
#include "online/protocol/Periods.h"
#include "state/DataManager.h"
#include "state/config/AchivementSetting.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TextTables.h"

namespace wk {
namespace {

constexpr float kIdentityWaitSeconds = 3;
constexpr std::size_t kShortestSettingsText = 4;
constexpr int kNicknameNumbers = 9999;

// An answer that lacks one of these is no login answer. In particular, a missing name is not an empty one, which would
// wipe the device.
struct RequiredTexts {
  std::string loginName, loginInfo, books, achivments, chestTmr, bonusTmr;
};
WK_RECORD(RequiredTexts, loginName, loginInfo, books, achivments, chestTmr, bonusTmr)

void KeepDefaultSetting(std::string_view field, std::string_view why) {
  if (field.empty()) return Log::Error("The stored settings are left unread, as {}", why);
  Log::Error("The stored setting '{}' is left at its default, as {}", field, why);
}

// Settings that another client or version wrote may hold what this one cannot read or does not have; each such field
// keeps its default. A language without texts would leave every label of the game without words.
SettingData ReadSettings(const std::string& text, const SettingData& defaults) {
  SettingData settings = ReadEachField(
      text, defaults, [](std::string_view field, Skipped, std::string_view why) { KeepDefaultSetting(field, why); });
  if (std::ranges::count(TextTables::kLanguages, settings.language) == 0) {
    KeepDefaultSetting("language", fmt::format("the game has no language {:?}", settings.language));
    settings.language = defaults.language;
  }
  return settings;
}

// The account may have been saved by a version whose content holds more than this one's, or by another client. What
// this content lacks is read as its default, like a stored setting.
int KnownIndex(int index, std::size_t count, std::string_view kind) {
  if (index >= 0 && static_cast<std::size_t>(index) < count) return index;
  Log::Error("The stored {} {} is left at its default, as the game has no such {}", kind, index, kind);
  return 0;
}

std::map<int, int> KnownVolumeSlots(std::map<int, int> slots, int slotCount, const Settings& content) {
  std::erase_if(slots, [&](const auto& entry) {
    const auto& [slot, volume] = entry;
    const bool known = slot >= 0 && slot < slotCount && content.Volume(volume);
    if (!known) {
      Log::Error("Stored volume {} is left out of academy slot {}, as there is no such volume or slot", volume, slot);
    }
    return !known;
  });
  return slots;
}

std::map<int, AchivementData> KnownAchievements(const std::map<int, AchivementData>& stored, const Settings& content) {
  const auto settingOf = [&](int index) {
    return std::ranges::find(content.achivementSetting, index, &AchivementSetting::index);
  };
  return KnownEntries(
      stored, "achievement", [&](int index) { return settingOf(index) != content.achivementSetting.end(); },
      [&](int index, const AchivementData& record) {
        const int tiers = static_cast<int>((*settingOf(index))->levelDatas.size());
        return AchivementData{
            .id = record.id,
            .count = Bounded(fmt::format("The count of achievement {}", index), record.count, 0),
            .curLevel = Bounded(fmt::format("The tiers taken of achievement {}", index), record.curLevel, 0, tiers)};
      });
}

void StartAfresh(DataManager& data) {
  UpgradeTimers::instance->AbandonAll();
  DataManager::ClearData();
  data.Init();
  data.isFirstLaunch = true;
}

void UnlockMagic(DataManager& data) {
  data.buildScienceItemDatas[kMageGuildIndex].level = 4;
  for (int shrine = kFirstShrineIndex; shrine <= kLastShrineIndex; ++shrine) {
    data.buildScienceItemDatas[shrine].level = 1;
  }
}

}  // namespace

void LoginManager::Start() {
  // Until the account's settings arrive, and in the no-connection window if they never do.
  DataManager::instance->settingData.language = LocalizationManager::GetSystemLang();
  LocalizationManager::OnLocalizationChanged.Raise();

  StartRoutine(RunQueue(&requestQueue_));
  StartRoutine(RunQueue(&bundleRequestQueue_));
  AutoLogin();
}

void LoginManager::OnAppFocus(bool focused) {
  if (focused && loggedIn) QueueTimerReads(*this);
}

std::string LoginManager::DeviceIdentificator() { return DataFolder::Get().DeviceIdentifier(); }

void LoginManager::AutoLogin() {
  try {
    SetCurrentLoginAuthIdent();
  } catch (const StorageError& error) {
    // Logging in with any other identity would put a new account in the place of the player's own.
    Log::Error("{}", error.what());
    Platform::Get().ShowError(error.what());
    World::Get().RequestQuit();
    return;
  }
  StartRoutine(LoginCor());
}

void LoginManager::SetCurrentLoginAuthIdent() {
  if (deployment_.useTestAuthIdent) {
    curLoginAuthIdent = deployment_.testAuthIdent;
    return;
  }
  LoggedInData& saved = DataManager::data.loggedInData;
  MakeTheDeviceIdentitiesAgree(saved.device_ID);
  // Text that has not the form of an identity is nobody's, and logging in with it would begin a new account.
  if (!IsDigest(saved.Identifier(saved.loginType))) {
    saved.loginType = LoginType::device_id;
    if (!IsDigest(saved.device_ID)) throw StorageError(LostDeviceIdentity());
  }
  loginType = saved.loginType;
  curLoginAuthIdent = saved.Identifier(loginType);
  Log::Info("AuthIdent = {}", MaskedIdentity(curLoginAuthIdent));
}

void LoginManager::LoginByType(LoginType type) { AddRequest(SelectIdentity(type)); }

// The social networks have no sign-in of their own, so choosing one files the identity in use under its name.
Routine LoginManager::SelectIdentity(LoginType type) {
  loginType = type;
  if (type == LoginType::device_id) curLoginAuthIdent = DeviceIdentificator();
  for (float waited = 0; curLoginAuthIdent.empty() && waited < kIdentityWaitSeconds; waited += Time::Delta()) {
    co_await NextFrame();
  }

  LoggedInData& saved = DataManager::data.loggedInData;
  if (curLoginAuthIdent.empty()) {
    saved.loginType = LoginType::none;
    ConnectionError();
    co_return;
  }
  saved.Use(type, curLoginAuthIdent);
  StartRoutine(LoginCor());
}

Routine LoginManager::LoginCor() {
  serverLink = DataManager::instance->useTestServer ? deployment_.serverLink_test : deployment_.serverLink_prod;
  const auto request = std::make_shared<Request>();
  request->link = loginLink;
  request->jsonData = WriteJson(GetLoginData{curLoginAuthIdent, deployment_.loginMail, "ru"});
  request->onComplete = std::bind_front(&LoginManager::SetPlayerData, this);
  co_await WebRequest(request);
  if (disconnected_) co_return;

  QueueStateReads(*this);
  AddRequest(FinishLoginCor());
}

void LoginManager::SetPlayerData(const std::string& answer) {
  // Everything that can be malformed is read before anything is changed.
  ReadJson<RequiredTexts>(answer, JsonMode::strict);
  const MainMenuData& menu = mainMenuData = ReadJson<MainMenuData>(answer);
  DataManager& data = *DataManager::instance;
  const Settings& content = *DataManager::setting;
  const auto volumeSlots = KnownVolumeSlots(DeserializeDictionary(menu.books), data.volumeSlotCount, content);
  const auto achievements = KnownAchievements(DeserializeDictionaryAchivement(menu.achivments), content);
  const int avatarID = KnownIndex(menu.avatarID, content.avatar.size(), "avatar");
  const int frameID = KnownIndex(menu.frameID, content.avatarFrame.size(), "frame");
  const DateTime serverTime = DateTimeOfTicks(Bounded("serverTime", menu.serverTime, std::int64_t{0}, kLatestTicks));
  const DateTime chestOpened = ParseDateTime(menu.chestTmr);
  const DateTime missionStarted = ParseDateTime(menu.bonusTmr);
  const bool hasSettings = menu.loginInfo.size() >= kShortestSettingsText;
  const SettingData defaults{.language = LocalizationManager::GetSystemLang()};
  const SettingData settings = hasSettings ? ReadSettings(menu.loginInfo, defaults) : defaults;

  const bool newAccount = menu.loginName.empty();
  if (newAccount) {
    StartAfresh(data);
    // The wipe took the identity too. Filed again at once, it is kept in the preferences as well as in device-id from
    // the first run on, and the account tab shows the device as the one logged in with.
    if (!deployment_.useTestAuthIdent) DataManager::data.loggedInData.Use(loginType, curLoginAuthIdent);
  }

  AllPlayerData& player = data.allPlayerData;
  player.authIdent = curLoginAuthIdent;
  player.loginID = menu.loginId;
  player.avatarID = avatarID;
  player.frameID = frameID;
  player.nickName = newAccount ? fmt::format("Player{}", Random::Range(0, kNicknameNumbers)) : menu.loginName;

  data.maxEnergy = EnergyCap("energyCup", menu.energyCup, content);
  data.curEnergy = Bounded("energy", menu.energy, 0);
  data.volumeSlots = volumeSlots;
  data.rewardGalleryReceived =
      Bounded("rewardLevel", menu.rewardLevel, 0, static_cast<int>(content.rewardDatas.size()));
  // Now() adds the seconds since the game started, and must not count those before this login twice.
  data.appStartTime = serverTime - (data.Now() - data.appStartTime);
  data.adsPermission = menu.advPerm;
  data.adsChestOpenDate = chestOpened;
  data.adsMissionStartDate = missionStarted;
  data.rateAppDone = menu.review;
  data.dailyRewardDay = Bounded("everyday", menu.everyday, 0, kDailyRewardChestDay);
  data.dailyRewardReceived = menu.everydayGet;
  for (const auto& [index, achievement] : achievements) data.achivementDatas[index] = achievement;
  data.settingData = settings;
  Screen::Get().targetFrameRate = settings.thirtyFPS ? 30 : 60;

  if (newAccount || !hasSettings) SaveSettings();
}

Routine LoginManager::FinishLoginCor() {
  loggedIn = true;
  EventManager::OnLoggedIn.Raise();
  LocalizationManager::OnLocalizationChanged.Raise();
  if (DataManager::instance->unlockMagic) UnlockMagic(*DataManager::instance);
  LoadBundles();
  co_await NextFrame();
}

void LoginManager::LoadBundles() {
  for (const char* bundle : AssetBundleManager::kBundles) {
    AddBundleRequest(AssetBundleManager::instance->LoadBundleCor(bundle));
  }
}

}  // namespace wk
