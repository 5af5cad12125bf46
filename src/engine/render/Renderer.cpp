/*
 * Uploads what a DrawList needs, then draws its batches in order, to the window for Present or to
 * a texture that Capture reads back. Open makes the window, the context, the programs and one
 * vertex layout, whose buffers stay bound, so Upload and DrawBatch need not bind them. At a blur
 * batch, a small blurred copy of the picture so far is made first, and the batch then draws from
 * that copy.
 */
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Gl.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"

namespace wk {
namespace {

// The blur works on a copy at most this tall, which makes it cheap and equally wide on every screen.
constexpr int kBlurHeight = 200;

struct PaintProgram {
  void Make(const char* pixelSource) {
    name = gl::MakeProgram(gl::kPlaceVertex, pixelSource);
    screenSize = gl::GetUniformLocation(name, "screenSize");
    saturation = gl::GetUniformLocation(name, "saturation");
  }

  GLuint name = 0;
  GLint screenSize = -1, saturation = -1;
};

// SDL's latest error text goes in brackets, so no other SDL call should come between the failure
// and this.
[[noreturn]] void Fail(std::string_view problem) {
  throw GraphicsError(fmt::format("{} ({})", problem, SDL_GetError()));
}

void Scissor(const Rect& clip) {
  const int left = RoundToInt(clip.min.x), bottom = RoundToInt(clip.min.y);
  gl::Scissor(left, bottom, std::max(0, RoundToInt(clip.max.x) - left), std::max(0, RoundToInt(clip.max.y) - bottom));
}

}  // namespace

struct Renderer::Device {
  // This also runs when a Renderer constructor throws, so either handle may still be null.
  ~Device() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Leaves a small, blurred copy of `frame` bound as the texture, and some framebuffer of its own bound too.
  void BindBlurred(const gl::Target& frame) {
    // The scissor test would cut the blits, and blending would mix the smears with what their
    // targets held before.
    gl::Disable(GL_SCISSOR_TEST);
    gl::Disable(GL_BLEND);
    // This copies the names and the size, not the pixels.
    gl::Target small = frame;
    // `underBlur` is the first half already; starting after it keeps every half at one size.
    for (gl::Target& half : std::span(halves).subspan(&frame == &underBlur ? 1 : 0)) {
      // Rounding up keeps a side from reaching 0. From a frame 1080 high the heights run 540, 270,
      // 135, and 135 ends the loop. From `underBlur`, itself 540 high, the first step gives 270.
      half.Resize((small.width + 1) / 2, (small.height + 1) / 2);
      gl::BindFramebuffer(GL_READ_FRAMEBUFFER, small.framebuffer);
      gl::BindFramebuffer(GL_DRAW_FRAMEBUFFER, half.framebuffer);
      gl::BlitFramebuffer(0, 0, small.width, small.height, 0, 0, half.width, half.height, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
      small = half;
      // The test comes after the blit, so at least one halving takes place and `small` is no
      // longer `frame`, which the second smear would otherwise overwrite.
      if (small.height <= kBlurHeight) break;
    }

    // A texture can't be read while it is drawn into, so the blur goes across into the scratch and
    // then up, back into `small`.
    blurScratch.Resize(small.width, small.height);
    gl::UseProgram(blur);
    const auto smear = [&](const gl::Target& from, const gl::Target& to, Vec2 stride) {
      to.Bind();
      gl::BindTexture(GL_TEXTURE_2D, from.texture);
      gl::Uniform2f(blurStride, stride.x / kBlurHeight, stride.y / kBlurHeight);
      gl::DrawArrays(GL_TRIANGLES, 0, 3);
    };
    // Strides are in texture coordinates, so the one across is corrected for the frame's shape. At
    // 1600 by 800 it is 0.5 / 200 = 0.0025 across and 0.005 up, which is 4 frame pixels either
    // way.
    smear(small, blurScratch, {static_cast<float>(frame.height) / frame.width, 0});
    smear(blurScratch, small, {0, 1});

    // The second smear left its source, `blurScratch`, bound.
    gl::BindTexture(GL_TEXTURE_2D, small.texture);
    gl::Enable(GL_SCISSOR_TEST);
    gl::Enable(GL_BLEND);
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  PaintProgram paint, saturate, plain;
  GLuint blur = 0;
  GLint blurStride = -1;
  std::array<gl::Target, 5> halves;
  gl::Target blurScratch, underBlur, capture;
};

Renderer::Renderer(const std::string& windowTitle, int width, int height) : device_(std::make_unique<Device>()) {
  constexpr std::string_view kNoDisplay = "There is no display to open a window on. Start the game from a desktop.";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
  // Left to itself SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // With the hint set, such a driver was asked for and is accepted.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    throw GraphicsError(std::string(kNoDisplay));
  }
  Open(windowTitle.c_str(), width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_GL_SetSwapInterval(1);
  WarmUp({width, height});
}

// The driver hint has to be set before the video subsystem starts. The tiny hidden window only
// carries the context, as Capture draws into a target of the list's own size.
Renderer::Renderer(Headless) : device_(std::make_unique<Device>()) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Nobody would be listening for the event that SDL makes of an interrupt.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Drawing without a display is not possible here.");
  Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

Renderer::~Renderer() = default;

// SDL reads these attributes when it creates the window and the context, so they come first. No
// depth buffer is asked for: the order of the batches decides what covers what.
void Renderer::Open(const char* title, int width, int height, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  Device& device = *device_;
  device.window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags | SDL_WINDOW_OPENGL);
  if (device.window) device.context = SDL_GL_CreateContext(device.window);
  // Without a window the context stays null too, so one test catches both failures.
  if (!device.context) Fail("OpenGL 3.3 is needed and could not be started. Install a graphics driver or Mesa.");
  gl::Load();

  device.paint.Make(gl::kPaintPixel);
  device.saturate.Make(gl::kSaturatePixel);
  device.plain.Make(gl::kPlainPixel);
  device.blur = gl::MakeProgram(gl::kCoverVertex, gl::kBlurPixel);
  device.blurStride = gl::GetUniformLocation(device.blur, "stride");

  // The vertex array is bound before the buffers because it records the element buffer. The
  // attributes below refer to the array buffer bound when they are set.
  GLuint layout = 0, buffers[2] = {};
  gl::GenVertexArrays(1, &layout);
  gl::BindVertexArray(layout);
  gl::GenBuffers(2, buffers);
  gl::BindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  using Packed = DrawList::PackedVertex;
  // Byte channels are normalised, so 255 reaches the shader as 1.0. The locations are those of
  // kPlaceVertex.
  const auto attribute = [](GLuint location, int count, GLenum type, std::size_t offset) {
    gl::EnableVertexAttribArray(location);
    gl::VertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Packed), reinterpret_cast<void*>(offset));
  };
  attribute(0, 2, GL_FLOAT, offsetof(Packed, position));
  attribute(1, 2, GL_FLOAT, offsetof(Packed, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Packed, color));
  // Capture packs its rows tightly. At GL's default alignment of 4, a row of 5 RGB pixels would
  // take 16 bytes instead of 15.
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::Enable(GL_BLEND);
}

