#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace wk {

class Image;
class SpellItem;
class Text;

// The castle's page of the side panel: its health, the battle's mana and the spell buttons.
class CastlePanel : public Component {
 public:
  static inline Handle<CastlePanel> instance;

  std::vector<Handle<SpellItem>> spellItems;
  Handle<Text> healthText;
  Handle<Image> healthBar, manaBar;
  Handle<Text> manaText;
  Handle<Object> noMagicTextObj;

  void SetupPanel();
  void UpdateHealthBar();
  void UpdateManaBar();
  void DeselectAllSpells();

  void Awake() override { instance = this; }
  void OnEnable() override;
};

}  // namespace wk
