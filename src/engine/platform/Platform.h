#pragma once

#include <string>

#include "engine/core/Service.h"

namespace wk {

// What the game asks of the system around it. This base keeps everything to itself, which suits runs without a
// window; the desktop's version passes it on.
class Platform : public Service<Platform> {
 public:
  Platform() = default;
  virtual ~Platform() = default;

  // A two-letter code.
  std::string language = "en";
  std::string appVersion;

  virtual std::string Clipboard() const { return clipboard_; }
  virtual void SetClipboard(const std::string& text) { clipboard_ = text; }

  virtual void OpenUrl(const std::string& url) { lastUrl_ = url; }
  const std::string& LastUrl() const { return lastUrl_; }

  // For what goes wrong below the game's own windows. It may hold the game up until the player has read it.
  virtual void ShowError(const std::string& message) { lastError_ = message; }
  const std::string& LastError() const { return lastError_; }

 private:
  std::string clipboard_;
  std::string lastUrl_;
  std::string lastError_;
};

}  // namespace wk
