#pragma once

#include "engine/core/Component.h"

namespace wk {

class Image;
class Text;

// The "DownloadProgressModal" window: how far the bundle that is being loaded has come.
class BundleDownloadModal : public Component {
 public:
  Handle<Image> progressBar;
  Handle<Text> progressText;

  void Update() override;
};

}  // namespace wk
