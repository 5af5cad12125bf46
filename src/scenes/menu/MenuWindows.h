#pragma once

#include "scenes/menu/Menu.h"

// The main menu's windows. Each function adds one, with its modals, and gives life to the button that opens it.
namespace wk {

void AddMenuWindows(const Menu& menu);

// The castle.
void AddCityHall(const Menu& menu);
void AddAcademy(const Menu& menu);
void AddStorage(const Menu& menu);
void AddMageGuild(const Menu& menu);
void AddArsenal(const Menu& menu);
void AddBestiary(const Menu& menu);

// The campaign and its rewards.
void AddRewardPanel(const Menu& menu);
void AddChests(const Menu& menu);
void AddQuests(const Menu& menu);
void AddDailyReward(const Menu& menu);
void AddAchievements(const Menu& menu);
void AddRewardGallery(const Menu& menu);
void AddLeagues(const Menu& menu);

// The account.
void AddProfile(const Menu& menu);
void AddRating(const Menu& menu);
void AddMail(const Menu& menu);
void AddDeleteAccountModal(const Menu& menu);

// The shop.
void AddShop(const Menu& menu);

void AddStartResourcesModal(const Menu& menu);

// For any notice.
void AddInfoModal(const Menu& menu);

}  // namespace wk
