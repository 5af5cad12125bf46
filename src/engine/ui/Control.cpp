/*
 * Decides whether a control may answer: a single enabled CanvasGroup that is not interactable, on
 * its object or above, rules it out.
 */
#include "engine/ui/Control.h"

namespace wk {

bool Control::Usable() const {
  for (const Object* object = &Owner(); object; object = object->Parent()) {
    const CanvasGroup* group = object->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->interactable) return false;
  }
  return Live() && interactable;
}

}  // namespace wk
