/*
 * Polls input each frame and turns a new touch or the escape key into a closing or a signal.
 */
#include "frame/WindowBehaviours.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

namespace wk {

void CloseOnTap::Update() {
  const Touch* touch = Input::Get().FirstTouch();
  // Only the frame in which the touch begins counts, so a held finger does not close again.
  if (!touch || touch->phase != TouchPhase::began) return;
  const Object* top = Ui::Get().TopAt(touch->position);
  const auto holdsTop = [top](const Handle<Object>& ignored) { return ignored && top->IsWithin(*ignored); };
  // A tap that hits no object leaves `top` null and closes as well.
  if (top && std::ranges::any_of(objectToIgnore, holdsTop)) return;
  destroyOnClose ? Owner().Destroy() : Owner().SetActive(false);
}

void OnPressEscape::Update() {
  if (Input::Get().Pressed(Key::escape)) actionOnEscape.Raise();
}

}  // namespace wk
