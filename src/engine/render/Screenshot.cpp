#include "engine/render/Screenshot.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/render/Renderer.h"

namespace wk {

Screenshot Screenshot::Of(const DrawList& list) {
  // Textures live in the renderer that first drew them, so this one stays for the rest of the run.
  if (!Renderer::Running()) new Renderer(Renderer::Headless{});
  return Renderer::Get().Capture(list);
}

Color Screenshot::At(int x, int y) const {
  const std::size_t at = (std::size_t{1} * (height - 1 - y) * width + x) * 3;
  return {pixels.at(at) / 255.f, pixels.at(at + 1) / 255.f, pixels.at(at + 2) / 255.f};
}

void Screenshot::SavePng(const std::filesystem::path& file) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 24,
                                                            width * 3, SDL_PIXELFORMAT_RGB24);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace wk
