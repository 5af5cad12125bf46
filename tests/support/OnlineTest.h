#pragma once

#include <atomic>
#include <optional>

#include "backend/Backend.h"
#include "engine/assets/Assets.h"
#include "engine/http/Http.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "online/LoginManager.h"
#include "state/DataManager.h"
#include "support/SmallSettings.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace wk {

// The account's managers without any screen, against the real backend on a clock of the test's own.
class OnlineTest : public WorldTest {
 protected:
  OnlineTest();
  ~OnlineTest() override;

  // Starts the managers, ending any earlier run first, and plays until all traffic has ended. They talk to the embedded
  // backend unless `deployment` names another.
  void Launch();
  // Runs frames until nothing has been sent for a few of them.
  void Settle();
  // Moves the backend's clock, and so the device's, as if the game had been closed or suspended for so long. The
  // device's wall clock is the backend's plus the frames' real time.
  void Skip(std::chrono::seconds span) { serverTime = serverTime.load() + span; }
  // Puts a bundle on the backend that holds one file.
  void Publish(const std::string& bundle, const std::string& file, const std::string& text);

  static DataManager& Player() { return *DataManager::instance; }
  static LoginManager& Login() { return *LoginManager::instance; }

  // Change these two before Launch.
  Settings settings = SmallSettings();
  Deployment deployment;

  TemporaryFolder folder;
  DataFolder dataFolder{folder / "data"};
  Preferences preferences;
  Platform platform;
  Screen screen;
  Assets assets;
  std::atomic<std::chrono::system_clock::time_point> serverTime{ParseDateTime("2031-05-14T10:00:00")};
  Backend backend{settings, {folder / "accounts.db", folder / "served", [this] { return serverTime.load(); }}};
  Http http;
};

}  // namespace wk
