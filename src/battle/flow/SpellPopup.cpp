/*
 * Fills the popup from the spell setting it was given and hands the cast to its spell item, so
 * both must be set before it is filled or used.
 */
#include "battle/flow/SpellPopup.h"

#include "battle/flow/PopupManager.h"
#include "battle/flow/SpellItem.h"
#include "battle/flow/SpellManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"

namespace wk {

void SpellPopup::OnEnable() {
  // The texts are looked up only when the popup is filled, so a change of language has to fill it
  // again.
  Listen(LocalizationManager::OnLocalizationChanged, [this] { UpdateIfShown(); });
}

void SpellPopup::UpdatePopup() {
  spellName->text = Localize("Spells", setting->spellName_key);
  spellDescription->text = Localize("Spells", setting->spellDescription_key);
  cost->text = std::to_string(SpellManager::Cost(*setting));
  icon->sprite = setting->spellIcon;
}

void SpellPopup::UseSpell() {
  spellItem->CastSpell();
  PopupManager::instance->ClosePopup();
}

}  // namespace wk
