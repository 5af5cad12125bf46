#pragma once

#include <vector>

#include "battle/units/StatsItem.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wk {

// What a slot of the loadout and a cell of the list have alike.
class SpellCell : public Component {
 public:
  Handle<Image> icon, frame;
  Handle<Object> selection;
  Handle<Button> button;
  const SpellSetting* setting = nullptr;
  int index = 0;

 protected:
  void Show(const SpellSetting* spell, bool selected);
};

class MenuSpellSlot : public SpellCell {
 public:
  enum class State { spell, spell_selected, empty, locked };

  Handle<Text> spellTitle;
  Sprite normalSprite, emptySprite, lockedSprite;
  Color normalColor, emptyColor;

  void UpdateSlot(const SpellSetting* spell, State state);
  void SelectSlot();
};

class SpellStorageItem : public SpellCell {
 public:
  enum class State { spell, spell_selected, empty };

  Sprite slotEmpty;

  void UpdateSlot(const SpellSetting* spell, State state);
  void SelectSlot();
};

// The mage guild's window, where spells are put into the loadout and taken out of it.
class MagicPanelManager : public Component {
 public:
  static constexpr int kNone = -1;
  static inline Handle<MagicPanelManager> instance;

  Handle<Text> learnedSpellsCountText, totalManaText;
  std::vector<const SpellSetting*> allPlayerSpells;  // those that are listed
  int slotCount = 0;
  std::vector<Handle<MenuSpellSlot>> battleSlots;
  std::vector<Handle<SpellStorageItem>> storageSlots;
  int selectedBattleSlotIndex = kNone;
  int selectedStorageSlotIndex = kNone;

  // `sidepanelHint` stands in for the content while no spell is selected.
  Handle<Object> sidepanelContent, sidepanelHint;
  Handle<Text> sidepanelTitle, elementText, manaCostText, descriptionText, sidepanelButtonText;
  Handle<Image> spellIcon, elementIcon;
  Handle<Object> statsContainer;
  Template statsItemPref;
  std::vector<Handle<StatsItem>> statsItemList;
  Handle<Button> sidepanelButton;

  void SetLearnedSpells();
  void UpdateTopTexts();
  void UpdateBattleSlots();
  void UpdateStorageSlots();
  void UpdateSidePanel();
  MenuSpellSlot* EmptyBattleSpellSlot() const;
  void SelectBattleSlot(MenuSpellSlot& slot);
  void SelectStorageSlot(SpellStorageItem& cell);
  // Puts the selected spell in, or takes it out.
  void PressSidepanelButton();
  void SetSpellInSlot();
  void RemoveSpellFromSlot(MenuSpellSlot& slot);

  void SetupSpellStats(const SpellSetting& spell);
  void AddStat(StatType type, float value);
  void AddElementalStat(Element element, float value);
  void AddModStat(StatType type, float power, float duration);

  void Awake() override { instance = this; }
  void OnEnable() override;

 private:
  void Select(int battleSlot, int storageSlot);
  StatsItem& AddStatsItem();
};

class MageGuildButton : public Component {
 public:
  void OpenMageGuild();
};

}  // namespace wk
