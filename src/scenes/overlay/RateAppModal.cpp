/*
 * Builds the window that asks for a rating, with the scene's RateApp handling its buttons.
 */
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"
#include "store/RateApp.h"

namespace wk {

Node AddRateAppModal(Node canvas, RateApp& rate) {
  const WindowParts window = AddModal(canvas, "Modal Rate App", {"SingletoneModals", "rate_title"});
  window.close.OnClick(rate, &RateApp::CloseRate);
  const Node stars = AddRow(window.body, 8);
  for (const float size : {84, 104, 128, 104, 84}) AddIcon(stars, "icons/star", size);
  AddLabel(window.body, {"SingletoneModals", "rate_text"}, Style::message);

  const Node buttons = AddRow(window.body, 32);
  AddButton(buttons, {"SingletoneModals", "rate_close"}, Face::secondary)
      .Named("Later")
      .OnClick(rate, &RateApp::CloseRate);
  // Checked once, while the window is built, so the address has to be set before then. Without
  // one, the row holds just the Later button.
  if (!rate.url_android.empty()) {
    AddButton(buttons, {"SingletoneModals", "rate"}).Named("Rate").OnClick(rate, &RateApp::OpenAppURL);
  }
  return window.root;
}

}  // namespace wk
