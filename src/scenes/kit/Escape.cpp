/*
 * Connects a button to the Escape key, with its own click as the default action.
 */
#include "scenes/kit/Escape.h"

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "frame/WindowBehaviours.h"

namespace wk {

Node BindToEscape(Node button) {
  return BindToEscape(button, [button] { button.Get<Button>().onClick.Raise(); });
}

Node BindToEscape(Node button, std::function<void()> press) {
  button.Add<OnPressEscape>().actionOnEscape.Add([button, press = std::move(press)] {
    // Checked anew at every press, so a button that is disabled for now ignores Escape.
    if (!button.Get<Button>().Usable()) return;
    const std::optional<Rect> shown = Ui::Get().VisibleRect(*button);
    // Escape counts only if a touch at the middle of the button's visible part would reach it. A
    // button that is out of view, or lies under another window, does nothing.
    if (shown && Ui::Get().ControlAt(shown->Centre()) == &*button) press();
  });
  return button;
}

}  // namespace wk
