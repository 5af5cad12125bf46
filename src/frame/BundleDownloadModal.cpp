/*
 * Copies AssetBundleManager's progress into the bar and the label at every update: 0.426 fills
 * 42.6% of the bar and reads "43%".
 */
#include "frame/BundleDownloadModal.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AssetBundleManager.h"

namespace wk {

void BundleDownloadModal::Update() {
  const float progress = AssetBundleManager::instance->downloadProgress;
  progressBar->fillAmount = progress;
  progressText->text = fmt::format("{}%", RoundToInt(progress * 100));
}

}  // namespace wk
