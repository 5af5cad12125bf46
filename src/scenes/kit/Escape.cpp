#include "scenes/kit/Escape.h"

#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "frame/WindowBehaviours.h"

namespace wk {

Node BindToEscape(Node button) {
  button.Add<OnPressEscape>().actionOnEscape.Add([button] {
    if (!button.Get<Button>().Usable()) return;
    const std::optional<Rect> shown = Ui::Get().VisibleRect(*button);
    if (shown && Ui::Get().ControlAt(shown->Centre()) == &*button) button.Get<Button>().onClick.Raise();
  });
  return button;
}

}  // namespace wk
