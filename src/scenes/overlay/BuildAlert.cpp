/*
 * Builds a modal whose message starts blank and is handed to the overlay as buildAlertText, with a
 * button that leads to the CityHall window.
 */
#include "frame/SingletoneCanvasManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"

namespace wk {

Node AddBuildAlert(Node canvas, SingletoneCanvasManager& overlay) {
  const WindowParts window = AddModal(canvas, "Build Alert", {"SingletoneModals", "build_title"});
  window.close.OnClick(overlay, &SingletoneCanvasManager::ClosePanel);
  AddIcon(window.body, "buildings/scaffolding", 220);
  overlay.buildAlertText = AddLabel(window.body, {}, Style::message).Named("Needs");
  // The handler captures nothing and looks the manager up when pressed.
  AddButton(window.body, {"SingletoneModals", "to_city_hall"}, Face::confirm, "icons/hammer")
      .Named("ToCityHall")
      .Width(440)
      .OnClick([] { SingletoneCanvasManager::instance->GoToWindow("CityHall"); });
  return window.root;
}

}  // namespace wk
