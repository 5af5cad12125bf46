#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>

#include <memory>

#include "engine/core/Log.h"

namespace wk {
namespace {

template <class T>
auto Owned(T* fromSdl) {
  return std::unique_ptr<T, void (*)(void*)>(fromSdl, SDL_free);
}

}  // namespace

DesktopPlatform::DesktopPlatform() {
  const auto locales = Owned(SDL_GetPreferredLocales());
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

}  // namespace wk
