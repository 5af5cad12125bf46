/*
 * Builds the welcome window that asks for consent to ads, to be answered by agreeing or by opening
 * the options.
 */
#include "frame/SingletoneCanvasManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "store/AdsManager.h"

namespace wk {

Node AddUserConcernModal(Node canvas, SingletoneCanvasManager& overlay) {
  const WindowParts window = AddModal(canvas, "UserConcernModal", {"SingletoneModals", "welcome_title"}, 1080);
  window.close.Hidden();
  AddIcon(window.body, "buildings/town-hall", 240);
  AddLabel(window.body, {"SingletoneModals", "welcome_text"}, Style::message);

  const Node buttons = AddRow(window.body, 32);
  AddButton(buttons, {"SingletoneModals", "options"}, Face::secondary)
      .Named("Options")
      .OnClick(overlay, &SingletoneCanvasManager::OpenOptionsFromAdsConsens);
  // The permission is set before the panel closes. The overlay is captured by reference and has to
  // outlive the button; it sits on the canvas that holds this window.
  AddButton(buttons, {"SingletoneModals", "agree"}).Named("Agree").OnClick(overlay, [&overlay] {
    AdsManager::instance->SetAdsPermissions(true);
    overlay.ClosePanel();
  });
  return window.root;
}

}  // namespace wk
