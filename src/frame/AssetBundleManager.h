#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace wk {

class Bundle;
struct Deployment;

// Brings in the missions' maps, music and pictures after the login, from the cache in the data folder or else from the
// server, and mounts them for the rest of the run.
class AssetBundleManager : public Component {
 public:
  static constexpr const char* kScenesBundle = "scenes";
  // In the order in which they are loaded.
  static constexpr std::array kBundles = {"missionsprite", "missionmusic", kScenesBundle};

  static inline Handle<AssetBundleManager> instance;

  // Scenes that need no bundle.
  std::vector<std::string> scenesInBuild;

  // Of the bundle that is being loaded; 1 once its load has ended, well or badly.
  float downloadProgress = 0;
  // While one that was not in the cache is being downloaded.
  bool bundleIsLoading = false;
  std::map<std::string, std::shared_ptr<const Bundle>> bundleDict;

  explicit AssetBundleManager(const Deployment& deployment);
  void Awake() override { ClaimPersistent(instance); }

  // For LoginManager's bundle queue, which runs one at a time.
  Routine LoadBundleCor(std::string bundleName);
  // When it is not, this opens the download window.
  bool SceneIsReadyToLoad(const std::string& sceneName) const;

 private:
  Routine Load(std::string bundleName);
  void Mount(const std::string& bundleName, std::shared_ptr<const Bundle> bundle);
  std::string AddressOf(const std::string& file) const;

  std::string bundleDownloadURL_;
  std::string platformAddName_ = "_android";
};

}  // namespace wk
