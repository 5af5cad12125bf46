/*
 * Lays out the round buttons of the map view and the castle view, all of them hidden, and keeps
 * the badges that have an alert in MainMenuLinks. AddMenuButtons then claims only the two that
 * switch between the views; the rest stay hidden until something else claims them. It has to run
 * before the windows are built, because Menu::Opener looks the buttons up by name.
 */
#include "scenes/menu/MenuParts.h"

namespace wk {
namespace {

// A round "Face" over its name on a plate. It stays hidden until a window claims it with Menu::Opener.
Node AddMenuButton(Node parent, std::string name, const char* textKey, Sprite icon, float size = 120) {
  // With the default size of 120 the box is 156 by 150 and the icon 72. The face takes the upper
  // 120 and the plate the lower 46, so the plate covers the bottom 16 of the face, and does so at
  // any size.
  const Node button = AddBox(parent, std::move(name)).Size(size + 36, size + 30).Clickable().Hidden();
  const Node face = AddImage(button, "ui/button-round-wood").Named("Face").Size(size).At(Align::top);
  AddIcon(face, icon, size * 0.6f).At(Align::centre, {0, 3});
  const Node plate = AddImage(button, "ui/plate-gold").Along(Align::bottom, 46);
  AddLabel(plate, {"MainMenuInterface", textKey}, Style::label).FontSize(25).Fill({10, 4});
  // Every button gets a badge, also those without an alert link, so code that claims one can count
  // on finding it.
  AddBadge(button, "!").CentredAt(Align::top_right, {-32, -18}).Hidden();
  return button;
}

void AddMapButtons(const Menu& menu) {
  MainMenuLinks& links = menu.links;
  const Node left = AddColumn(menu.mapView).Named("LeftButtons").At(Align::top_left, {14, -176});
  // Indexing finds the child by name and works while the button is hidden, so the links are
  // complete before any window is built.
  links.castleAlert = AddMenuButton(left, "CastleButton", "castle", "icons/castle")["Badge"];
  // Kept in a variable because two of its parts are needed: the badge for the alert, and the icon,
  // for which the manager gets one sprite for open quests and one for completed ones.
  const Node quests = AddMenuButton(left, "QuestsButton", "quests", "icons/quests");
  links.questAlert = quests["Badge"];
  menu.manager.dailyQuestIcon = quests["Icon"];
  menu.manager.dailyQuest_notCompleted = "icons/quests";
  menu.manager.dailyQuest_completed = "icons/check";
  links.shopAlert = AddMenuButton(left, "ShopButton", "shop", "icons/shop")["Badge"];
  links.mailAlert = AddMenuButton(left, "MailButton", "mail", "icons/mail")["Badge"];
  links.settingAlert = AddMenuButton(left, "SettingsButton", "settings", "icons/settings")["Badge"];

  // These give way to the mission card.
  const Node right = AddColumn(menu.mapView).Named("RightButtons").At(Align::top_right, {-14, -128});
  AddMenuButton(right, "DailyRewardButton", "daily_reward", "icons/gift");
  AddMenuButton(right, "AchievementsButton", "achievements", "icons/trophy");
  links.ratingAlert = AddMenuButton(right, "RatingButton", "rating", "icons/rating")["Badge"];
  AddMenuButton(right, "WarButton", "war", "icons/flag");
}

void AddCastleButtons(const Menu& menu) {
  // Larger than on the map: the box becomes 176 by 170 and the icon 84.
  constexpr float kSize = 140;
  MainMenuLinks& links = menu.links;
  AddMenuButton(menu.castleView, "MapButton", "map", "icons/map", kSize).At(Align::bottom_left, {20, 16});
  // The row is anchored at the right and the map button at the left, so the two groups keep to
  // their corners at any window width.
  const Node row = AddRow(menu.castleView, 14).Named("CastleButtons").At(Align::bottom_right, {-24, 16});
  links.inventoryAlert = AddMenuButton(row, "StorageButton", "storage", "icons/storage", kSize)["Badge"];
  AddMenuButton(row, "BestiaryButton", "bestiary", "icons/bestiary", kSize);
  AddMenuButton(row, "ArsenalButton", "arsenal", "icons/arsenal", kSize);
  AddMenuButton(row, "MagicButton", "magic", "icons/magic", kSize);
  links.academyAlert_1 = AddMenuButton(row, "AcademyButton", "academy", "icons/academy", kSize)["Badge"];
  links.cityHallAlert = AddMenuButton(row, "CityHallButton", "city_hall", "icons/hammer", kSize)["Badge"];
}

}  // namespace

void AddMenuButtons(const Menu& menu) {
  AddMapButtons(menu);
  AddCastleButtons(menu);
  // These two need no window, so they are claimed here. The manager is looked up when the button
  // is pressed, and the flag says whether the castle is to show.
  menu.Opener("CastleButton").OnClick([] { MenuManager::instance->ShowCastle(true); });
  menu.Opener("MapButton").OnClick([] { MenuManager::instance->ShowCastle(false); });
}

}  // namespace wk
