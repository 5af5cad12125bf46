/*
 * Fills the player's page from DataManager when it is enabled, and redraws just the portrait and
 * the nickname when OnProfileUpdate is raised. TitleView and AvatarView do the drawing of crests
 * and faces, so other windows can use them too. Disabling the page takes down the profile and
 * title alerts.
 */
#include "online/PlayerProfile.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AlertIconManager.h"
#include "frame/CustomUtilies.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {

void TitleView::Show(const LeagueData& league) const {
  name->text = Localize("Titles", league.leagueName_key);
  icon->sprite = iconGlow->sprite = league.icon;
}

void AvatarView::Show(int avatarID, int frameID) const {
  // Both IDs must exist in the Settings tables, or at throws.
  avatar->sprite = DataManager::setting->avatar.at(avatarID);
  frame->sprite = DataManager::setting->avatarFrame.at(frameID);
}

void PlayerProfile::OnEnable() {
  Listen(EventManager::OnProfileUpdate, &PlayerProfile::UpdatePlayerPersonality);
  SetupWindow();
}

void PlayerProfile::SetupWindow() {
  const Settings& settings = *DataManager::setting;
  UpdatePlayerPersonality();
  ID->text = std::to_string(DataManager::instance->allPlayerData.loginID);
  // The league index can be negative; the first league is shown then.
  title.Show(settings.companyLeagueDatas.at(std::max(0, DataManager::instance->curCompanyLeagueIndex)));
  buildTitle.Show(settings.buildLeagueDatas.at(0));
  scienceTitle.Show(settings.scienceLeagueDatas.at(0));
  for (int season = 0; season < std::ssize(seasonItems); ++season) {
    // Seasons count from 0, so with curSeason at 1 the first two items are visible. The hidden
    // ones are filled in all the same.
    seasonItems[season]->Owner().SetActive(season <= DataManager::data.curSeason);
    ShowSeason(*seasonItems[season], season);
  }
}

void PlayerProfile::ShowSeason(SeasonItem& item, int season) const {
  constexpr int kSeasonLength = 150;
  const int level = DataManager::instance->maxCompletedLevel;
  const bool completed = level >= kSeasonLength;
  item.seasonName->text = fmt::format("{} {}", Localize("BookPanel", "14"), season + 1);
  item.seaconScore->text = fmt::format("{}/{}", level + 1, kSeasonLength);
  item.seaconScore->color = completed ? completedColor : inProgresColor;
  item.seasonProgresObj->SetActive(!completed);
  // Level 75 fills half the bar. The clamp keeps it full past 150 and empty below 0.
  item.seasonProgresBar->fillAmount = Clamp01(static_cast<float>(level) / kSeasonLength);
  item.seasonProgresBar->sprite = completed ? completedSprite : inProgresSprite;
}

void PlayerProfile::UpdatePlayerPersonality() {
  const AllPlayerData& player = DataManager::instance->allPlayerData;
  portrait.Show(player.avatarID, player.frameID);
  nickname->text = player.nickName;
}

// Takes the ID from the label, so SetupWindow must have written it first.
void PlayerProfile::CopyPlayerID_ToClipboard() const { CustomUtilies::CopyToClipboard(ID->text); }

void PlayerProfile::OnDisable() {
  // Without an AlertIconManager there are no alerts to take down.
  if (!AlertIconManager::instance) return;
  AlertIconManager::instance->RemoveProfileAlert();
  AlertIconManager::instance->RemoveTitleAlert();
}

}  // namespace wk
