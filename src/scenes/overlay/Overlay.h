#pragma once

#include "scenes/kit/Node.h"

namespace wk {

class LocalNotificationManager;
class RateApp;
class SingletoneCanvasManager;
struct Deployment;

// The canvas above every scene, with all the global windows.
void BuildOverlay(Object& scene, const Deployment& deployment);

// Each adds one hidden window, named as the overlay opens it, and returns its root.
Node AddBuildAlert(Node canvas, SingletoneCanvasManager& overlay);
Node AddEnergyBuy(Node canvas, SingletoneCanvasManager& overlay);
Node AddEnergyRestore(Node canvas, SingletoneCanvasManager& overlay);
Node AddEnergyRestored(Node canvas, SingletoneCanvasManager& overlay);
Node AddDownloadModal(Node canvas, SingletoneCanvasManager& overlay);
Node AddExitToMenuModal(Node canvas);
Node AddStartWithoutTowersAlert(Node canvas);
Node AddNoConnectionAlert(Node canvas);
Node AddNotificationModal(Node canvas, LocalNotificationManager& notices);
Node AddRateAppModal(Node canvas, RateApp& rate);
Node AddResumeMissionModal(Node canvas);
Node AddSettingsWindow(Node canvas, SingletoneCanvasManager& overlay, const Deployment& deployment);
Node AddUserConcernModal(Node canvas, SingletoneCanvasManager& overlay);

}  // namespace wk
