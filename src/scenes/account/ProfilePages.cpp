/*
 * Builds the profile's two pages in the book and the two modals that they open. The left page
 * shows who the player is, with buttons to change the picture and the name; the right one shows
 * three titles and a season. A PlayerProfile on the root of the pages gets the labels and images
 * to fill. Each modal has a component of its own, and the pages open it by name through the
 * MenuManager.
 */
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/AvatarSelectManager.h"
#include "online/SetPlayerName.h"
#include "scenes/account/AccountParts.h"
#include "scenes/menu/MenuWindows.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// Each name is used both to build its modal and to open it, so the two uses can't drift apart.
constexpr const char* kNicknameModal = "Modal Nickname Change";
constexpr const char* kAvatarModal = "Modal Avatar";
constexpr int kLongestNickname = 16;

void AddNicknameModal(const Menu& menu) {
  const WindowParts modal = menu.Modal(kNicknameModal, {"BookPanel", "name_title"});
  SetPlayerName& naming = modal.root.Add<SetPlayerName>();
  AddIcon(modal.body, "icons/edit", 110);
  naming.topText = AddLabel(modal.body, {}, Style::message).Named("Prompt");
  naming.inputField = AddInput(modal.body, {}, kLongestNickname).Width(560);
  AddLabel(modal.body, {"BookPanel", "name_rule"}, Style::note);
  // Submitting the field and pressing Confirm lead to the same handler, so a name is treated alike
  // either way.
  naming.inputField->onSubmit.Add(&naming, &SetPlayerName::SetupPlayerName);
  AddButton(modal.body, {"BookPanel", "name_confirm"})
      .Named("Confirm")
      .OnClick(naming, &SetPlayerName::SetupPlayerName);
}

void AddAvatarModal(const Menu& menu) {
  const WindowParts modal = menu.Modal(kAvatarModal, {"BookPanel", "avatar_title"}, 980);
  AvatarSelectManager& picker = modal.root.Add<AvatarSelectManager>();
  const Node grid = AddBox(modal.body).Grid({190, 190}, 18, 4);
  // The faces are read while the menu is being built, so DataManager::setting has to be in place
  // before that.
  for (const SpriteName& face : DataManager::setting->avatar) {
    // The number of items so far is the index of the next one: the first face gets 0, the second
    // 1. This matches the face's place in the settings as long as each pass adds exactly one item
    // at its end.
    const int index = static_cast<int>(picker.items.size());
    const Node choice = AddPortrait(grid, face, 190).Named("Avatar " + std::to_string(index));
    AvatarItem& item = choice.Add<AvatarItem>();
    item.avatarIndex = index;
    item.button = choice.OnClick(item, &AvatarItem::SelectAvatar);
    item.button->greysOut = false;
    item.selected = AddIcon(choice, "icons/check", 76).At(Align::bottom_right);
    picker.items.emplace_back(item);
  }
  // This button only closes the modal; the choice is made by the click on a portrait, through
  // SelectAvatar.
  AddButton(modal.body, {"BookPanel", "name_confirm"}).Named("Ok").OnClick(menu.manager, &MenuManager::CloseModal);
}

void AddSeason(Node page, PlayerProfile& profile) {
  const Node well = AddPaperWell(page).Column(4);
  SeasonItem& season = well.Add<SeasonItem>();
  const Node words = AddRow(well);
  season.seasonName = AddLabel(words, {}, Style::paperHeading);
  season.seasonProgresObj = AddLabel(words, {"BookPanel", "under_way"}, Style::paperLabel);
  // Takes up the spare width, so that the score stands at the far end of the row.
  AddSpring(words);
  season.seaconScore = AddLabel(words, {}, Style::paperLabel);
  // The item gets the bar's "Fill" child and not the whole bar, since that is the part that shows
  // progress.
  season.seasonProgresBar = AddBar(well)["Fill"];
  profile.seasonItems.emplace_back(season);
}

void AddIdentity(Node page, PlayerProfile& profile, MenuManager& menu) {
  AddLabel(page, {"BookPanel", "profile"}, Style::paperTitle);
  AddDivider(page, "ui/divider-paper");
  // The capture refers to the manager itself and not to the parameter, so it stays valid after
  // this function returns, for as long as the manager lives.
  const Node portrait = AddAvatar(page, 350, profile.portrait).OnClick(menu, [&menu] { menu.OpenModal(kAvatarModal); });
  AddIcon(portrait, "icons/edit", 72).At(Align::bottom_right, {-10, 10});

  const Node name = AddPaperWell(page).Row(12);
  // The nickname is text that a player typed, so it gets a label without markup; the player's
  // number below has an ordinary one.
  profile.nickname = AddVerbatim(name, Style::paperHeading).Named("Nickname").FontSize(42).Grow();
  AddRoundButton(name, "icons/edit", Face::secondary, 80).Named("Rename").OnClick(menu, [&menu] {
    menu.OpenModal(kNicknameModal);
  });
  const Node number = AddPaperWell(page).Row(12);
  AddLabel(number, {"Setting", "player_number"}, Style::paperLabel);
  profile.ID = AddLabel(number, {}, Style::paperLabel).Aligned(Align::right).Grow();
  AddRoundButton(number, "icons/copy", Face::secondary, 80).OnClick(profile, &PlayerProfile::CopyPlayerID_ToClipboard);
}

}  // namespace

void AddProfile(const Menu& menu) {
  const PageParts pages = menu.BookPages("ProfilePersonal");
  PlayerProfile& profile = pages.root.Add<PlayerProfile>();
  profile.inProgresSprite = "ui/bar-blue";
  profile.completedSprite = "ui/bar-gold";
  profile.inProgresColor = Palette::onPaper;
  profile.completedColor = Palette::paperHeading;
  AddIdentity(pages.left, profile, menu.manager);

  AddLabel(pages.right, {"BookPanel", "titles"}, Style::paperTitle);
  AddDivider(pages.right, "ui/divider-paper");
  const Node league = AddTitle(pages.right, {"BookPanel", "campaign"}, profile.title).Named("CampaignTitle");
  // Of the three titles only this one can be clicked, which is why it alone gets an info icon.
  league.OnClick([] { MenuManager::instance->OpenScrollPanel("Leagues"); });
  AddIcon(league, "icons/info", 48).At(Align::right, {-20, 0});
  // The badge starts hidden and is handed to the menu's links, so that code outside this page can
  // show it.
  menu.links.titleAlert = AddBadge(league, "!").Hidden();
  AddTitle(pages.right, {"BookPanel", "building"}, profile.buildTitle);
  AddTitle(pages.right, {"BookPanel", "science"}, profile.scienceTitle);
  // Called once, so the profile's list of seasons gets a single entry.
  AddSeason(pages.right, profile);

  AddNicknameModal(menu);
  AddAvatarModal(menu);
  menu.Opener("ProfileButton").OnClick([] { MenuManager::instance->OpenBookPanel("ProfilePersonal"); });
}

}  // namespace wk
