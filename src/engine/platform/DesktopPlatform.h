#pragma once

#include "engine/platform/Platform.h"

namespace wk {

// The real system: its language, its clipboard and its browser. The clipboard needs an open Window.
class DesktopPlatform : public Platform {
 public:
  DesktopPlatform();

  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  // A message box, for a player who started the game from a desktop and has no terminal to read the log in.
  void ShowError(const std::string& message) override;
};

}  // namespace wk
