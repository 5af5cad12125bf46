/*
 * Grants the card of the backend's day once and draws the window of all the cards. The series is
 * kept as a JSON list of positions in the configured pool and turned into bundles whenever it is
 * asked for, so a claim and the window read the same stored draw. Claim is static and also works
 * with no window, while an open one is redrawn by it. Opening the window settles the series first,
 * then fills the cards, then marks their states.
 */
#include "campaign/DailyRewardManager.h"

#include <numeric>

#include "campaign/ChestRewardGenerator.h"
#include "campaign/DayManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

const std::vector<Resource>& Pool() { return DataManager::setting->possibleRewardList; }

// Positions in the pool; none when what is stored cannot be used.
std::vector<int> StoredSeria() {
  try {
    const auto seria = ReadJson<std::vector<int>>(Preferences::Get().Text(DailyRewardManager::saveKey));
    // The pool comes from the settings and may have shrunk since the series was stored: with 4
    // bundles left, a stored 4 is refused, since only 0 to 3 can be looked up.
    const bool fits = std::ranges::all_of(seria, [](int index) { return index >= 0 && index < std::ssize(Pool()); });
    if (fits && seria.size() == DailyRewardManager::kBundleDays) return seria;
  } catch (const RecordError& error) {
    Log::Error("The stored daily rewards cannot be read: {}", error.what());
  }
  // An empty list stands for no usable series; GetRewardSeria draws anew on seeing it.
  return {};
}

std::vector<RewardData> CardCells(const Resource& bundle) {
  using enum ResourceType;
  std::vector<RewardData> cells;
  for (const ResourceType type : {coin, drawing, talant_medal, energy_potion}) {
    if (bundle.Amount(type) > 0) cells.push_back({type, 0, RoundToInt(bundle.Amount(type))});
  }
  return cells;
}

}  // namespace

bool DailyRewardManager::Claim() {
  DataManager& data = *DataManager::instance;
  if (data.dailyRewardReceived) return false;
  // Days count from 0, so 0 to 4 pick a bundle and 5, one past the last bundle, is the chest.
  if (data.dailyRewardDay == kBundleDays) {
    ChestRewardGenerator::instance->GetChestReward(
        DataManager::setting->chestSetting.at(ChestRewardGenerator::kPremiumChest));
  } else {
    GiveRewardManager::instance->GiveReward({GetRewardSeria().at(data.dailyRewardDay)});
  }
  // Set before UpdatePanel below, which reads it to show the card as taken. It also makes a second
  // call the same day return false at the top.
  data.dailyRewardReceived = true;
  LoginManager& login = *LoginManager::instance;
  login.SendWebRequest(login.setDailyRewardReceivedLink, GetInfo_small{login.PlayerId()});
  if (instance) instance->UpdatePanel();
  AnalyticsManager::instance->SendEvent("Get_daily_reward", "day_of_daily_reward", data.dailyRewardDay + 1);
  return true;
}

// Shuffles by drawing positions without putting them back, so no bundle repeats until the whole
// pool has been used.
void DailyRewardManager::GenerateNewRewardSeria() {
  std::vector<int> remaining(Pool().size()), shuffled;
  std::iota(remaining.begin(), remaining.end(), 0);
  while (!remaining.empty()) {
    const auto drawn = remaining.begin() + Random::Range(0, static_cast<int>(remaining.size()));
    shuffled.push_back(*drawn);
    remaining.erase(drawn);
  }
  std::vector<int> seria;
  // The remainder wraps round a pool smaller than the series: positions shuffled to 2, 0, 1 give
  // 2, 0, 1, 2, 0.
  for (std::size_t day = 0; day < kBundleDays; ++day) seria.push_back(shuffled.at(day % shuffled.size()));
  Preferences::Get().SetText(saveKey, WriteJson(seria));
  Log::Info("Daily reward seria created");
}

std::vector<Resource> DailyRewardManager::GetRewardSeria() {
  if (!Preferences::Get().Has(saveKey) || StoredSeria().empty()) GenerateNewRewardSeria();
  std::vector<Resource> bundles;
  // Read again after a possible draw, so what is returned is what was stored.
  for (const int index : StoredSeria()) bundles.push_back(Pool()[index]);
  Log::Info("Daily reward seria loaded {}", Preferences::Get().Text(saveKey));
  return bundles;
}

void DailyRewardManager::ClearSeria() {
  Preferences::Get().Delete(saveKey);
  Log::Info("Seria cleared!");
}

void DailyRewardManager::GiveDailyReward() {
  getRewardPanel->SetActive(false);
  Claim();
}

void DailyRewardManager::OnDisable() {
  // Not when it goes down with its scene.
  if (!Owner().ActiveSelf()) TutorialManager::instance->ShowTutorialPack(TutorialPackType::start_mission_1);
}

void DailyRewardManager::OnEnable() {
  const DataManager& data = *DataManager::instance;
  // Until the first card is taken, every opening draws another series. This must precede
  // CreatePanel, which shows the stored one.
  if (data.dailyRewardDay == 0 && !data.dailyRewardReceived) GenerateNewRewardSeria();
  CreatePanel();
  UpdatePanel();
  UpdateTimerText();
  Listen(EventManager::OnTimerTick, &DailyRewardManager::UpdateTimerText);
}

// At every opening, since the series may have been drawn anew: a card must show what it grants.
void DailyRewardManager::CreatePanel() {
  const std::vector<Resource> curRewardSeria = GetRewardSeria();
  for (int day = 0; day <= kBundleDays; ++day) {
    RewardGalleryItem& card = *dayCardList.at(day);
    card.level->text = Localize("DailyReward", "4", {{"<num>", day + 1}});
    // The last card has no bundle in the series; only its label is set here, and UpdatePanel picks
    // its picture.
    if (day < kBundleDays) card.ShowRewards(CardCells(curRewardSeria[day]), rewardItemPref);
  }
}

void DailyRewardManager::UpdatePanel() {
  const DataManager& data = *DataManager::instance;
  getRewardPanel->SetActive(!data.dailyRewardReceived);
  for (int day = 0; day <= kBundleDays; ++day) {
    const bool today = day == data.dailyRewardDay;
    // On day 2 with its card untaken, cards 0 and 1 are taken, 2 can be claimed and 3 to 5 wait;
    // claiming turns only card 2 to taken.
    const bool taken = today ? data.dailyRewardReceived : day < data.dailyRewardDay;
    RewardGalleryItem& card = *dayCardList.at(day);
    card.ShowState(today, today && !taken, taken);
    if (day == kBundleDays)
      card.itemList.at(0)->icon->sprite = taken ? openEmptyChest : today ? openFullChest : closedChest;
  }
}

void DailyRewardManager::UpdateTimerText() { timerText->text = DayManager::instance->CountdownText(); }

void DailyRewardButton::OpenDailyReward() { MenuManager::instance->OpenNormalPanel("DailyReward"); }

}  // namespace wk
