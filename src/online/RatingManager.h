/*
 * Keeps one list of players, the copies derived from it for the two sorts and the search, and a
 * RatingItem for each player drawn. A row reaches the profile window through the manager: it hands
 * over its otherPlayerData and then opens the panel.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "online/PlayerProfile.h"
#include "online/protocol/RatingRecords.h"

namespace wk {

class InputField;
class OtherProfileManager;
class PlaceIcon;

// One row of the rating.
class RatingItem : public Component {
 public:
  Handle<PlaceIcon> placeIcon;
  AvatarView portrait;
  Handle<Text> nickname, companyPoints, warPoints, order;
  // Filled when the profile is asked for, not by Show.
  OtherPlayerProfileData otherPlayerData;

  void Show(const RatingListPlayerData& player) const;
  void ShowPlayerProfile();
  void GenerateOtherPlayerData();
  void OpenPlayerProfileWindow() const;
  Routine GetPlayerRatingDataCor();
};

// The leaderboard. The backend keeps no rating, so each opening makes up the other players.
class RatingManager : public Component {
 public:
  // The order counts: the int overload of SortRating takes 0 for byCompany and 1 for byWar.
  enum class RatingSortType { byCompany, byWar };
  using Players = std::vector<RatingListPlayerData>;

  static inline Handle<RatingManager> instance;

  Handle<Object> ratingItemParent;
  Template ratingItemPref;
  // The player's own row. It stands apart from ratingItems, so redrawing the list does not touch
  // it.
  Handle<RatingItem> playerRatingItem;
  Handle<InputField> searchInput;
  Handle<Image> companyPointsButton, warPointsButton;
  Sprite selectedImage, deselectedImage;
  Handle<OtherProfileManager> otherProfileManager;

  // Remembered so that Search can return to it once its field is empty.
  RatingSortType sortType = RatingSortType::byCompany;
  // The first is the source and the others are copies of it, sorted or filtered.
  Players ratingListPlayerDatas, ratingDataByCompany, ratingDataByWar, ratingDataBySearch;
  RatingListPlayerData playerRatingData;
  // Emptied and rebuilt by SetupWindow, in the order shown.
  std::vector<Handle<RatingItem>> ratingItems;

  void GenerateRatingData();
  void SetupRatingLists();
  void SetupPlayer() const { playerRatingItem->Show(playerRatingData); }
  void SetupWindow(const Players& data);
  void SortRating(RatingSortType typeOfSort);
  void SortRating(int typeOfSort) { SortRating(static_cast<RatingSortType>(typeOfSort)); }
  void Search();

  // For a backend that does keep one. Nothing starts these, and `ratingLink` is empty.
  std::string ratingLink;
  Routine GetRatingData();
  Routine GetPlayerRatingData();

  void Awake() override { instance = this; }
  void OnEnable() override;
};

}  // namespace wk
