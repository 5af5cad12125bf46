#pragma once

#include <array>
#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Blend.h"
#include "engine/render/Sprite.h"

namespace wk {

class Texture;

struct Vertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color;
};

// One frame's picture, back to front, in screen pixels from the lower left corner. Building it needs no graphics
// device, and allocates nothing once it has grown to a frame's size. Neighbours that share a texture, a clip and a
// saturation become one draw call, whatever their blend.
class DrawList {
 public:
  // Starts a frame.
  void Reset(Vec2 screenSize);
  Vec2 ScreenSize() const { return screenSize_; }

  Color background{0, 0, 0, 1};

  // These two hold for whatever is added next.
  Blend blend = Blend::normal;
  float saturation = 1;  // 0 is the grey look.

  // Clips nest: only what lies inside all of them is drawn.
  void PushClip(const Rect& rect);
  void PopClip();
  const Rect& Clip() const { return clips_.back(); }

  // `toScreen` takes the sprite's art pixels, measured from its pivot, to the screen.
  void AddSprite(Sprite sprite, const Affine& toScreen, Color color = {});
  // The sprite's whole box stretched over `rect`, which `toScreen` then places.
  void AddStretched(Sprite sprite, const Rect& rect, const Affine& toScreen, Color color = {});
  // The same, but its borders keep their size (times `borderScale`), and shrink only when `rect` is too small.
  void AddSliced(Sprite sprite, const Rect& rect, const Affine& toScreen, Color color = {}, float borderScale = 1);
  // The part of the stretched sprite inside a convex polygon, whose points run from 0 to 1 across `rect`.
  void AddCutOut(Sprite sprite, std::span<const Vec2> polygon, const Rect& rect, const Affine& toScreen,
                 Color color = {});

  // Shows nothing, but has the sprite ready at that scale: for a picture so large that its loading would be felt.
  void Prepare(Sprite sprite, float scale);

  void AddRect(const Rect& rect, const Affine& toScreen, Color color);
  // In these three a null texture means plain colour. Corners go round the quad.
  void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& toScreen, Color color = {});
  void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
  void AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices);

  // Blurs what has been drawn so far inside `area`. `amount` fades the effect in, from 0 to 1.
  void Blur(const Rect& area, float amount = 1);
  // Multiplies what has been drawn so far by `tint`, and towards the screen's corners by `vignette` as well, as far as
  // its alpha says. Channels of `tint` may go up to 2.
  void Grade(Color tint, Color vignette);

  int DrawCalls() const { return static_cast<int>(batches_.size()); }
  int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }

 private:
  friend class Renderer;

  // Premultiplied; an additive one has no alpha, and so hides nothing of what is under it.
  using PackedColor = glm::u8vec4;

  struct PackedVertex {
    Vec2 position;
    Vec2 uv;
    PackedColor color;
  };

  enum class Pass { paint, multiply, blur };

  struct Batch {
    Pass pass;
    const Texture* texture;  // Null for plain colour, and for a blur.
    Rect clip;
    float saturation;
    std::uint32_t firstIndex;  // It ends where the next one begins.
  };

  PackedColor Pack(Color color) const;
  // Opens or continues a batch, and gives the index that the next vertex will have.
  std::uint32_t Begin(const Texture* texture, Pass pass = Pass::paint);
  void AddPackedQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& toScreen,
                     PackedColor color, Pass pass = Pass::paint);
  // Shows the `source` part of a sprite, in art pixels, over `target`.
  void AddPiece(const struct AtlasImage& image, const Rect& source, const Rect& target, const Affine& toScreen,
                PackedColor color);
  void AddFanIndices(std::uint32_t first, std::uint32_t count);
  // What plain colour over so many pixels is drawn from.
  const Texture* PlainTexture(float area) const;

  Vec2 screenSize_{0, 0};
  std::vector<Rect> clips_{Rect{}};
  std::vector<PackedVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  // The last blur that leaves nothing sharp of what came before it.
  std::optional<std::size_t> fullBlur_;
  std::vector<Vec2> polygon_, polygonScratch_;
};

}  // namespace wk