// Drivers compile what a kind of drawing needs when they first meet it, which would stall the first blurred window.
void Renderer::WarmUp(Vec2 size) {
  const Rect corner{{0, 0}, {8, 8}}, whole{{0, 0}, size};
  const Color black{0, 0, 0};
  // Sides that are no power of two, as a large picture's are, make another kind.
  const Texture uneven(3, 3);
  DrawList list;
  list.Reset(size);
  // Every kind, first under a full blur and then over it.
  for (const Rect& blurred : {whole, corner}) {
    list.Grade(black, {});
    // For textured batches DrawBatch takes `saturate` at 0 and `paint` at 1.
    for (const float saturation : {0.f, 1.f}) {
      list.saturation = saturation;
      list.AddRect(whole, {}, black);
      list.AddRect(corner, {}, black);
      list.AddQuad(&uneven, corner, {}, {}, black);
    }
    list.Blur(blurred);
  }
  Present(list);
}

SDL_Window* Renderer::NativeWindow() const { return device_->window; }

void Renderer::Present(const DrawList& list) {
  Draw(list, 0);
  SDL_GL_SwapWindow(device_->window);
}

Screenshot Renderer::Capture(const DrawList& list) {
  Screenshot shot{RoundToInt(list.ScreenSize().x), RoundToInt(list.ScreenSize().y)};
  device_->capture.Resize(shot.width, shot.height);
  Draw(list, device_->capture.framebuffer);

  const std::ptrdiff_t row = shot.width * 3;
  shot.pixels.resize(row * shot.height);
  gl::ReadPixels(0, 0, shot.width, shot.height, GL_RGB, GL_UNSIGNED_BYTE, shot.pixels.data());
  // GL delivers the bottom row first, and Screenshot keeps the top one first. Rows are swapped
  // from both ends inwards; of 3 rows the middle one stays.
  for (auto top = shot.pixels.begin(), bottom = shot.pixels.end() - row; top < bottom; top += row, bottom -= row) {
    std::swap_ranges(top, top + row, bottom);
  }
  return shot;
}

