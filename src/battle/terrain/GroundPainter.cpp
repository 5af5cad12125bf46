/*
 * Paints a patch of ground as RGBA pixels from the terrain's samples, the biome's palette and
 * layered noise. Paint walks the rows from top to bottom and keeps, for each pixel column, how far
 * it has come below the last bank edge and cliff edge. Pixel updates that state, picks liquid or
 * land as the base, then lays surf, shadow, rock faces and waterfalls over it. Because faces hang
 * down from edges met in earlier rows, the rows cannot be painted in another order.
 */
#include "battle/terrain/GroundPainter.h"

#include <algorithm>
#include <cmath>

#include "battle/terrain/Noise.h"

namespace wk {
namespace {

// The same derived tones as the drawn art has.
Color Shade(Color color) { return color * Color::Hex(0xa596bb); }
Color Light(Color color, float amount) { return Lerp(color, Color::Hex(0xfff6c8), amount); }
Color Ink(Color color) { return Lerp(color * Color::Hex(0xc8a0b0), Color::Hex(0x1c0c16), 0.7f); }

// 1 where the value is above 0 and 0 below, with a soft step between.
float Above(float value, float softness = 0.03f) { return Clamp01(value / softness + 0.5f); }
// 1 within `halfWidth` of 0.
float Near(float value, float halfWidth, float softness = 0.02f) {
  // The soft step is centred on the limit, so a `halfWidth` of minus half the softness or less
  // gives 0 everywhere. Fall relies on this where its spray thins out.
  return Above(halfWidth - std::abs(value), softness);
}

// Zero and negative amounts leave the colour alone; an amount above 1 would overshoot the paint.
void Coat(Color& color, Color paint, float amount) {
  if (amount > 0) color = color + (paint - color) * amount;
}

// Noise that lies on the ground, with features `size` across. Each `layer` is another pattern.
float Mottle(Vec2 point, float size, float layer) { return Noise(Vec2(point.x, point.y * 2) / size + layer * 7.3f); }

}  // namespace

// edgeInk_ is computed from palette_, so the class has to declare palette_ before it.
GroundPainter::GroundPainter(const Terrain& terrain, const BiomeSetting& biome)
    : terrain_(terrain),
      palette_(biome.palette),
      bankHeight_(biome.bankHeight),
      edgeInk_(Lerp(palette_.darkPatches, Ink(palette_.darkPatches), 0.6f)) {}

std::vector<std::uint8_t> GroundPainter::Paint(Vec2 topLeft, float pixelSize, int width, int height) const {
  // The cast comes first so that the product is not computed in int. Filling with 255 makes the
  // pixels opaque, as the loop leaves the fourth byte untouched.
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 255);
  std::vector<Column> columns(width, {{bankHeight_}, {Terrain::kCliffHeight}});
  std::uint8_t* pixel = pixels.data();
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column, pixel += 4) {
      // Samples the pixel's centre; world y falls as the rows go down. From (0, 10) at 0.1 a
      // pixel, column 2 of row 3 lies at (0.25, 9.65).
      const Color color = Pixel(topLeft + Vec2(column + 0.5f, -row - 0.5f) * pixelSize, pixelSize, columns[column]);
      // Clamping keeps the value within a byte, outside which the conversion from float is
      // undefined.
      pixel[0] = static_cast<std::uint8_t>(Clamp01(color.r) * 255);
      pixel[1] = static_cast<std::uint8_t>(Clamp01(color.g) * 255);
      pixel[2] = static_cast<std::uint8_t>(Clamp01(color.b) * 255);
    }
  }
  return pixels;
}

// Measures the way down from an edge. The first pixel past it gets 0, the next one pixelSize, and
// so on. `liquid` keeps the value of that first pixel, so that Fall knows all the way down whether
// liquid ran over the edge here.
void GroundPainter::Drop::Step(bool nowOver, float pixelSize, float liquidHere) {
  below += pixelSize;
  if (nowOver && !over) {
    below = 0;
    liquid = liquidHere;
  }
  over = nowOver;
}

