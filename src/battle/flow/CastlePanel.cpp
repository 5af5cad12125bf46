/*
 * Fills the castle page from Castle and SpellManager when it is enabled and again when the
 * language changes. Health follows an event; the mana bar listens to none here and is redrawn by
 * SetupPanel or by a call to UpdateManaBar.
 */
#include "battle/flow/CastlePanel.h"

#include <fmt/format.h>

#include "battle/flow/SpellItem.h"
#include "battle/flow/SpellManager.h"
#include "battle/units/Castle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "tutorial/TutorialActionElement.h"

namespace wk {
namespace {

// The cast avoids whole-number division, which would give 0 for 30 of 120 instead of 0.25. A whole
// of 0 gives an empty bar.
float Share(int part, int whole) { return whole > 0 ? Clamp01(static_cast<float>(part) / whole) : 0; }

}  // namespace

void CastlePanel::OnEnable() {
  Listen(EventManager::OnChangeCastleHealth, &CastlePanel::UpdateHealthBar);
  Listen(LocalizationManager::OnLocalizationChanged, &CastlePanel::SetupPanel);
  UpdateHealthBar();
  DeselectAllSpells();
  SetupPanel();
}

void CastlePanel::SetupPanel() {
  constexpr int kTutorialSlot = 2;
  const auto& spells = SpellManager::instance->spellList;
  const int usable = SpellManager::UsableSlots();
  for (int slot = 0; slot < std::ssize(spellItems); ++slot) {
    SpellItem& item = *spellItems[slot];
    const bool locked = slot >= usable;
    item.spellPanel = this;
    // With no usable slot the buttons are all hidden, and noMagicTextObj shows instead.
    item.Owner().SetActive(usable > 0);
    // With 2 usable slots, 1 spell and 4 items, the first gets the spell, the second is open but
    // empty, and the last two are locked.
    item.UpdateItem(!locked && slot < std::ssize(spells) ? spells[slot] : nullptr, locked);
    if (slot == kTutorialSlot && !locked && slot < std::ssize(spells)) {
      TutorialActionElement::Attach(item.Owner(), ActionObjectType::button_canvas, "spell_1");
    }
  }
  noMagicTextObj->SetActive(usable == 0);
  UpdateManaBar();
}

void CastlePanel::UpdateHealthBar() {
  const Castle& castle = *Castle::instance;
  healthText->text = fmt::format("{}/{}", castle.curHealth, castle.maxHealth);
  healthBar->fillAmount = Share(castle.curHealth, castle.maxHealth);
}

void CastlePanel::UpdateManaBar() {
  const int mana = SpellManager::instance->curMana;
  manaText->text = fmt::format("{} / {}", mana, SpellManager::ManaCap());
  manaBar->fillAmount = Share(mana, SpellManager::ManaCap());
}

void CastlePanel::DeselectAllSpells() {
  for (const Handle<SpellItem>& item : spellItems) item->DeselectSpellItem();
}

}  // namespace wk
