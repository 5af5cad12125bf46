/*
 * Draws a shade that thickens towards the corners, as rings of triangles around the box's centre,
 * clipped to its bounds.
 */
#include "engine/ui/Vignette.h"

#include "engine/render/DrawList.h"

namespace wk {
namespace {

// A radius of 1 touches the box's sides.
struct Ring {
  float radius, alpha;
};

// The corners lie at radius 1.414, so the outer ring covers them even along its straight edges.
// Inside 0.75 nothing is drawn.
constexpr std::array kRings{Ring{0.75f, 0}, Ring{1.125f, 0.4f}, Ring{1.5f, 1}};
constexpr int kSpokes = 32;

}  // namespace

void Vignette::Draw(DrawList& list, const UiState& state) {
  const Color paint = shade * color * state.tint;
  if (paint.a <= 0) return;
  const Rect box = OwnBox().LocalRect();

  std::array<Vertex, kSpokes * kRings.size()> vertices;
  std::array<int, kSpokes*(kRings.size() - 1) * 6> indices;
  auto index = indices.begin();
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    const Vec2 toSide = DirectionOf(360.f * spoke / kSpokes) * box.Size() / 2.f;
    for (int ring = 0; ring < std::ssize(kRings); ++ring) {
      // Vertices are stored ring by ring, and the last spoke wraps to the first: on ring 1, spoke
      // 31 joins 63 to 32.
      const int here = ring * kSpokes + spoke, next = ring * kSpokes + (spoke + 1) % kSpokes;
      vertices[here] = {.position = state.toScreen.Point(box.Centre() + toSide * kRings[ring].radius),
                        .color = paint.WithAlpha(paint.a * kRings[ring].alpha)};
      // The innermost ring has nothing inside it to join. The other two give 32 * 2 * 6 = 384
      // indices, exactly filling the array.
      if (ring == 0) continue;
      for (const int corner : {here, next, next - kSpokes, here, next - kSpokes, here - kSpokes}) *index++ = corner;
    }
  }
  list.PushClip(state.toScreen.Bounds(box));
  list.AddTriangles(nullptr, vertices, indices);
  list.PopClip();
}

}  // namespace wk