Color GroundPainter::Pixel(Vec2 point, float pixelSize, Column& column) const {
  // Surf, shadow and spray have to fade out within this distance past a foot; a longer effect
  // would end in a hard line unless this grows too.
  constexpr float kReachOfFoot = 0.7f;
  const Terrain::Sample sample = terrain_.At(point);
  const float grain = Mottle(point, 0.42f, 0);
  auto& [bank, cliff] = column;
  // A bank's drop begins where liquid starts, a cliff's where the high ground ends.
  bank.Step(sample.liquid > 0, pixelSize, sample.liquid);
  cliff.Step(sample.cliff <= 0, pixelSize, sample.liquid);

  Color color = bank.over ? Liquid(point, sample, grain) : Land(point, sample, grain);
  const bool underCliff = cliff.over && cliff.PastFoot() < kReachOfFoot;
  if (underCliff && bank.over) color = Surf(color, cliff.PastFoot(), grain);
  // On high ground, where `cliff` is above 0, liquid gets no bank face.
  if (bank.over && cliff.over && bank.PastFoot() < kReachOfFoot) {
    color = RockFace(Surf(color, bank.PastFoot(), grain), point, bank, grain);
  }
  if (!underCliff) return color;
  // The shadow goes on before the face, which then covers its upper part. It fades to nothing 0.55
  // past the foot.
  if (!bank.over) Coat(color, Shade(Shade(color)), 0.5f * Clamp01(1 - cliff.PastFoot() / 0.55f));
  return Fall(RockFace(color, point, cliff, grain), point, cliff, grain);
}

Color GroundPainter::Surf(Color under, float pastFoot, float grain) const {
  const float lapping = pastFoot + grain * 0.06f;
  Coat(under, palette_.shallows, 0.6f * Above(0.55f - lapping));
  Coat(under, palette_.foam, 0.9f * Above(0.17f - lapping));
  return under;
}

Color GroundPainter::Grass(Vec2 point, const Terrain::Sample& sample, float grain) const {
  Color color = palette_.ground;
  Coat(color, palette_.darkPatches, 0.3f * Clamp01(0.3f + Mottle(point, 11, 1)));
  Coat(color, palette_.darkPatches, 0.36f * Above(Mottle(point, 3.1f, 2) + grain * 0.12f - 0.14f));
  Coat(color, palette_.lightPatches, 0.42f * Above(Mottle(point, 2.6f, 3) - grain * 0.12f - 0.24f));
  Coat(color, palette_.darkPatches, 0.2f * Above(Mottle(point, 0.27f, 4) - 0.3f, 0.15f));
  // A faint chequer hints at the tiles where the fighting is.
  if (sample.clearance < 4 && (Cell::Under(point).row & 1)) {
    // Full at a clearance of 2 or less and gone at 4, so the pattern has no hard border.
    Coat(color, palette_.lightPatches, 0.15f * Clamp01(2 - sample.clearance / 2));
  }
  if (sample.cliff > 0) Coat(color, palette_.lightPatches, 0.18f);
  // The woods' floor starts to show at about 0.2 and is full near 0.87. Painted last, it hides the
  // patches beneath.
  Coat(color, palette_.woodsFloor, Clamp01((sample.woods + grain * 0.05f - 0.2f) * 1.5f));
  return color;
}

Color GroundPainter::Land(Vec2 point, const Terrain::Sample& sample, float grain) const {
  Color color = Grass(point, sample, grain);
  if (sample.liquid > -0.5f) {
    // Shores that face away from the viewer show a beach in place of a bank.
    const float facing = Clamp01((terrain_.At(point + Vec2(0, 0.15f)).liquid - sample.liquid) * 5 + 0.7f);
    // If `liquid` rises by 0.06 or more over the step up, the beach has its full width; if it
    // falls by 0.14 or more, the beach shrinks to nothing and the bank's face is left to Pixel.
    Coat(color, palette_.bank, Above(sample.liquid + (0.34f + grain * 0.12f) * facing, 0.05f));
  }
  if (sample.cliff < 0 && sample.cliff > -0.6f) {
    // Where no face hangs from a cliff's edge, a rocky rim shows.
    const float inRim = sample.cliff + 0.24f + Mottle(point, 0.8f, 10) * 0.1f;
    Coat(color, Shade(Shade(color)), 0.3f * Clamp01(1 + sample.cliff / 0.6f));
    // The ink reaches 0.04 further than the rock painted over it, which leaves an outline.
    Coat(color, Ink(palette_.rock), Above(inRim + 0.04f));
    Coat(color, Lerp(palette_.rock, Shade(palette_.rock), 0.2f + 0.6f * Above(grain, 0.1f)), Above(inRim));
    Coat(color, edgeInk_, Above(sample.cliff + 0.05f));
  }
  // The margin leaves room for the ragged edge and the dark verge that Road paints beyond the half
  // width.
  return sample.road < Terrain::kRoadHalfWidth + 0.5f ? Road(color, point, sample.road, grain) : color;
}

