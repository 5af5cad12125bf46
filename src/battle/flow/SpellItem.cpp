/*
 * Carries a spell button from its first tap to the cast and draws its state. UpdateItem gives it a
 * spell or none and picks the state, and SetState dresses the button. A tap goes through
 * TapOnSpell, which selects the spell and opens its popup, or, if it is already selected, has
 * SpellManager start the aim.
 */
#include "battle/flow/SpellItem.h"

#include "battle/flow/CastlePanel.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/PopupManager.h"
#include "battle/flow/SpellManager.h"
#include "battle/flow/SpellPopup.h"
#include "battle/flow/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

constexpr float kFaint = 0.25f;

}  // namespace

void SpellItem::TapOnSpell() {
  if (!setting) return;
  if (GameManager::instance->gameState == GameManager::GameState::pause) {
    return UIManager::instance->ShowNotice(setting->spellIcon, Localize("Hud", "spell_wait"));
  }
  // BuyCast does not look at the mana itself, so this check is what keeps it from falling below
  // zero.
  if (!GameManager::instance->IsPlaying() || !SpellManager::instance->CanAfford(*setting)) return;
  if (selected) {
    CastSpell();
  } else {
    SelectSpell();
  }
}

void SpellItem::SelectSpell() {
  if (!setting) return;
  spellPanel->DeselectAllSpells();
  ShowSelected(true);
  // The popup is given its spell and item before it is shown.
  SpellPopup::instance->setting = setting;
  SpellPopup::instance->spellItem = this;
  PopupManager::instance->ShowPopup(PopupManager::PopupType::spell);
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
}

void SpellItem::DeselectSpellItem() {
  if (setting) ShowSelected(false);
}

// Needs a spell, since the unselected icon comes from `setting`; callers check for it.
void SpellItem::ShowSelected(bool select) {
  selected = select;
  icon->sprite = select ? selectedSprite : Sprite(setting->spellIcon);
  selection->SetActive(select);
}

void SpellItem::CastSpell() {
  // While another aim is running nothing is bought, and the item stays selected with its popup
  // open.
  if (!setting || !SpellManager::instance->BuyCast(*setting)) return;
  spellPanel->SetupPanel();
  PopupManager::instance->ClosePopup();
  spellPanel->DeselectAllSpells();
  AudioManager::instance->PlayEffectSound(AudioManager::tap);
  if (UIManager::instance->sidePanelOpen) UIManager::instance->SwitchShowSidePanel();
}

// `locked` matters only without a spell: a slot that holds one shows it either way.
void SpellItem::UpdateItem(const SpellSetting* spell, bool locked) {
  setting = spell;
  if (setting) {
    SetState(SpellManager::instance->CanAfford(*setting) ? State::spell : State::spell_no_mana);
  } else {
    SetState(locked ? State::locked : State::empty);
  }
}

void SpellItem::SetState(State state) {
  const bool holdsSpell = state == State::spell || state == State::spell_no_mana;
  spellName->text = holdsSpell ? Localize("Spells", setting->spellName_key) : "";
  frame->sprite = state == State::locked ? lockedFrameSprite : unlockedFrameSprite;
  // A spell that costs too much is shown faint and cannot be pressed.
  button->interactable = state == State::spell;
  canvasGroup->alpha = state == State::spell_no_mana ? kFaint : 1;
  spellBack->SetActive(state != State::locked);
  spellMask->SetActive(holdsSpell);
  if (state == State::empty) frame->color = Color{}.WithAlpha(kFaint);
  // Empty and locked slots have no setting, so they must leave before the lines that read it.
  if (!holdsSpell) return;

  frame->color = DataManager::setting->elementLight[setting->element].WithAlpha(kFaint);
  cost->text = std::to_string(SpellManager::Cost(*setting));
  ShowSelected(selected);
}

}  // namespace wk
