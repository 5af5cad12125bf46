#pragma once

#include "battle/units/BattlePopup.h"
#include "state/config/Records.h"

namespace wk {

class Image;
class SpellItem;
class Text;

// Describes the selected spell and offers to cast it.
class SpellPopup : public BattlePopup {
 public:
  static inline Handle<SpellPopup> instance;

  Handle<Text> spellName, spellDescription, cost;
  Handle<Image> icon;
  const SpellSetting* setting = nullptr;
  Handle<SpellItem> spellItem;

  void UpdatePopup() override;
  void UseSpell();

  void Awake() override { instance = this; }
  void OnEnable() override;
};

}  // namespace wk