Color GroundPainter::Road(Color under, Vec2 point, float distance, float grain) const {
  const float edge = Terrain::kRoadHalfWidth + grain * 0.09f + Mottle(point, 1.9f, 5) * 0.09f;
  // The bed is sunk a little, so its far side shows a dark rim.
  const float inBed = edge - terrain_.At(point + Vec2(0, 0.05f)).road;
  const Color worn = palette_.road * Color::Hex(0xe0cdb8);
  Color bed = Lerp(Shade(worn), Ink(worn), 0.15f);
  // Each layer starts further into the bed than the one before, so the bands run from a dark rim
  // to a light middle.
  Coat(bed, worn, Above(inBed - 0.03f, 0.04f));
  Coat(bed, palette_.road, Above(inBed - 0.22f, 0.04f));
  Coat(bed, Light(palette_.road, 0.3f), 0.8f * Above(inBed - 0.56f, 0.04f));
  Coat(bed, worn, 0.5f * Above(Mottle(point, 0.7f, 6) - 0.28f, 0.08f) * Above(inBed - 0.1f));

  Coat(under, palette_.darkPatches, 0.6f * Above(edge + 0.22f - distance, 0.04f));
  Coat(under, bed, Above(edge + 0.05f - distance, 0.04f));
  return under;
}

Color GroundPainter::Liquid(Vec2 point, const Terrain::Sample& sample, float grain) const {
  const float depth = sample.depth + grain * 0.025f + Mottle(point, 2.5f, 7) * 0.07f;
  Color color = palette_.shallows;
  // Two sharp steps of depth: 0.45 of the deep colour past about 0.68, and 0.75 in all past about
  // 0.9.
  Coat(color, palette_.deep, 0.45f * Above(depth - 0.68f, 0.015f) + 0.3f * Above(depth - 0.9f, 0.015f));
  Coat(color, palette_.deep, 0.25f * Clamp01(depth + Mottle(point, 6, 8)));
  if (palette_.crust) {
    color = Crust(color, point, depth, grain);
  } else {
    // A broken net of light.
    const Plate facet = PlateAt(Vec2(point.x * 0.62f, point.y * 1.6f) + Mottle(point, 1.1f, 11) * 0.22f);
    Coat(color, palette_.shallows, 0.2f * facet.tone);
    // Foam follows the borders of the facets, and the second factor breaks the net up into
    // patches.
    Coat(color, palette_.foam, 0.26f * Above(0.025f - facet.inside) * Above(Mottle(point, 2.2f, 9), 0.5f));
  }
  // Foam and the inked edge come after the crust, so the shoreline stays on top of it.
  Coat(color, palette_.foam, 0.8f * Above(0.15f + grain * 0.07f - sample.liquid, 0.04f));
  Coat(color, edgeInk_, 0.8f * Above(0.055f - sample.liquid));
  return color;
}

// Plates that gather away from the shore, with open leads between their fields.
Color GroundPainter::Crust(Color under, Vec2 point, float depth, float grain) const {
  const Vec2 at = Vec2(point.x, point.y * 2) / 2.1f + grain * 0.04f;
  const Plate plate = PlateAt(at);
  // Gaps widen towards the shore: a depth of 0.93 or more adds nothing, while 0.68 adds 0.8 * 0.25
  // = 0.2. The noise opens further leads in places.
  const float gap = 0.035f + 0.8f * std::max(0.f, 0.93f - depth) + 0.45f * std::max(0.f, Mottle(point, 5, 12) - 0.05f);
  const float inside = plate.inside - gap;
  Coat(under, palette_.shallows, 0.45f * Clamp01(1 - plate.inside / 0.04f) * Clamp01(1.3f - gap * 4));
  Coat(under, Lerp(palette_.deep, *palette_.crust, 0.4f), 0.8f * Above(inside + 0.025f, 0.02f));
  // The plate's top fades out at exactly -0.01, half its softness of 0.02, so nothing is lost by
  // stopping here.
  if (inside < -0.01f) return under;

  Color top = Lerp(*palette_.crust, palette_.deep, 0.3f * plate.tone + 0.3f * Clamp01(1 - inside / 0.12f));
  Coat(top, Light(top, 0.12f), Above(grain - 0.15f, 0.1f));
  // Looks a little way down from the point: where that is already off the plate, the top darkens
  // into a front edge that faces the viewer.
  Coat(top, Shade(top), 0.7f * Above(gap - PlateAt(at - Vec2(0, 0.09f)).inside, 0.02f));
  Coat(under, top, Above(inside, 0.02f));
  return under;
}