void Renderer::Draw(const DrawList& list, unsigned framebuffer) {
  const Vec2 size = list.ScreenSize();
  // Texture 0 will do, as the frame is bound and blitted from but not sampled.
  const gl::Target frame{framebuffer, 0, RoundToInt(size.x), RoundToInt(size.y)};
  Upload(list);
  // What is only seen blurred is drawn at half the size, which a small window has no need of.
  const bool halved = list.fullBlur_ && frame.height > 2 * kBlurHeight;
  if (halved) device_->underBlur.Resize((frame.width + 1) / 2, (frame.height + 1) / 2);
  const gl::Target* target = halved ? &device_->underBlur : &frame;
  target->Bind();
  gl::Disable(GL_SCISSOR_TEST);
  gl::ClearColor(list.background.r, list.background.g, list.background.b, 1);
  gl::Clear(GL_COLOR_BUFFER_BIT);
  gl::Enable(GL_SCISSOR_TEST);

  for (std::size_t index = 0; index < list.batches_.size(); ++index) {
    if (list.batches_[index].pass == DrawList::Pass::blur) {
      device_->BindBlurred(*target);
      // When `halved`, the full blur is the first batch to reach the real frame. It has to cover
      // all of it, because only `underBlur` was cleared. An empty `fullBlur_` equals no index.
      if (index == list.fullBlur_) target = &frame;
      // BindBlurred changed both framebuffer and viewport.
      target->Bind();
    }
    DrawBatch(list, index, *target);
  }
}

void Renderer::DrawBatch(const DrawList& list, std::size_t index, const gl::Target& target) {
  const DrawList::Batch& batch = list.batches_[index];
  // A blur batch has no texture, which leaves the copy from BindBlurred bound.
  if (batch.texture) gl::BindTexture(GL_TEXTURE_2D, batch.texture->deviceName_);
  if (batch.pass == DrawList::Pass::multiply) {
    // The sum is twice source times destination, so 0.5 changes nothing and larger values
    // brighten: 0.75 over 0.4 gives 0.6.
    gl::BlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
  } else {
    gl::BlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  const bool plain = !batch.texture && batch.pass != DrawList::Pass::blur;
  const PaintProgram& program = plain ? device_->plain : batch.saturation == 1 ? device_->paint : device_->saturate;
  gl::UseProgram(program.name);
  gl::Uniform2f(program.screenSize, list.ScreenSize().x, list.ScreenSize().y);
  // kPaintPixel has no such uniform; its location is -1, and GL ignores the call.
  gl::Uniform1f(program.saturation, batch.saturation);
  // Clips are in list pixels, but the target may be half that size. For a 1920 by 1080 list on 960
  // by 540, an edge at 300 moves to 150.
  const Vec2 scale = Vec2(target.width, target.height) / list.ScreenSize();
  Scissor({batch.clip.min * scale, batch.clip.max * scale});

  // With batches starting at 0 and 6 in 18 indices, the draws take 6 and 12.
  const std::size_t end = index + 1 < list.batches_.size() ? list.batches_[index + 1].firstIndex : list.indices_.size();
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - batch.firstIndex), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
}

// All of it comes before the first triangle: changing a texture that is being drawn from makes the driver wait.
void Renderer::Upload(const DrawList& list) {
  std::vector<unsigned>& abandoned = Texture::Abandoned();
  gl::DeleteTextures(static_cast<GLsizei>(abandoned.size()), abandoned.data());
  // GL may hand a freed name out again, so the list is emptied before new textures are made.
  abandoned.clear();

  for (const DrawList::Batch& batch : list.batches_) {
    const Texture* texture = batch.texture;
    if (!texture) continue;
    // Name 0 means that there is no GL texture yet. Making one changes the bound framebuffer, so
    // Draw binds its target after Upload.
    if (!texture->deviceName_) texture->deviceName_ = gl::MakeTexture(texture->Width(), texture->Height());
    // Taking the pixels out means that a texture shared by several batches sends them once.
    for (const auto& [area, pixels] : std::exchange(texture->pending_, {})) {
      gl::BindTexture(GL_TEXTURE_2D, texture->deviceName_);
      gl::TexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
  }

  const auto vertices = std::as_bytes(std::span(list.vertices_)), indices = std::as_bytes(std::span(list.indices_));
  // Fresh storage for each draw spares the driver a wait for triangles still reading the old data.
  gl::BufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices), indices.data(), GL_STREAM_DRAW);
}

}  // namespace wk
