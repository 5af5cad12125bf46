/*
 * Collects a frame's drawing as vertices, indices and batches, in the order of the calls. Sprite
 * calls get an image from the atlas, which may load it, and turn it into quads or a fan; plain
 * shapes borrow a page's white spot or go without a texture. Begin decides whether geometry joins
 * the last batch, so neighbouring calls with the same texture, clip and saturation share one.
 * Reset must start each frame, since the atlas may then drop textures that the old batches point
 * to.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <glm/vec4.hpp>

#include "engine/render/Atlas.h"

namespace wk {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5 + 0.5, so 128.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }

// The point that lies in `to` as `point` does in `from`.
Vec2 Remap(Vec2 point, const Rect& from, const Rect& to) {
  // Divides by the size of `from`, which therefore must not be empty on either axis.
  return to.min + (point - from.min) / from.Size() * to.Size();
}

Rect Remap(const Rect& rect, const Rect& from, const Rect& to) {
  return {Remap(rect.min, from, to), Remap(rect.max, from, to)};
}

// Screen pixels to a unit, along the axis that is stretched more.
float ScaleOf(const Affine& toScreen, Vec2 stretch = {1, 1}) {
  const Vec2 across = toScreen.xAxis * stretch.x, up = toScreen.yAxis * stretch.y;
  return std::sqrt(std::max(glm::dot(across, across), glm::dot(up, up)));
}

float AreaOf(std::span<const Vertex> vertices, std::span<const int> triangles) {
  float doubled = 0;
  for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
    const Vec2 corner = vertices[triangles[at]].position;
    const Vec2 a = vertices[triangles[at + 1]].position - corner, b = vertices[triangles[at + 2]].position - corner;
    // The cross product is twice a triangle's area, and its sign depends on the winding, so both
    // windings count alike. Corners (0,0), (4,0) and (0,3) add 12, for an area of 6.
    doubled += std::abs(a.x * b.y - a.y * b.x);
  }
  return doubled / 2;
}

// Keeps the part of a convex polygon whose coordinate on `axis` lies on that `side` (1 or -1) of `limit`.
void CutPolygon(std::vector<Vec2>& polygon, std::vector<Vec2>& scratch, int axis, float limit, float side) {
  scratch.clear();
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const Vec2 from = polygon[index], to = polygon[(index + 1) % polygon.size()];
    // Depth is positive on the side that is kept. An edge from depth 3 to depth -1 is cut at 3 / 4
    // of its length. A corner exactly on the limit is kept once, as the product is then 0 and adds
    // no second point.
    const float fromDepth = (from[axis] - limit) * side, toDepth = (to[axis] - limit) * side;
    if (fromDepth >= 0) scratch.push_back(from);
    if (fromDepth * toDepth < 0) scratch.push_back(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
  }
  polygon.swap(scratch);
}

}  // namespace

void DrawList::Reset(Vec2 screenSize) {
  Atlas::Shared().BeginFrame();
  screenSize_ = screenSize;
  background = {0, 0, 0, 1};
  blend = Blend::normal;
  saturation = 1;
  // The screen itself is the lowest clip, and PopClip never removes it, so Clip() has something to
  // return even after a pop too many.
  clips_.assign(1, Rect{{0, 0}, screenSize});
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  fullBlur_.reset();
}

// Intersecting with the current clip means that a nested clip can only narrow it.
void DrawList::PushClip(const Rect& rect) { clips_.push_back(Clip().Intersection(rect)); }

void DrawList::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void DrawList::AddSprite(Sprite sprite, const Affine& toScreen, Color color) {
  if (color.a <= 0) return;
  if (const AtlasImage* image = Atlas::Shared().Image(sprite, ScaleOf(toScreen))) {
    AddPackedQuad(image->texture, image->bounds, image->uv, toScreen, Pack(color));
  }
}

void DrawList::AddStretched(Sprite sprite, const Rect& rect, const Affine& toScreen, Color color) {
  const Rect box = sprite.Bounds();
  if (color.a <= 0 || box.Empty()) return;
  // The stretch counts towards the level: a box 100 wide shown in a rect 50 wide needs half the
  // pixels.
  if (const AtlasImage* image = Atlas::Shared().Image(sprite, ScaleOf(toScreen, rect.Size() / box.Size()))) {
    AddPiece(*image, box, rect, toScreen, Pack(color));
  }
}

void DrawList::AddSliced(Sprite sprite, const Rect& rect, const Affine& toScreen, Color color, float borderScale) {
  const SliceBorders borders = sprite.Borders();
  if (!borders.Any()) return AddStretched(sprite, rect, toScreen, color);
  if (color.a <= 0 || rect.Empty()) return;

  const Rect box = sprite.Bounds();
  const Vec2 low{borders.left, borders.bottom}, high{borders.right, borders.top};
  Vec2 fit{borderScale, borderScale};
  for (const int axis : {0, 1}) {
    const float both = low[axis] + high[axis];
    // Borders that do not fit are shrunk on that axis: 30 + 30 in a rect 40 wide gives 40 / 60, so
    // each takes 20 and the middle vanishes. An axis without borders is plainly stretched, and its
    // fit serves only to choose the level.
    fit[axis] = both > 0 ? std::min(borderScale, rect.Size()[axis] / both) : rect.Size()[axis] / box.Size()[axis];
  }
  const AtlasImage* image = Atlas::Shared().Image(sprite, ScaleOf(toScreen, fit));
  if (!image) return;

  // A middle of no width still has to give the stretched part its colour.
  constexpr float kThinnestMiddle = 0.01f;
  const Vec2 source[] = {box.min, box.min + low, glm::max(box.max - high, box.min + low + kThinnestMiddle), box.max};
  const Vec2 target[] = {rect.min, rect.min + low * fit, rect.max - high * fit, rect.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && image->hollow) continue;
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      // Skips cells with no area, such as the outer columns of a sprite that has borders only
      // above and below.
      if (!cell(target).Empty()) AddPiece(*image, cell(source), cell(target), toScreen, Pack(color));
    }
  }
}

void DrawList::AddCutOut(Sprite sprite, std::span<const Vec2> polygon, const Rect& rect, const Affine& toScreen,
                         Color color) {
  const Rect box = sprite.Bounds();
  if (color.a <= 0 || box.Empty()) return;
  const AtlasImage* image = Atlas::Shared().Image(sprite, ScaleOf(toScreen, rect.Size() / box.Size()));
  if (!image) return;

  polygon_.clear();
  // The polygon is given in fractions of the sprite's box, so (0.5, 0.5) is its middle.
  for (const Vec2 point : polygon) polygon_.push_back(box.min + point * box.Size());
  for (const int axis : {0, 1}) {
    // Trimmed edges have no pixels in the atlas. Without these cuts, the uv would run past the
    // image into whatever lies beside it on the page.
    CutPolygon(polygon_, polygonScratch_, axis, image->bounds.min[axis], 1);
    CutPolygon(polygon_, polygonScratch_, axis, image->bounds.max[axis], -1);
  }
  if (polygon_.size() < 3) return;

  // Begin has to come first, as it notes where the batch's indices start and which number the next
  // vertex gets. The indices may precede their vertices, being mere numbers.
  AddFanIndices(Begin(image->texture), polygon_.size());
  for (const Vec2 point : polygon_) {
    vertices_.push_back({toScreen.Point(Remap(point, box, rect)), Remap(point, image->bounds, image->uv), Pack(color)});
  }
}

void DrawList::Prepare(Sprite sprite, float scale) {
  // Loads the sprite and opens a batch with its texture but no geometry, so that small plain
  // shapes that follow can join its page.
  if (const AtlasImage* image = Atlas::Shared().Image(sprite, scale)) Begin(image->texture);
}

void DrawList::AddRect(const Rect& rect, const Affine& toScreen, Color color) {
  AddQuad(nullptr, rect, {}, toScreen, color);
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Affine& toScreen, Color color) {
  if (color.a <= 0) return;
  if (texture) return AddPackedQuad(texture, rect, uv, toScreen, Pack(color));
  // Uses the box around the shape on the screen, so a thin slanting bar counts for more than it
  // covers.
  const Vec2 size = toScreen.Bounds(rect).Size();
  AddPackedQuad(PlainTexture(size.x * size.y), rect, {Atlas::WhiteUv(), Atlas::WhiteUv()}, toScreen, Pack(color));
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
  // Corners go round the edge in order; the two triangles share the diagonal from 0 to 2.
  static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
  AddTriangles(texture, corners, kIndices);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  const std::uint32_t first = Begin(texture ? texture : PlainTexture(AreaOf(vertices, indices)));
  const Vec2 white = Atlas::WhiteUv();
  for (const Vertex& vertex : vertices) {
    vertices_.push_back({vertex.position, texture ? vertex.uv : white, Pack(vertex.color)});
  }
  // The caller's indices count from 0 within its own vertices, so they are shifted to where those
  // land in the list.
  for (const int index : indices) indices_.push_back(first + index);
}

void DrawList::Blur(const Rect& area, float amount) {
  if (amount <= 0) return;
  const std::uint8_t strength = Byte(amount);
  // The uv are fractions of the screen, and all four colour channels carry the strength.
  AddPackedQuad(nullptr, area, {area.min / screenSize_, area.max / screenSize_}, {},
                {strength, strength, strength, strength}, Pass::blur);
  // Half a pixel allows for the rounding of a box that fills its canvas.
  const Rect blurred = area.Intersection(Clip());
  // A blur that covers the screen cannot have been culled, and a blur never joins an earlier
  // batch, so the last batch is this one.
  if (strength == 255 && blurred.Contains({0.5f, 0.5f}) && blurred.Contains(screenSize_ - 0.5f))
    fullBlur_ = batches_.size() - 1;
}

void DrawList::Grade(Color tint, Color vignette) {
  if (tint == Color{} && vignette.a <= 0) return;
  constexpr int kCells = 8;
  // How far from the middle the vignette begins, where a corner is 1.
  constexpr float kClearRadius = 0.45f;

  // A grid of 9 by 9 vertices lets the colour between them follow the curve of the vignette, which
  // a single quad could not.
  const std::uint32_t first = Begin(nullptr, Pass::multiply);
  for (int row = 0; row <= kCells; ++row) {
    for (int column = 0; column <= kCells; ++column) {
      const Vec2 place = Vec2(column, row) / static_cast<float>(kCells);
      const float radius = glm::length(place - 0.5f) * std::numbers::sqrt2_v<float>;
      // A corner has radius 1 and depth 1. The middle of an edge has radius 0.707 and depth 0.47,
      // which the power of 1.5 below softens to about 0.32.
      const float depth = Clamp01((radius - kClearRadius) / (1 - kClearRadius));
      // The renderer doubles it again, which is what lets a tint brighten.
      const Color half = tint * Lerp(Color{}, vignette, depth * std::sqrt(depth) * vignette.a) * 0.5f;
      vertices_.push_back({place * screenSize_, {}, {Byte(half.r), Byte(half.g), Byte(half.b), 255}});
      // The last row and column only close the cells before them. In row 1, column 2, corner is
      // first + 11 and above is first + 20.
      if (row == kCells || column == kCells) continue;
      const std::uint32_t corner = first + row * (kCells + 1) + column, above = corner + kCells + 1;
      indices_.insert(indices_.end(), {corner, corner + 1, above + 1, corner, above + 1, above});
    }
  }
}

DrawList::PackedColor DrawList::Pack(Color color) const {
  const float alpha = Clamp01(color.a);
  // Additive colour keeps its light but has alpha 0, so premultiplied blending does not dim what
  // lies beneath. Half-transparent red packs to 128, 0, 0, 128 normally and to 128, 0, 0, 0
  // additively. As the difference is in the vertex, both kinds can share a batch.
  const glm::vec4 premultiplied = glm::vec4(color.r, color.g, color.b, blend == Blend::additive ? 0 : 1) * alpha;
  return glm::clamp(glm::ivec4(premultiplied * 255.f + 0.5f), 0, 255);
}

std::uint32_t DrawList::Begin(const Texture* texture, Pass pass) {
  const Batch* last = batches_.empty() ? nullptr : &batches_.back();
  // Only paint batches are ever joined; each blur or multiply pass stands alone, which keeps its
  // place among the layers.
  if (!last || pass != Pass::paint || last->pass != pass || last->texture != texture || last->clip != Clip() ||
      last->saturation != saturation) {
    batches_.push_back({pass, texture, Clip(), saturation, static_cast<std::uint32_t>(indices_.size())});
  }
  // The number of the next vertex, so callers must ask before they add their own.
  return vertices_.size();
}

// Nearly everything comes through here, twenty thousand times in a crowded frame.
[[gnu::flatten]] void DrawList::AddPackedQuad(const Texture* texture, const Rect& rect, const Rect& uv,
                                              const Affine& toScreen, PackedColor color, Pass pass) {
  // Corners are transformed one by one, so that quads which share an edge leave no crack.
  const Vec2 a = toScreen.Point(rect.min), b = toScreen.Point({rect.max.x, rect.min.y});
  const Vec2 c = toScreen.Point(rect.max), d = toScreen.Point({rect.min.x, rect.max.y});
  const Rect covered{glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d))};
  // Comes before Begin, so that a quad out of sight opens no batch. A rotated quad is judged by
  // its surrounding box and may pass without being visible.
  if (!covered.Overlaps(Clip())) return;

  const std::uint32_t first = Begin(texture, pass);
  indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  vertices_.insert(
      vertices_.end(),
      {{a, uv.min, color}, {b, {uv.max.x, uv.min.y}, color}, {c, uv.max, color}, {d, {uv.min.x, uv.max.y}, color}});
}

void DrawList::AddPiece(const AtlasImage& image, const Rect& source, const Rect& target, const Affine& toScreen,
                        PackedColor color) {
  // Only the painted part is drawn. If a source of 0 to 10 is painted from 2 on and the target is
  // 0 to 100, the quad covers 20 to 100.
  const Rect painted = source.Intersection(image.bounds);
  if (painted.Empty()) return;
  Rect shown = Remap(painted, source, target);
  // An edge that trimming did not move must stay exactly where its neighbour's is.
  for (const int axis : {0, 1}) {
    // Remap can round at the far edge; at the near edge the offset is 0, so it gives the target's
    // own value without help.
    if (painted.max[axis] == source.max[axis]) shown.max[axis] = target.max[axis];
  }
  AddPackedQuad(image.texture, shown, Remap(painted, image.bounds, image.uv), toScreen, color);
}

void DrawList::AddFanIndices(std::uint32_t first, std::uint32_t count) {
  // Five corners give 0 1 2, 0 2 3 and 0 3 4; fewer than three give nothing.
  for (std::uint32_t corner = first + 1; corner + 1 < first + count; ++corner) {
    indices_.push_back(first);
    indices_.push_back(corner);
    indices_.push_back(corner + 1);
  }
}

// A little goes into the sprites' batch, by way of their page's white spot. Much is worth a draw call of its own, since
// a software renderer fills five times faster without a texture.
const Texture* DrawList::PlainTexture(float area) const {
  constexpr float kMuch = 200 * 200;
  if (area > kMuch) return nullptr;
  Atlas& atlas = Atlas::Shared();
  // Staying on the last batch's page avoids a new batch. After a large picture with its own
  // texture, or at the very start, the first page is used.
  return !batches_.empty() && atlas.IsPage(batches_.back().texture) ? batches_.back().texture : &atlas.FirstPage();
}

}  // namespace wk
