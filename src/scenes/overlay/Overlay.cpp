/*
 * Assembles the overlay canvas that holds the global windows. The manager is added first because
 * many of the windows take a reference to it, and the tint comes before the windows so that it
 * lies behind them. The scene must already contain a RateApp and a LocalNotificationManager, which
 * are looked up under it and passed on.
 */
#include "scenes/overlay/Overlay.h"

#include "frame/ScreenFitting.h"
#include "frame/SingletoneCanvasManager.h"
#include "frame/fpsMeter.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "state/config/Deployment.h"
#include "store/LocalNotificationManager.h"
#include "store/RateApp.h"

namespace wk {
namespace {

void AddFrameRate(Object& scene) {
  // The counter has a canvas of its own, so it is not among the overlay's panels.
  const Node canvas = AddCanvas(scene, "FrameRate", CanvasOrder::overlay);
  canvas.Add<fpsMeter>().text = AddLabel(canvas, {}, Style::label).Size(160, 36).At(Align::bottom);
}

}  // namespace

void BuildOverlay(Object& scene, const Deployment& deployment) {
  const Node canvas = AddCanvas(scene, "Overlay", CanvasOrder::overlay);
  SingletoneCanvasManager& overlay = canvas.Add<SingletoneCanvasManager>();
  overlay.tint = AddOverlayTint(canvas, "Tint");

  // Later ones are drawn in front, and a close takes the frontmost, so the lost connection stays last.
  overlay.panels = {
      AddBuildAlert(canvas, overlay),
      AddEnergyBuy(canvas, overlay),
      AddEnergyRestore(canvas, overlay),
      AddEnergyRestored(canvas, overlay),
      AddDownloadModal(canvas, overlay),
      AddResumeMissionModal(canvas),
      AddUserConcernModal(canvas, overlay),
      AddSettingsWindow(canvas, overlay, deployment),
      AddRateAppModal(canvas, *scene.GetInChildren<RateApp>()),
      AddNotificationModal(canvas, *scene.GetInChildren<LocalNotificationManager>()),
      AddExitToMenuModal(canvas),
      AddStartWithoutTowersAlert(canvas),
      AddNoConnectionAlert(canvas),
  };
  // Assigned after the list is complete, so that all thirteen windows are included.
  overlay.panelsToCheckClosed = overlay.panels;
  canvas.Add<ScreenWatcher>();
  if (deployment.isTesterBuild) AddFrameRate(scene);
}

}  // namespace wk
