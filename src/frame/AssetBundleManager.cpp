/*
 * Brings a bundle in by two requests: first its manifest, whose hash names the wanted content,
 * then the bundle itself, which is fetched only when the cache holds nothing under that hash.
 * LoadBundleCor wraps Load, so an error thrown on the way ends in a log line and ConnectionError,
 * not in the caller. Cached and downloaded bundles both end in Mount, which fills bundleDict, and
 * SceneIsReadyToLoad looks there for the scenes bundle.
 */
#include "frame/AssetBundleManager.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "engine/storage/DataFolder.h"
#include "frame/SingletoneCanvasManager.h"
#include "online/LoginManager.h"
#include "state/config/Deployment.h"

namespace wk {

AssetBundleManager::AssetBundleManager(const Deployment& deployment) : bundleDownloadURL_(deployment.bundlesLink) {
  if (deployment.loadTestBundle) {
    bundleDownloadURL_ += "Test/";
    platformAddName_ += "_test1";
  }
}

std::string AssetBundleManager::AddressOf(const std::string& file) const {
  // A link that begins with a slash is a path on the login server: "/bundles/" and
  // "scenes_android" give serverLink + "/bundles/scenes_android".
  const bool onTheBackend = bundleDownloadURL_.starts_with('/');
  return (onTheBackend ? LoginManager::instance->serverLink : "") + bundleDownloadURL_ + file;
}

Routine AssetBundleManager::LoadBundleCor(std::string bundleName) {
  downloadProgress = 0;
  try {
    co_await Load(bundleName);
  } catch (const std::runtime_error& error) {
    Log::Error("Failed to load bundle '{}{}', error: {}", bundleName, platformAddName_, error.what());
    LoginManager::instance->ConnectionError();
  }
  // Reached after a caught error and after Load's early returns too, so bundleIsLoading cannot
  // stay true once a load is over.
  downloadProgress = 1;
  bundleIsLoading = false;
}

Routine AssetBundleManager::Load(std::string bundleName) {
  const std::string file = bundleName + platformAddName_;
  const auto manifest = Http::Get().Fetch(AddressOf(file + ".manifest"));
  while (!manifest->done) co_await NextFrame();
  if (!manifest->error.empty() || manifest->body.empty()) {
    Log::Error("Failed to load bundle '{}' manifest", file);
    LoginManager::instance->ConnectionError();
    co_return;
  }
  const std::optional<std::string> hash = ManifestHash(manifest->body);
  if (!hash) {
    Log::Error("Server asset bundle '{}' hash is not valid", file);
    co_return;
  }

  const BundleCache cache(DataFolder::Get().Path() / "bundles");
  if (const std::shared_ptr<const Bundle> cached = cache.Find(file, *hash)) {
    Log::Info("Asset bundle '{}' is cached yet, start load from cache", file);
    Mount(bundleName, cached);
    Log::Info("Asset bundle '{}' loaded from cache", file);
    co_return;
  }

  Log::Info("Asset bundle '{}' is not cached yet, start loading", file);
  bundleIsLoading = true;
  const auto download = Http::Get().Fetch(AddressOf(file));
  while (!download->done) {
    downloadProgress = download->progress;
    co_await NextFrame();
  }
  // Thrown before cache.Add, so the body of a failed download is neither cached nor mounted.
  if (!download->error.empty()) throw std::runtime_error(download->error);
  Mount(bundleName, cache.Add(file, *hash, download->body));
  Log::Info("Asset bundle '{}' loaded", file);
}

void AssetBundleManager::Mount(const std::string& bundleName, std::shared_ptr<const Bundle> bundle) {
  // The dictionary goes by the bare name, "scenes", while Assets gets the platform's name,
  // "scenes_android".
  bundleDict[bundleName] = bundle;
  Assets::Get().Mount(bundleName + platformAddName_, std::move(bundle));
}

bool AssetBundleManager::SceneIsReadyToLoad(const std::string& sceneName) const {
  // The scenes bundle answers for every scene name; the name is not looked up inside it.
  if (std::ranges::count(scenesInBuild, sceneName) > 0 || bundleDict.contains(kScenesBundle)) return true;
  if (const auto overlay = SingletoneCanvasManager::instance) overlay->ShowDownloadAssetBundle();
  return false;
}

}  // namespace wk
