#include "scenes/menu/MenuWindows.h"

namespace wk {

// Within each kind, later windows are drawn in front.
void AddMenuWindows(const Menu& menu) {
  // The castle.
  AddCityHall(menu);
  AddAcademy(menu);
  AddStorage(menu);
  AddMageGuild(menu);
  AddArsenal(menu);
  AddBestiary(menu);

  // The campaign and its rewards.
  AddRewardPanel(menu);
  AddChests(menu);
  AddQuests(menu);
  AddDailyReward(menu);
  AddAchievements(menu);
  AddRewardGallery(menu);
  AddLeagues(menu);

  // The account.
  AddProfile(menu);
  AddRating(menu);
  AddMail(menu);
  AddDeleteAccountModal(menu);
  menu.Opener("SettingsButton").OnClick(menu.manager, &MenuManager::OpenSettings);

  // The shop.
  AddShop(menu);

  AddStartResourcesModal(menu);
  AddInfoModal(menu);
}

}  // namespace wk
