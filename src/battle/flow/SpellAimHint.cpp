/*
 * Copies the state of the running aim to the hint after the frame's updates, so a cast or a
 * dropped aim hides it in the same frame.
 */
#include "battle/flow/SpellAimHint.h"

#include "battle/flow/SpellManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"

namespace wk {
namespace {

const char* HintKey(SpellControlType type) {
  if (type == SpellControlType::point) return "aim_point";
  return type == SpellControlType::line ? "aim_line" : "aim_mob";
}

}  // namespace

void SpellAimHint::LateUpdate() {
  const SpellManager& spells = *SpellManager::instance;
  plate->SetActive(spells.isCast);
  // `curSpellSetting` is null until the first aim, so it is read only past this point.
  if (!spells.isCast) return;
  icon->sprite = spells.curSpellSetting->spellIcon;
  text->text = Localize("Spells", HintKey(spells.curSpellSetting->spellControlType));
}

}  // namespace wk
