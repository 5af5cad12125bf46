/*
 * Opens the rating panel when progress, session and current screen allow it, and handles the two
 * ways out of it. Both close the panel, but accepting also reports to the server and opens the
 * store page.
 */
#include "store/RateApp.h"

#include "battle/flow/GameManager.h"
#include "engine/platform/Platform.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"

namespace wk {

void RateApp::ShowRateApp() const {
  constexpr int kTenthMission = 9;
  DataManager& player = *DataManager::instance;
  // Levels count from 0: a highest completed level of 8 is too early, 9 is enough.
  if (player.rateAppDone || player.rateAppShownInThisSession || player.maxCompletedLevel < kTenthMission) return;
  const bool won = GameManager::instance && GameManager::instance->gameState == GameManager::GameState::win;
  if (!SceneLoader::InMainMenu() && !won) return;
  // Set before the panel opens, so another call in this session stops at the first check.
  player.rateAppShownInThisSession = true;
  SingletoneCanvasManager::instance->OpenPanel("Modal Rate App");
}

void RateApp::OpenAppURL() const {
  LoginManager& login = *LoginManager::instance;
  login.SendWebRequest(login.setRateAppShownLink, GetInfo_small{login.PlayerId()});
  SingletoneCanvasManager::instance->ClosePanel();
  Platform::Get().OpenUrl(url_android);
}

void RateApp::CloseRate() const {
  DataManager::instance->rateAppShownInThisSession = true;
  SingletoneCanvasManager::instance->ClosePanel();
}

void OpenLink::DoOpenLink() const { Platform::Get().OpenUrl(link); }

}  // namespace wk
