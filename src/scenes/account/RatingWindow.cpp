/*
 * Builds the rating window and a separate page for another player's profile, and hands their
 * widgets to the components that run them. AddRating puts a RatingManager on the window's root,
 * then gives it the tabs, search field, list and own row as handles. List rows come from
 * BuildRatingRow, which shares AddPlayerColumns with the player's own row, so both show the same
 * columns. No rating data is read here; the code only lays out widgets and connects handlers.
 */
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/OtherProfileManager.h"
#include "online/PlaceIcon.h"
#include "online/RatingManager.h"
#include "scenes/account/AccountParts.h"
#include "scenes/menu/MenuWindows.h"

namespace wk {
namespace {

constexpr float kPlaceSize = 84;

// Binds each column to the item as it is added. It leaves placeIcon alone, since only
// BuildRatingRow adds a PlaceIcon.
void AddPlayerColumns(Node strip, RatingItem& item) {
  AddAvatar(strip.Pad({22, 2}), 100, item.portrait);
  item.nickname = AddVerbatim(strip, Style::name).Aligned(Align::left).Grow();
  const auto addColumn = [strip](Sprite icon, float width) {
    // The item keeps the child named Label, not the whole column, so writing a number leaves the
    // icon beside it as it is.
    return AddAmount(strip, icon).Width(width).Aligned(Align::left)["Label"];
  };
  item.order = addColumn("icons/shield", 340);
  item.companyPoints = addColumn("icons/map", 230);
  item.warPoints = addColumn("icons/swords", 200);
}

void BuildRatingRow(Object& object) {
  const Node strip = AddStrip(Node(object).Row()).Grow();
  RatingItem& item = object.Add<RatingItem>();
  Node(object).OnClick(item, &RatingItem::ShowPlayerProfile);

  const Node badge = AddIcon(strip, {}, kPlaceSize);
  PlaceIcon& place = badge.Add<PlaceIcon>();
  place.PlaceText = AddLabel(badge, {}, Style::number).Fill({0, 0, 0, 6});
  place.Place1 = "icons/place-1";
  place.Place2 = "icons/place-2";
  place.Place3 = "icons/place-3";
  place.PlaceTop10 = "icons/place-top";
  place.PlaceOthers = "icons/place-other";
  item.placeIcon = place;
  AddPlayerColumns(strip, item);
}

// The profile has a page of its own in the menu, outside the rating window, so the manager is
// returned for AddRating to link.
OtherProfileManager& AddOtherProfile(const Menu& menu) {
  const Node page = menu.ScrollPage("OtherProfile").Column(18, Align::centre);
  OtherProfileManager& other = page.Add<OtherProfileManager>();
  const Node who = AddRow(page, 40);
  AddAvatar(who, 300, other.portrait);
  const Node words = AddColumn(who, 8, Align::left).Width(480);
  other.nicknameText = AddVerbatim(words, Style::paperTitle).Aligned(Align::left);
  other.ID_Text = AddVerbatim(words, Style::paperLabel).Aligned(Align::left);
  other.order_Text = AddAmount(words, "icons/shield", {}, Style::paperLabel).Aligned(Align::left)["Label"];

  AddDivider(page, "ui/divider-paper");
  const Node campaign = AddTitle(page, {"BookPanel", "campaign"}, other.companyLeague);
  other.companyPointsText = AddAmount(campaign, "icons/map", {}, Style::paperLabel)["Label"];
  const Node war = AddTitle(page, {"BookPanel", "war"}, other.warLeague);
  other.warPointsText = AddAmount(war, "icons/swords", {}, Style::paperLabel)["Label"];
  return other;
}

}  // namespace

void AddRating(const Menu& menu) {
  using Sort = RatingManager::RatingSortType;
  const WindowParts window = menu.Window("Rating", {"MainMenuInterface", "rating"});
  RatingManager& rating = window.root.Add<RatingManager>();

  const Node top = AddRow(window.body, 24);
  const Node tabs = AddTabs(top).Grow();
  // The handlers hold the manager by reference; it sits on the root of the window that contains
  // these tabs.
  rating.companyPointsButton =
      AddPlainTab(tabs, "ByCampaign", {"BookPanel", "campaign"}, "icons/map").OnClick(rating, [&rating] {
        rating.SortRating(Sort::byCompany);
      });
  rating.warPointsButton = AddPlainTab(tabs, "ByWar", {"BookPanel", "war"}, "icons/swords").OnClick(rating, [&rating] {
    rating.SortRating(Sort::byWar);
  });
  rating.selectedImage = "ui/tab-on";
  rating.deselectedImage = "ui/tab-off";
  AddIcon(top, "icons/search", 60);
  rating.searchInput = AddInput(top, {"BookPanel", "search"}, 16).Named("Search").Width(440);
  rating.searchInput->onValueChanged.Add(&rating, &RatingManager::Search);

  rating.ratingItemParent = AddScrollList(window.body, 6).Grow()["Content"];
  // Rows are made from this name and builder, so a change to BuildRatingRow reaches the rivals'
  // rows but not the own row below.
  rating.ratingItemPref = {"Rival", BuildRatingRow};

  const Node own = AddPanel(window.body).Named("OwnRow").Row(16, Align::left);
  AddIcon(own, "icons/crown", kPlaceSize);
  rating.playerRatingItem = own.Add<RatingItem>();
  // playerRatingItem has to be set first, as it is dereferenced here. This row gets no click
  // handler, and a fixed crown in place of the badge.
  AddPlayerColumns(own, *rating.playerRatingItem);
  own.Pad({22, 8, 46, 8});
  AddLabel(window.body, {"BookPanel", "made_up"}, Style::note);

  rating.otherProfileManager = AddOtherProfile(menu);
  menu.OpenWith("RatingButton", "Rating");
}

}  // namespace wk
