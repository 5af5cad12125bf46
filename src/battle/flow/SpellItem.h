#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/Records.h"

namespace wk {

class Button;
class CanvasGroup;
class CastlePanel;
class Image;
class Text;

// One spell button: the first tap selects the spell and describes it, the second casts it. While the battle is
// paused, and before it begins, a tap says that spells wait for it.
class SpellItem : public Component {
 public:
  enum class State { spell, spell_no_mana, empty, locked };

  Handle<Text> spellName, cost;
  Handle<Image> icon, frame;
  Handle<Button> button;
  Handle<CanvasGroup> canvasGroup;
  Sprite selectedSprite, lockedFrameSprite, unlockedFrameSprite;
  Handle<Object> spellBack, spellMask, selection;
  Handle<CastlePanel> spellPanel;

  const SpellSetting* setting = nullptr;
  bool selected = false;

  void TapOnSpell();
  void SelectSpell();
  void DeselectSpellItem();
  void CastSpell();
  void UpdateItem(const SpellSetting* spell, bool locked);
  void SetState(State state);

 private:
  void ShowSelected(bool select);
};

}  // namespace wk
