/*
 * Starts the game repeatedly against a folder of served bundles and checks what is downloaded,
 * cached and mounted. Tests change the served or cached files between launches, so each launch has
 * to cope with what the last one left on disk. Failures are read from the login screen and from
 * the bundle manager's public state.
 */
#include "frame/AssetBundleManager.h"

#include "support/OnlineTest.h"

namespace wk {
namespace {

namespace fs = std::filesystem;

class AssetBundleManagerTest : public OnlineTest {
 protected:
  static AssetBundleManager& Bundles() { return *AssetBundleManager::instance; }
  std::vector<fs::path> CachedScenes() const {
    const fs::path cache = folder / "data/bundles/scenes_android";
    // Iterating over a missing folder throws, and the cache folder need not exist after a failed
    // download.
    if (!fs::exists(cache)) return {};
    return {fs::directory_iterator(cache), fs::directory_iterator()};
  }

  const fs::path served = folder / "served/scenes_android";
  const fs::path manifest = folder / "served/scenes_android.manifest";
};

TEST_F(AssetBundleManagerTest, DownloadsOnlyWhatIsNewOrDamaged) {
  Launch();
  EXPECT_EQ(assets.Read("scenes.txt"), "first");

  // The manifests stay, so the next launch can still compare hashes but has to take all three
  // bundles from the cache.
  for (const std::string bundle : AssetBundleManager::kBundles) fs::remove(folder / "served" / (bundle + "_android"));
  Launch();
  EXPECT_EQ(Bundles().bundleDict.size(), 3u);
  EXPECT_TRUE(Bundles().SceneIsReadyToLoad("mission"));

  Publish("scenes", "scenes.txt", "second");
  Launch();
  EXPECT_EQ(assets.Read("scenes.txt"), "second");
  // The new version replaces the old file rather than lying beside it.
  ASSERT_EQ(CachedScenes().size(), 1u);

  // One extra byte damages the cached copy, which the next launch must notice and download again.
  WriteFileAtomically(CachedScenes()[0], *ReadFileIfPresent(served) + "!");
  Launch();
  EXPECT_EQ(ReadFileIfPresent(CachedScenes()[0]), ReadFileIfPresent(served));
  EXPECT_FALSE(Login().Disconnected());
}

TEST_F(AssetBundleManagerTest, AFailedDownloadEndsInTheConnectionErrorAndCachesNothing) {
  // The last mishap serves another bundle's bytes under this name: the download itself succeeds,
  // but the content does not match the manifest.
  const std::function<void()> mishaps[] = {
      [&] { fs::remove(manifest); }, [&] { WriteFileAtomically(manifest, ""); }, [&] { fs::remove(served); },
      [&] { WriteFileAtomically(served, *ReadFileIfPresent(folder / "served/missionmusic_android")); }};
  for (const auto& mishap : mishaps) {
    // Publishing again undoes the previous mishap, so each is tested alone.
    Publish("scenes", "scenes.txt", "first");
    mishap();
    Launch();
    EXPECT_TRUE(Login().Disconnected());
    EXPECT_FALSE(Bundles().bundleDict.contains("scenes"));
    EXPECT_EQ(Bundles().downloadProgress, 1);
    EXPECT_FALSE(Bundles().bundleIsLoading);
    EXPECT_TRUE(CachedScenes().empty());
  }
}

TEST_F(AssetBundleManagerTest, AManifestWithoutAHashLeavesOnlyTheBuiltInScenes) {
  // A manifest that arrives without a usable hash is no connection error; the bundled scenes are
  // merely not ready.
  WriteFileAtomically(manifest, "1\n2\n3\n4\n5\nHash: none\n");
  Launch();
  Bundles().scenesInBuild = {"tutorial"};
  EXPECT_FALSE(Login().Disconnected());
  EXPECT_TRUE(Bundles().SceneIsReadyToLoad("tutorial"));
  EXPECT_FALSE(Bundles().SceneIsReadyToLoad("mission"));
}

TEST_F(AssetBundleManagerTest, PlaysOnWhenTheCacheCannotBeWritten) {
  // A plain file where the cache folder belongs makes every write there fail, yet the downloaded
  // scenes must still be mounted.
  WriteFileAtomically(folder / "data/bundles", "in the way");
  Launch();
  EXPECT_EQ(assets.Read("scenes.txt"), "first");
}

}  // namespace
}  // namespace wk
