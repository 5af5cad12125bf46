/*
 * Connects objects of a scene with the tutorial's steps by name. A step raises OnShowTutorStep
 * with an action name, and the markers that bear it write their object into the TutorialManager
 * field for their type, where the step then looks for its target.
 */
#include "tutorial/TutorialActionElement.h"

#include "battle/units/BuildManager.h"
#include "battle/units/Castle.h"
#include "battle/units/TileObject.h"
#include "battle/units/Tower.h"
#include "engine/ui/Box.h"
#include "frame/EventManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {

void TutorialActionElement::Attach(Object& object, ActionObjectType type, const std::string& actionName) {
  for (const auto& component : object.Components()) {
    auto* marker = dynamic_cast<TutorialActionElement*>(component.get());
    // Detach leaves a disabled marker behind, which is woken here instead of adding a second one.
    // A marker with another name does not count, so one object can serve several names.
    if (marker && marker->actionName == actionName) return marker->SetEnabled(true);
  }
  object.Add<TutorialActionElement>(type, actionName);
}

void TutorialActionElement::Detach(Object& object) {
  if (auto* marker = object.Get<TutorialActionElement>()) marker->SetEnabled(false);
}

void TutorialActionElement::OnEnable() {
  Listen(EventManager::OnShowTutorStep, &TutorialActionElement::SendObjectToTutorial);
}

void TutorialActionElement::SendObjectToTutorial(const std::string& actionObjectName) {
  // Every listening marker hears every name. Where several share one, the last to answer is the
  // target.
  if (actionObjectName != actionName) return;
  TutorialManager& tutorial = *TutorialManager::instance;
  tutorial.spokenOf = spokenOf;
  switch (type) {
    case ActionObjectType::button_world:
    case ActionObjectType::button_canvas:
    case ActionObjectType::button_next_step: tutorial.buttonRect = Box::Of(Owner()); break;
    case ActionObjectType::tower: tutorial.tower = Owner().Require<Tower>(); break;
    case ActionObjectType::castle: tutorial.castle = Owner().Require<Castle>(); break;
    case ActionObjectType::tower_slot: {
      // A tile that is built on is no longer a slot, and leaves the step to its namesakes.
      TileObject& tile = Owner().Require<TileObject>();
      if (!BuildManager::instance->TowerOn(tile)) tutorial.buildingSlot = tile;
      break;
    }
    case ActionObjectType::story: break;
  }
}

}  // namespace wk
