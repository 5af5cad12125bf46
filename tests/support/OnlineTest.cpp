/*
 * Runs the account's managers against a backend inside the test process, on a clock that the test
 * moves. One stored server time feeds the backend and, with the frames' real time added, the
 * device's wall clock.
 */
#include "support/OnlineTest.h"

#include "bake/BundlePlan.h"
#include "castle/EnergyManager.h"
#include "castle/ScienceMultipliers.h"
#include "castle/UpgradeTimers.h"
#include "engine/core/Time.h"
#include "frame/AssetBundleManager.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"

namespace wk {

OnlineTest::OnlineTest() {
  Time::SetWallClock(
      [this] { return std::chrono::duration<double>(serverTime.load().time_since_epoch()).count() + Time::RealNow(); });
  // Frames wait for open requests first, so a test's frame count does not hang on how fast answers
  // come.
  world.onFrameStart.Add([this] { http.WaitUntilIdle(); });
  for (const std::string bundle : AssetBundleManager::kBundles) Publish(bundle, bundle + ".txt", "first");
  deployment.serverLink_prod = backend.Address();
}

// The clock's function captures this fixture, so it must not outlive it.
OnlineTest::~OnlineTest() { Time::SetWallClock({}); }

void OnlineTest::Publish(const std::string& bundle, const std::string& file, const std::string& text) {
  MakePrivateFolder(folder / "served");
  WriteFileAtomically(folder / file, text);
  WriteBundle(folder / "served" / (bundle + "_android"), folder.Path(), {file});
}

void OnlineTest::Launch() {
  // The old managers must hear of the quit while they still exist.
  world.NotifyQuit();
  world.Clear();
  scene.AddChild("Managers", [this](Object& managers) {
    managers.Add<DataManager>(settings, deployment);
    managers.Add<ResourceManager>();
    managers.Add<TimerManager>();
    managers.Add<EnergyManager>();
    managers.Add<UpgradeTimers>();
    managers.Add<ScienceMultipliers>();
    managers.Add<AssetBundleManager>(deployment);
    managers.Add<LoginManager>(deployment);
  });
  Settle();
}

void OnlineTest::Settle() {
  // A busy frame sets the count back to zero, since an answer can lead to another request.
  for (int quietFrames = 0; quietFrames < 3; quietFrames = http.Busy() ? 0 : quietFrames + 1) Frames(1);
}

}  // namespace wk
