/*
 * Runs the window in which spells move between the battle slots and the list of spare ones.
 * OnEnable copies the spare spells into allPlayerSpells, and from then on the window edits that
 * copy alongside the real loadout. A click on a cell goes to the manager's instance, and each
 * change of selection ends in Select, which redraws both rows and the side panel from the two
 * selected indices. At most one of these differs from kNone, and it decides whether the side
 * panel's button removes a spell or adds one.
 */
#include "castle/MagicPanelManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/SpellManager.h"
#include "castle/Loadout.h"
#include "frame/AudioManager.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"

namespace wk {

// Remembers the spell as well as drawing it: a null setting is how the selection methods later
// recognise a cell with nothing to pick.
void SpellCell::Show(const SpellSetting* spell, bool selected) {
  setting = spell;
  icon->Owner().SetActive(spell != nullptr);
  if (spell) icon->sprite = spell->spellIcon;
  selection->SetActive(selected);
}

// Treats locked and empty slots alike except for title and frame. Both pass null on to Show, so a
// spell held in a locked slot is neither drawn nor selectable.
void MenuSpellSlot::UpdateSlot(const SpellSetting* spell, State state) {
  const bool filled = state == State::spell || state == State::spell_selected;
  Show(filled ? spell : nullptr, state == State::spell_selected);
  button->SetEnabled(filled);
  spellTitle->color = filled ? normalColor : emptyColor;
  frame->color = filled ? DataManager::setting->elementLight[spell->element] : Color{};
  if (filled) {
    spellTitle->text = Localize("Spells", spell->spellName_key);
    frame->sprite = normalSprite;
  } else {
    spellTitle->text = state == State::empty ? Localize("Magic", "2") : "";
    frame->sprite = state == State::empty ? emptySprite : lockedSprite;
  }
}

void MenuSpellSlot::SelectSlot() {
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
  MagicPanelManager::instance->SelectBattleSlot(*this);
}

// Show has to come first, because the frame is chosen from the setting it stores. The button works
// only for an unselected spell, unlike that of a battle slot, which stays enabled while selected.
void SpellStorageItem::UpdateSlot(const SpellSetting* spell, State state) {
  Show(state == State::empty ? nullptr : spell, state == State::spell_selected);
  frame->sprite = setting ? Sprite(setting->spellFrame) : slotEmpty;
  button->SetEnabled(state == State::spell);
}

void SpellStorageItem::SelectSlot() {
  AudioManager::instance->PlayEffectSound(AudioManager::switchElement);
  MagicPanelManager::instance->SelectStorageSlot(*this);
}

void MagicPanelManager::OnEnable() {
  SetLearnedSpells();
  UpdateTopTexts();
  Select(kNone, kNone);
}

// Taken once per opening. Later moves keep the list in step by hand, so a removed spell sits at
// its end until the window is enabled again and the order of the buildings returns.
void MagicPanelManager::SetLearnedSpells() {
  slotCount = OpenSpellSlots();
  allPlayerSpells = SpareSpells();
}

void MagicPanelManager::UpdateTopTexts() {
  // The slotted spells are learned too; and the pool is the battle's, after research.
  const auto slotted =
      std::ranges::count_if(DataManager::instance->battleSpellList, [](int spell) { return spell >= 0; });
  // With 5 spare and 3 slotted spells out of 12 this ends in "8/12". Moving a spell leaves the sum
  // as it is, so the text needs no update after a move.
  learnedSpellsCountText->text = fmt::format("{}: {}/{}", Localize("Magic", "3"), std::ssize(allPlayerSpells) + slotted,
                                             DataManager::setting->spellSettingsDict.size());
  totalManaText->text = std::to_string(SpellManager::ManaCap());
}

void MagicPanelManager::UpdateBattleSlots() {
  using enum MenuSpellSlot::State;
  for (int index = 0; index < std::ssize(battleSlots); ++index) {
    const SpellSetting* held = SpellInSlot(index);
    const auto filled = index == selectedBattleSlotIndex ? spell_selected : spell;
    // The index is assigned on each redraw, since a click reports the cell and the manager reads
    // its position from there.
    battleSlots[index]->index = index;
    battleSlots[index]->UpdateSlot(held, index >= slotCount ? locked : held ? filled : empty);
  }
}

void MagicPanelManager::UpdateStorageSlots() {
  using enum SpellStorageItem::State;
  for (int index = 0; index < std::ssize(storageSlots); ++index) {
    // Cells beyond the end of the list are shown empty; spells beyond the last cell are not shown.
    const SpellSetting* held = index < std::ssize(allPlayerSpells) ? allPlayerSpells[index] : nullptr;
    storageSlots[index]->index = index;
    storageSlots[index]->UpdateSlot(held, !held ? empty : index == selectedStorageSlotIndex ? spell_selected : spell);
  }
}

MenuSpellSlot* MagicPanelManager::EmptyBattleSpellSlot() const {
  const std::optional<int> slot = FreeSpellSlot();
  return slot ? battleSlots.at(*slot).Get() : nullptr;
}

void MagicPanelManager::SelectBattleSlot(MenuSpellSlot& slot) {
  if (slot.setting) Select(slot.index, kNone);
}

void MagicPanelManager::SelectStorageSlot(SpellStorageItem& cell) {
  if (cell.setting) Select(kNone, cell.index);
}

// Both indices are set before anything is drawn, as all three updates read them. Passing kNone
// twice clears the selection and brings back the hint.
void MagicPanelManager::Select(int battleSlot, int storageSlot) {
  selectedBattleSlotIndex = battleSlot;
  selectedStorageSlotIndex = storageSlot;
  UpdateBattleSlots();
  UpdateStorageSlots();
  UpdateSidePanel();
}

void MagicPanelManager::PressSidepanelButton() {
  // Without a selected battle slot the press means adding, and SetSpellInSlot itself ignores it if
  // no listed spell is selected either.
  if (selectedBattleSlotIndex == kNone) return SetSpellInSlot();
  RemoveSpellFromSlot(*battleSlots[selectedBattleSlotIndex]);
}

void MagicPanelManager::SetSpellInSlot() {
  if (selectedStorageSlotIndex == kNone) return;
  const SpellSetting* spell = allPlayerSpells[selectedStorageSlotIndex];
  const std::optional<int> slot = PutInLoadout(*spell);
  if (!slot) return;
  // Erased only after the loadout has accepted the spell, so a refusal leaves list and selection
  // untouched. The selection then follows the spell into its slot, which turns the button into one
  // for removal.
  std::erase(allPlayerSpells, spell);
  Select(*slot, kNone);
}

void MagicPanelManager::RemoveSpellFromSlot(MenuSpellSlot& slot) {
  if (!slot.setting) return;
  TakeOutOfLoadout(slot.index);
  // The cell still holds the spell here although the loadout's slot is already empty; the redraw
  // in Select clears it, so the spell must be listed before that.
  allPlayerSpells.push_back(slot.setting);
  Select(kNone, kNone);
}

void MagicPanelManager::UpdateSidePanel() {
  const bool slotted = selectedBattleSlotIndex != kNone;
  const bool listed = selectedStorageSlotIndex != kNone;
  sidepanelContent->SetActive(slotted || listed);
  sidepanelHint->SetActive(!slotted && !listed);
  // Taking a spell out is possible at any time, but adding one needs an open, empty slot.
  sidepanelButton->interactable = slotted || (listed && EmptyBattleSpellSlot());
  if (!slotted && !listed) return;

  const Settings& settings = *DataManager::setting;
  // The pointer is not null for a slotted spell, because a battle slot gets selected only when it
  // holds one or has just received one.
  const SpellSetting& spell =
      *(slotted ? SpellInSlot(selectedBattleSlotIndex) : allPlayerSpells[selectedStorageSlotIndex]);
  sidepanelTitle->text = Localize("Spells", spell.spellName_key);
  spellIcon->sprite = spell.spellIcon;
  elementIcon->sprite = settings.elementIcon[spell.element];
  elementText->text = Localize("Elements", settings.elementName_key[spell.element]);
  elementText->color = settings.elementColor[spell.element];
  manaCostText->text = std::to_string(spell.manacost);
  descriptionText->text = Localize("Spells", spell.spellDescription_key);
  sidepanelButtonText->text = Localize("Magic", slotted ? "10" : "9");
  SetupSpellStats(spell);
}

// Builds the rows anew in a fixed order: direct damage, the two distances if positive, the
// elemental row, then the modifiers of the move and finish actions.
void MagicPanelManager::SetupSpellStats(const SpellSetting& spell) {
  using enum SpellAction::SpellActionType;
  statsContainer->DestroyChildren();
  statsItemList.clear();
  for (const SpellAction& action : spell.finishSpellActionList) {
    if (action.spellActionType == once_damage) AddStat(StatType::damage, action.damage);
  }
  if (spell.distance > 0) AddStat(StatType::attack_radius, spell.distance);
  if (spell.areaRadius > 0) AddStat(StatType::aoe_radius, spell.areaRadius);
  AddElementalStat(spell.element, spell.oppositeElementMult);
  for (const auto* actions : {&spell.moveSpellActionList, &spell.finishSpellActionList}) {
    for (const SpellAction& action : *actions) {
      if (action.spellActionType != mod) continue;
      // A positive duration on the spell overrides that of the single action.
      const float duration = spell.finishActionDuration > 0 ? spell.finishActionDuration : action.modDuration;
      AddModStat(ModStat(action.modType), action.modPower, duration);
    }
  }
}

StatsItem& MagicPanelManager::AddStatsItem() {
  return *statsItemList.emplace_back(statsItemPref.Instantiate<StatsItem>(*statsContainer));
}

void MagicPanelManager::AddStat(StatType type, float value) { AddStatsItem().Show(type, FloatText(value)); }

void MagicPanelManager::AddElementalStat(Element element, float value) {
  constexpr int kFirstElementKey = 13;
  StatsItem& row = AddStatsItem();
  row.icon->sprite = DataManager::setting->elementActionIcon[element];
  // The keys follow the order of the enum: an element with value 2 takes key "15".
  row.text->text = Localize("Magic", std::to_string(kFirstElementKey + static_cast<int>(element)));
  row.value->text = fmt::format("{}%", RoundToInt(value * 100));
}

void MagicPanelManager::AddModStat(StatType type, float power, float duration) {
  const bool ticks = type == StatType::tick_damage;
  // For modifiers other than tick damage, power is the factor that remains: 0.7 is shown as "30%".
  // Tick damage prints its power unchanged.
  const std::string strength = ticks ? FloatText(power) : fmt::format("{}%", RoundToInt((1 - power) * 100));
  AddStatsItem().Show(type, fmt::format("{}/{}{}", strength, FloatText(duration), Localize("Magic", "12")), {},
                      TakenNameKey(type));
}

void MageGuildButton::OpenMageGuild() {
  // A negative level means that the guild is not built, so an explanation opens instead of the
  // window.
  if (DataManager::instance->BuildingLevel(kMageGuildIndex) < 0)
    return MenuManager::instance->OpenModal("Mage Guild Info");
  MenuManager::instance->OpenNormalPanel("Magic");
}

}  // namespace wk
