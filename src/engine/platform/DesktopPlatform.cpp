/*
 * Carries out the requests of Platform through SDL. OpenUrl and ShowError call the base first, so
 * LastUrl and LastError work here as well. A failed copy or link is logged, not thrown.
 */
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>
#include <unistd.h>

#include <memory>

#include "engine/core/Log.h"

namespace wk {
namespace {

// Frees what SDL allocated when it goes out of scope; a null result is left alone.
template <class T>
auto Owned(T* fromSdl) {
  return std::unique_ptr<T, void (*)(void*)>(fromSdl, SDL_free);
}

// A message box does not wrap its text.
std::string Wrapped(std::string text) {
  constexpr std::size_t kLineLength = 70;
  // Each break falls on the first blank at least 70 characters on, so no word is cut, but a line
  // may run longer.
  for (auto blank = text.find(' ', kLineLength); blank != text.npos; blank = text.find(' ', blank + kLineLength)) {
    text[blank] = '\n';
  }
  return text;
}

}  // namespace

DesktopPlatform::DesktopPlatform() {
  const auto locales = Owned(SDL_GetPreferredLocales());
  // Only the most preferred locale is looked at. If its code is not two letters long, the default
  // language stays.
  if (locales && locales->language && SDL_strlen(locales->language) == 2) language = locales->language;
}

std::string DesktopPlatform::Clipboard() const {
  const auto text = Owned(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void DesktopPlatform::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Error("Cannot copy to the clipboard: {}", SDL_GetError());
}

void DesktopPlatform::OpenUrl(const std::string& url) {
  Platform::OpenUrl(url);
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopPlatform::ShowError(const std::string& message) {
  Platform::ShowError(message);
  // Away from a desktop, as under a script, nobody may be there to dismiss the box.
  if (isatty(STDERR_FILENO) || !SDL_getenv("XDG_CURRENT_DESKTOP")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", Wrapped(message).c_str(), nullptr);
}

}  // namespace wk