// A row of rough pillars, each with its own tone and length, under a lip of turf.
Color GroundPainter::RockFace(Color under, Vec2 point, const Drop& drop, float grain) const {
  const float down = drop.below / drop.height;
  // The lean is 0 at the edge and at the foot and strongest halfway, so the pillars bend without
  // shifting at their ends.
  const float lean = (0.5f - std::abs(down - 0.5f)) * Noise({point.x * 1.3f, 3.f}) * 0.7f;
  const float along = point.x * 1.7f + Noise({point.x * 0.8f, 11.f}) * 0.45f + lean;
  // Rounding down keeps the pillars whole left of 0 too: an `along` of -0.3 is pillar -1 with
  // `across` at 0.7.
  const int pillar = static_cast<int>(std::floor(along));
  const float across = along - pillar;
  // Each pillar owns four seeds, from pillar * 4 to pillar * 4 + 3, for its ridge, foot, tone and
  // crack. They depend on nothing else, so all its pixels agree.
  const float ridge = 0.45f + 0.25f * Scramble(pillar * 4);
  const float foot = drop.height * (0.92f + 0.14f * Scramble(pillar * 4 + 1)) - std::abs(across - ridge) * 0.2f;
  // The last Coat below has faded to 0 by 0.025 past the foot, so this return leaves no visible
  // step.
  if (drop.below > foot + 0.03f) return under;

  const Color ink = Ink(palette_.rock);
  Color rock = Lerp(Light(palette_.rock, 0.12f), Shade(palette_.rock), 0.5f * Scramble(pillar * 4 + 2) + 0.25f * down);
  Coat(rock, Shade(rock), 0.75f * Above(across - ridge));
  Coat(rock, Light(palette_.rock, 0.55f), 0.5f * Near(across - 0.14f, 0.035f) * Above(down - 0.45f));
  const float crack = drop.below - drop.height * (0.42f + 0.3f * Scramble(pillar * 4 + 3)) - across * 0.08f;
  Coat(rock, ink, 0.45f * Near(crack, 0.012f) * Above(ridge - 0.1f - across));
  Coat(rock, ink, 0.3f * Above(0.34f - down));
  Coat(rock, ink, 0.85f * std::max(Above(std::abs(across - 0.5f) - 0.465f), Above(drop.below - foot + 0.02f, 0.02f)));

  const float lip = 0.03f + std::abs(std::sin(point.x * 9 + lean)) * (0.1f + 0.07f * Noise({point.x * 2, 5.f}));
  Coat(rock, edgeInk_, Above(lip + 0.035f - drop.below, 0.02f));
  // The turf is gone 0.01 below the lip, so the rest of the face is spared another terrain sample
  // and the grass's noise.
  if (drop.below < lip + 0.02f) {
    Coat(rock, Grass(point, terrain_.At(point), grain), Above(lip - drop.below, 0.02f));
  }
  Coat(under, rock, Above(foot + 0.015f - drop.below, 0.02f));
  return under;
}

Color GroundPainter::Fall(Color under, Vec2 point, const Drop& drop, float grain) const {
  // Spray spreads a little to the sides of the fall, so columns stay in play down to -0.4 although
  // the water itself needs `liquid` above 0.
  if (drop.liquid < -0.4f) return under;
  const float pastFoot = drop.below - drop.height;
  Color fall = Lerp(palette_.shallows, palette_.foam, 0.55f * drop.below / drop.height);
  Coat(fall, palette_.foam, 0.7f * Above(Noise({point.x * 7, point.y * 0.7f}) - 0.2f, 0.1f));
  Coat(fall, palette_.foam, 0.7f * Clamp01(1 - std::abs(drop.below - 0.1f) / 0.12f));
  // Darkens the fall along its sides, where `liquid` at the edge was barely above 0.
  Coat(fall, Shade(palette_.deep), Above(0.06f - drop.liquid));
  Coat(under, fall, Above(drop.liquid) * Above(-pastFoot));
  // The spray's half width grows with `liquid` at the edge: before the grain, 0 gives 0.3 * 0.64 -
  // 0.06 = 0.132, and 0.225 or more gives the full 0.24.
  const float spray = 0.3f * Clamp01((drop.liquid + 0.4f) * 1.6f) + grain * 0.1f - 0.06f;
  Coat(under, Lerp(palette_.foam, palette_.shallows, pastFoot * 1.5f), Near(pastFoot - 0.05f, spray));
  return under;
}

}  // namespace wk
