/*
 * Stores the chosen face in the player's data, redraws the items from it, then saves the profile
 * and tells listeners. The index is stored first, since the later steps read it from there.
 */
#include "online/AvatarSelectManager.h"

#include "engine/ui/Button.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"

namespace wk {

void AvatarItem::SelectAvatar() const {
  DataManager::instance->allPlayerData.avatarID = avatarIndex;
  AvatarSelectManager::instance->UpdateItems();
  LoginManager::instance->SaveSettings();
  EventManager::OnProfileUpdate.Raise();
}

void AvatarItem::UpdateItem() const {
  const bool chosen = DataManager::instance->allPlayerData.avatarID == avatarIndex;
  button->interactable = !chosen;
  selected->SetActive(chosen);
}

void AvatarSelectManager::UpdateItems() const {
  for (const Handle<AvatarItem>& item : items) item->UpdateItem();
}

}  // namespace wk
