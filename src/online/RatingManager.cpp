/*
 * Makes up a list of random players at each opening, sorts one copy by company points and one by
 * war points, and draws the chosen copy as rows. The order matters: generate, sort, show the
 * player's own row, then draw. A row gets its place from its position in the list being drawn. The
 * routines that fetch from `ratingLink` replace the made-up records and then go through the same
 * sorting and drawing steps.
 */
#include "online/RatingManager.h"

#include <algorithm>
#include <boost/algorithm/string/predicate.hpp>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/http/Http.h"
#include "engine/records/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/MenuManager.h"
#include "online/OtherProfileManager.h"
#include "online/PlaceIcon.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr int kMadeUpPlayers = 15;

// Serves for IDs and order names as well as for nicknames.
std::string RandomName() {
  static constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name(8, ' ');
  for (char& character : name) character = Random::Looks().Pick(kCharacters);
  return name;
}

int RandomPoints() { return Random::Looks().Range(0, 10000); }

// Relies on Range leaving out its upper bound, since size() itself is no valid index. The list
// must not be empty.
int RandomIndex(const auto& list) { return Random::Looks().Range(0, static_cast<int>(list.size())); }

// Highest first. The list is taken by value, so the caller's keeps its order; players with equal
// points stay in the order they came in. `points` names the field to compare.
RatingManager::Players SortedBy(RatingManager::Players players, int RatingListPlayerData::*points) {
  std::ranges::stable_sort(players, std::greater(), points);
  return players;
}

// Outside the request queue, so that a missing rating does not end the run. The answer stays empty on failure.
Routine Fetch(std::string* answer) {
  // `answer` points to a local of the routine that awaits this one, which stays alive until this
  // ends. Holding the request keeps it alive between frames.
  const std::shared_ptr<const HttpRequest> request = Http::Get().Post(RatingManager::instance->ratingLink, "{}");
  while (!request->done) co_await NextFrame();
  // Leaves before `answer` is written, which is how the callers learn of the failure.
  if (!request->error.empty()) co_return Log::Info("Error: {}", request->error);
  Log::Info("Status Code: {}", request->status);
  // An empty body reaches the callers as an empty answer, so they treat it like an error.
  if (request->body.empty()) Log::Error("Error, empty result");
  *answer = request->body;
}

}  // namespace

void RatingItem::Show(const RatingListPlayerData& player) const {
  portrait.Show(player.avatarID, player.frameID);
  nickname->text = player.nickName;
  companyPoints->text = std::to_string(player.companyPoints);
  warPoints->text = std::to_string(player.warPoints);
  order->text = player.orderName;
}

void RatingItem::ShowPlayerProfile() {
  GenerateOtherPlayerData();
  OpenPlayerProfileWindow();
}

void RatingItem::GenerateOtherPlayerData() {
  // The avatar, the frame and the league statuses are not named here and keep their defaults.
  otherPlayerData = {.nickName = RandomName(),
                     .id = RandomName(),
                     .orderName = RandomName(),
                     .companyPoints = RandomPoints(),
                     .warPoints = RandomPoints()};
}

void RatingItem::OpenPlayerProfileWindow() const {
  // The data goes in before the window opens, because OtherProfileManager draws it in OnEnable.
  RatingManager::instance->otherProfileManager->data = otherPlayerData;
  MenuManager::instance->OpenScrollPanel("OtherProfile");
}

Routine RatingItem::GetPlayerRatingDataCor() {
  std::string answer;
  co_await Fetch(&answer);
  if (answer.empty()) co_return;
  otherPlayerData = ReadJson<OtherPlayerProfileData>(answer);
  OpenPlayerProfileWindow();
}

void RatingManager::OnEnable() {
  // The full list is about to be drawn, so no search text may remain from the last time.
  searchInput->text.clear();
  GenerateRatingData();
  SetupRatingLists();
  SetupPlayer();
  SortRating(RatingSortType::byCompany);
}

