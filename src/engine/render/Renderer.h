#pragma once

#include <memory>
#include <string>

#include "engine/core/Service.h"
#include "engine/render/GraphicsError.h"
#include "engine/render/Screenshot.h"

struct SDL_Window;

namespace wk {

class DrawList;
namespace gl {
struct Target;
}

// Turns draw lists into pixels with OpenGL. Textures hand their pixels over to it, so a run has only ever one.
class Renderer : public Service<Renderer> {
 public:
  struct Headless {};

  // Both throw GraphicsError.
  Renderer(const std::string& windowTitle, int width, int height);
  explicit Renderer(Headless);
  ~Renderer();

  SDL_Window* NativeWindow() const;

  void Present(const DrawList& list);
  Screenshot Capture(const DrawList& list);

 private:
  struct Device;

  void Open(const char* title, int width, int height, unsigned flags);
  void WarmUp(Vec2 size);
  void Draw(const DrawList& list, unsigned framebuffer);
  void DrawBatch(const DrawList& list, std::size_t index, const gl::Target& target);
  static void Upload(const DrawList& list);

  std::unique_ptr<Device> device_;
};

}  // namespace wk
