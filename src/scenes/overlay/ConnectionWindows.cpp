/*
 * Builds the download progress window and the alert for a lost connection. The first hands its bar
 * and text to a BundleDownloadModal on its root and can be closed through the overlay; the second
 * leaves quitting as its one button.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/BundleDownloadModal.h"
#include "frame/SingletoneCanvasManager.h"
#include "online/NoConnectionPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/overlay/Overlay.h"

namespace wk {

Node AddDownloadModal(Node canvas, SingletoneCanvasManager& overlay) {
  const WindowParts window = AddModal(canvas, "DownloadProgressModal", {"SingletoneModals", "download_title"});
  window.close.OnClick(overlay, &SingletoneCanvasManager::ClosePanel);
  AddIcon(window.body, "items/download", 220);
  AddLabel(window.body, {"SingletoneModals", "download_text"}, Style::message);

  const Node bar = AddBar(window.body, "ui/bar-green").Size(640, 44);
  BundleDownloadModal& modal = window.root.Add<BundleDownloadModal>();
  // The bar's parts are found by name, so these strings have to match the names AddBar gives its
  // children.
  modal.progressBar = bar["Fill"];
  modal.progressText = bar["Label"];
  return window.root;
}

// The blocker goes in at sibling index 0, behind the root's other children; in front of them it
// would cover Quit as well.
Node AddNoConnectionAlert(Node canvas) {
  const WindowParts window = AddModal(canvas, "No Connection Alert", {"SingletoneModals", "no_connection_title"});
  window.close.Hidden();
  // Nothing done after this could be saved, so it keeps all touches to itself, whatever becomes of the shared tint.
  AddScreenCover(window.root, "Blocker").Solid()->SetSiblingIndex(0);
  AddIcon(window.body, "items/no-connection", 220);
  AddLabel(window.body, {"SingletoneModals", "no_connection_text"}, Style::message);
  AddButton(window.body, {"SingletoneModals", "quit"}, Face::fight)
      .Named("Quit")
      .OnClick(window.root.Add<NoConnectionPopup>(), &NoConnectionPopup::PressExit);
  return window.root;
}

}  // namespace wk
