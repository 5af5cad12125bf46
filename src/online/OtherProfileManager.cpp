/*
 * Copies `data` into the window's texts and images each time it is enabled, so `data` must be
 * filled in before that.
 */
#include "online/OtherProfileManager.h"

#include "engine/ui/Text.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {

void OtherProfileManager::UpdatePanel() const {
  portrait.Show(data.avatarID, data.frameID);
  nicknameText->text = data.nickName;
  ID_Text->text = "id: " + data.id;
  order_Text->text = data.orderName;
  // The status IDs are keys into the league tables; at throws for one that is not there.
  companyLeague.Show(DataManager::setting->companyLeagueDatas.at(data.companyStatusID));
  companyPointsText->text = std::to_string(data.companyPoints);
  warLeague.Show(DataManager::setting->warLeagueDatas.at(data.warStatusID));
  warPointsText->text = std::to_string(data.warPoints);
}

}  // namespace wk
