/*
 * Builds the popups that open beside the field, and the template of the hint that shows an amount
 * of a resource in the world. The popups share one unseen backdrop, whose click closes them, and
 * each is registered in the PopupManager's list by AddPopup. The hint is a pooled world object,
 * drawn by sprite and text renderers and not by the UI kit.
 */
#include "battle/flow/ResourceHint.h"
#include "battle/units/BattleLayers.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextRenderer.h"
#include "frame/LocalizationManager.h"
#include "frame/PoolManager.h"
#include "scenes/MobDescription.h"
#include "scenes/battle/HudParts.h"

namespace wk {
namespace {

void BuildResourceHint(Object& object) {
  // The hint scales itself for contents that are measured in pixels.
  Object& body = object.AddChild("Body");
  // The scale sits on this child because the animator on the root drives the root's own scale and
  // would overwrite it.
  body.localScale = Vec2(kArtPixelsPerUnit);
  Object& icon = body.AddChild("Icon");
  icon.localPosition = {-0.3f, 0};
  icon.localScale = Vec2(0.5f);

  ResourceHint& hint = object.Add<ResourceHint>();
  hint.icon = icon.Add<SpriteRenderer>();
  hint.text = body.AddChild("Amount").Add<TextRenderer>();
  hint.icon->sortingLayer = hint.text->sortingLayer = SortingLayer::hints;
  hint.text->style = Style::label.text;
  hint.text->style.align = Align::left;
  hint.text->color = Palette::main;
  object.Add<Animator>("hud/resource-hint").scaledTime = true;
  // This is the hint's whole life, so a longer "hud/resource-hint" clip needs a longer time here.
  object.Add<PoolObject>().timeToPool = 1.2f;
}

}  // namespace

Template ResourceHintTemplate() { return {"ResourceHint", BuildResourceHint}; }

// Each popup starts hidden and joins the manager's list in the order of the calls.
Node AddPopup(const Hud& hud, std::string name, float width) {
  const Node popup = AddBoard(hud.popupLayer).Named(std::move(name)).Width(width).At(Align::right, {-10, 20}).Hidden();
  popup.Add<Animator>("hud/popup");
  hud.popups.popup.push_back(popup);
  return popup;
}

void BuildPopups(const Hud& hud) {
  // Unseen, so that the field and a tower's range stay in view beside a popup.
  const Node back = AddBox(hud.popupLayer, "PopupBack").Fill().Hidden();
  // The backdrop is made before any popup and so lies beneath them: a click on a popup does not
  // fall through to it, while one beside the popup closes it.
  hud.popups.back = back.OnClick(hud.popups, &PopupManager::ClosePopup);
  // A popup writes its texts as it opens.
  LocalizationManager::OnLocalizationChanged.Add(&hud.popups, &PopupManager::ClosePopup);

  hud.popups.mobDescription = AddMobDescription(AddPopup(hud, "MobDescriptionPopup", 680));

  const Node unique = AddPopup(hud, "UniqueBuildingPopup");
  hud.popups.uniqueBuilding = unique;
  hud.popups.uniqueBuildingText = AddLabel(unique).Aligned(Align::left);
}

}  // namespace wk