void RatingManager::GenerateRatingData() {
  // Fixes the length; the loop then overwrites every record, whatever an earlier opening left
  // there.
  ratingListPlayerDatas.resize(kMadeUpPlayers);
  for (RatingListPlayerData& other : ratingListPlayerDatas) {
    other = {.nickName = RandomName(),
             .avatarID = RandomIndex(DataManager::setting->avatar),
             .frameID = RandomIndex(DataManager::setting->avatarFrame),
             .companyPoints = RandomPoints(),
             .warPoints = RandomPoints(),
             .orderName = RandomName()};
  }
  const DataManager& data = *DataManager::instance;
  // A snapshot of the player's own standing. It goes to a separate row and is not part of the list
  // that gets sorted.
  playerRatingData = {.nickName = data.allPlayerData.nickName,
                      .avatarID = data.allPlayerData.avatarID,
                      .frameID = data.allPlayerData.frameID,
                      .companyPoints = data.companyPoints,
                      .warPoints = data.warPoints,
                      .orderName = data.allPlayerData.orderName};
}

void RatingManager::SetupRatingLists() {
  // Both are copies, so this has to run again whenever ratingListPlayerDatas changes.
  ratingDataByCompany = SortedBy(ratingListPlayerDatas, &RatingListPlayerData::companyPoints);
  ratingDataByWar = SortedBy(ratingListPlayerDatas, &RatingListPlayerData::warPoints);
}

void RatingManager::SortRating(RatingSortType typeOfSort) {
  sortType = typeOfSort;
  const bool byWar = sortType == RatingSortType::byWar;
  // The int overload casts without a check, so a value that is neither sort can arrive here;
  // nothing is redrawn then.
  if (!byWar && sortType != RatingSortType::byCompany) return;
  SetupWindow(byWar ? ratingDataByWar : ratingDataByCompany);
  companyPointsButton->sprite = byWar ? deselectedImage : selectedImage;
  warPointsButton->sprite = byWar ? selectedImage : deselectedImage;
}

void RatingManager::SetupWindow(const Players& data) {
  ratingItemParent->DestroyChildren();
  ratingItems.clear();
  for (const RatingListPlayerData& player : data) {
    const RatingItem& row = *ratingItems.emplace_back(ratingItemPref.Instantiate<RatingItem>(*ratingItemParent));
    // The row is already in the list, so the size is its place counted from 1. PlaceIcon draws in
    // its Start, so the place must be set before that runs.
    row.placeIcon->place = static_cast<int>(ratingItems.size());
    row.Show(player);
  }
}

void RatingManager::Search() {
  // An emptied field brings back the list of the current sort.
  if (searchInput->text.empty()) return SortRating(sortType);
  ratingDataBySearch = ratingListPlayerDatas;
  // Filters a copy, which leaves the full list intact for the next search. Case is ignored and the
  // text may stand anywhere in the nickname: "AB" finds "x9ab2c7d".
  std::erase_if(ratingDataBySearch,
                [this](const auto& it) { return !boost::icontains(it.nickName, searchInput->text); });
  SetupWindow(ratingDataBySearch);
}

Routine RatingManager::GetRatingData() {
  std::string answer;
  co_await Fetch(&answer);
  // After a failed fetch the present list stays on the screen.
  if (answer.empty()) co_return;
  ratingListPlayerDatas = ReadJson<Players>(answer);
  SetupRatingLists();
  SortRating(RatingSortType::byCompany);
}

Routine RatingManager::GetPlayerRatingData() {
  std::string answer;
  co_await Fetch(&answer);
  if (answer.empty()) co_return;
  playerRatingData = ReadJson<RatingListPlayerData>(answer);
  SetupPlayer();
  // Keeps the current sort, whereas GetRatingData goes back to company points.
  SortRating(sortType);
}

}  // namespace wk
