/*
 * Turns a map and its terrain into a list of pictures to place. Authored tiles come first, because
 * they record the landmarks that later planting keeps clear of. Each scattering pass then walks a
 * loose grid of points, samples the terrain there and decides by rule and chance whether to plant.
 * The passes share one random stream and append to one list, so a change to an early pass alters
 * what later ones draw.
 */
#include "battle/terrain/Scenery.h"

#include <algorithm>
#include <utility>

#include "battle/terrain/Noise.h"
#include "engine/core/Random.h"

namespace wk {
namespace {

using Pictures = BiomeSetting::Pictures;

class Gardener {
 public:
  Gardener(const BattleMap& map, const Terrain& terrain, const BiomeSetting& biome)
      : map_(map), terrain_(terrain), biome_(biome), random_(map.seed + map.castle.column * 100 + map.castle.row) {}

  // Moves the pieces out, so it can only be called on a Gardener that is being given up.
  std::vector<SceneryPiece> Plant() && {
    for (const MapTile& tile : map_.tiles) PlantAuthored(tile);
    Scatter({1.4f, 0.92f}, &Gardener::PlantWoods);
    Scatter({2.3f, 1.35f}, &Gardener::PlantProps);
    Scatter({0.9f, 0.45f}, &Gardener::PlantEdges);
    Scatter({1.7f, 1.f}, &Gardener::PlantCover);
    Scatter({2.1f, 1.f}, &Gardener::PlantRipples);
    Scatter({4.5f, 2.5f}, &Gardener::PlantSwimmers);
    PlantFalls();
    return std::move(pieces_);
  }

 private:
  bool Chance(float share) { return random_.Range(0.f, 1.f) < share; }
  // Half as far up and down, to match the squashed view of the ground.
  Vec2 Around(Vec2 point, float radius) { return point + random_.InsideUnitCircle() * Vec2(radius, radius / 2); }

  // Visits points about `spacing` apart, in rows that are staggered and shaken.
  void Scatter(Vec2 spacing, void (Gardener::*plant)(Vec2, const Terrain::Sample&)) {
    const Rect& area = terrain_.Area();
    bool shifted = false;
    for (float y = area.max.y; y > area.min.y; y -= spacing.y, shifted = !shifted) {
      for (float x = area.min.x + (shifted ? spacing.x / 2 : 0); x < area.max.x; x += spacing.x) {
        // The shake reaches 0.36 of the spacing, so a point can land just outside the area;
        // `Terrain::At` then answers with the values at the border.
        const Vec2 point = Vec2(x, y) + random_.InsideUnitCircle() * spacing * 0.36f;
        (this->*plant)(point, terrain_.At(point));
      }
    }
  }

  void Stand(const Pictures& pictures, Vec2 point, float smallest, float largest, Color color = {}) {
    // An empty list places nothing and draws no number, so the stream stays where it was.
    if (pictures.empty()) return;
    pieces_.push_back({random_.Pick(pictures), point, random_.Range(smallest, largest), color});
  }

  void Lay(const Pictures& pictures, Vec2 point, Color color = {}) {
    if (!pictures.empty()) pieces_.push_back({random_.Pick(pictures), point, random_.Range(0.75f, 1.2f), color, true});
  }

  bool OnCliffFace(Vec2 point) const {
    // Holds just inside the lip, where cliff is between 0 and 0.3, and also below it, where higher
    // ground lies 0.5 or 1.15 further up the screen. The first test rules out the plateau proper.
    const auto high = [&](float up) { return terrain_.At(point + Vec2(0, up)).cliff > 0; };
    return terrain_.At(point).cliff < 0.3f && (high(0) || high(0.5f) || high(Terrain::kCliffHeight + 0.1f));
  }

  bool Dry(Vec2 point) const { return terrain_.At(point).liquid < -0.45f && !OnCliffFace(point); }

  // Whether something of that size can stand there and hide nothing that matters.
  bool HasRoom(Vec2 point, float radius, float height) const {
    // Looks up the screen at the ground the picture would cover, asking for less room towards its
    // top. With radius 0.7 and height 2.2, clearance must exceed 0.7 at the foot, 0.49 at 1.1 up
    // and 0 at 1.87 up.
    const auto clear = [&](float up, float room) { return terrain_.At(point + Vec2(0, up)).clearance > room; };
    const auto near = [&](Vec2 landmark) { return Distance(landmark, point) < 1.3f; };
    return Dry(point) && std::ranges::none_of(landmarks_, near) && clear(0, radius) &&
           clear(height * 0.5f, radius * 0.7f) && clear(height * 0.85f, 0);
  }

  // A landmark steps away from a cliff's face, where there is room.
  Vec2 ClearOfCliffs(Vec2 point) const {
    const auto touches = [&](Vec2 at) {
      return OnCliffFace(at + Vec2(-0.8f, 0.4f)) || OnCliffFace(at + Vec2(0, 0.4f)) ||
             OnCliffFace(at + Vec2(0.8f, 0.4f));
    };
    if (terrain_.At(point).cliff > 0.3f || !touches(point)) return point;
    // Tries short moves before long ones, and each goes down the screen. If none fits, the
    // landmark keeps its own point.
    for (float reach = 0.3f; reach < 2.2f; reach += 0.3f) {
      for (const Vec2 way : {Vec2(0, -0.8f), Vec2(1, -0.6f), Vec2(-1, -0.6f), Vec2(1.6f, -0.3f), Vec2(-1.6f, -0.3f)}) {
        const Vec2 moved = point + way * reach;
        if (!touches(moved) && HasRoom(moved, 0.8f, 1.5f) && terrain_.At(moved).woods < 0.4f) return moved;
      }
    }
    return point;
  }

  // Liquid all round, with no bank, fall or bridge over it.
  bool OpenLiquid(Vec2 point, float radius) const {
    // The point towards the top is tested further out by the bank's height, because a bank hangs
    // down over the liquid below its edge.
    const auto open = [&](Vec2 offset) {
      const Terrain::Sample sample = terrain_.At(point + offset);
      return sample.liquid > 0.25f && sample.clearance > 0.2f && !OnCliffFace(point + offset);
    };
    return std::ranges::all_of(
        std::array<Vec2, 5>{{{0, 0}, {-radius, 0}, {radius, 0}, {0, -radius / 2}, {0, radius / 2 + biome_.bankHeight}}},
        open);
  }

  void PlantLandmark(const SpriteName& picture, Vec2 point) {
    // Records where the landmark really stands, so that `HasRoom` keeps later pieces at least 1.3
    // away from it.
    landmarks_.push_back(ClearOfCliffs(point));
    pieces_.push_back({picture, landmarks_.back()});
  }

  void PlantAuthored(const MapTile& tile) {
    const Vec2 point = tile.cell.Position();
    if (tile.ground == Ground::tree) Stand(biome_.trees, Around(point, 0.3f), 0.95f, 1.15f);
    if (tile.ground == Ground::rock) Stand(biome_.rocks, Around(point, 0.3f), 0.9f, 1.25f);
    if (tile.ground == Ground::landmark) PlantLandmark(biome_.landmarks[0], point);
    if (tile.ground == Ground::second_landmark) PlantLandmark(biome_.landmarks[1], point);
  }

  void PlantWoods(Vec2 point, const Terrain::Sample& sample) {
    const bool onCliff = sample.cliff > 0.6f && Noise(point * 0.35f) > -0.3f && Chance(0.8f);
    if (!(onCliff || sample.woods > 0.5f + Noise(point * 0.5f) * 0.2f) || !HasRoom(point, 0.7f, 2.2f)) return;
    // Woods of 0.8 and a clearance of 8 give 0.35 + 0.2 = 0.55, hence a smallest size of about
    // 1.04 away from cliffs.
    const float thickness = Clamp01((sample.woods - 0.55f) * 1.4f) + Clamp01((sample.clearance - 3) / 10) * 0.4f;
    const Color shade = Lerp(Color{}, biome_.woodsShade, thickness + random_.Range(-0.15f, 0.15f));
    const float size = onCliff ? 0.8f : 0.9f + 0.25f * Clamp01(thickness);
    Stand(thickness < 0.3f && Chance(0.15f) ? biome_.trees : biome_.woods, point, size, size + 0.25f, shade);
  }

  // A prop, at times with smaller company.
  void PlantProps(Vec2 point, const Terrain::Sample& sample) {
    const Ground ground = map_.At(Cell::Under(point));
    if (ground == Ground::tree || ground == Ground::rock || sample.woods > 0.6f) return;
    if (!Chance(sample.woods > 0.1f ? 0.7f : 0.45f) || !HasRoom(point, 0.6f, 0.7f)) return;
    Stand(Chance(0.22f) ? biome_.rocks : biome_.props, point, 0.8f, 1.1f);
    const Vec2 beside = point + Vec2(Chance(0.5f) ? 0.65f : -0.65f, random_.Range(-0.3f, -0.1f));
    if (Chance(0.45f) && HasRoom(beside, 0.4f, 0.5f)) Stand(biome_.props, beside, 0.55f, 0.75f);
  }

  // What lines the road, the shores and the feet of cliffs.
  void PlantEdges(Vec2 point, const Terrain::Sample& sample) {
    const auto above = [&](float up) { return terrain_.At(point + Vec2(0, up)); };
    if (sample.liquid > -0.15f) {
      if (sample.clearance < 0.5f || OnCliffFace(point)) return;
      // Dry ground this far up means that a bank hangs above the point; shore plants and floating
      // things are kept off there.
      const bool belowBank = above(biome_.bankHeight + 0.3f).liquid < 0;
      if (!belowBank && sample.liquid < 0.35f && Chance(0.4f)) Stand(biome_.shore, point, 0.75f, 1.15f);
      if (!belowBank && sample.liquid > 0.7f && Chance(sample.depth < 0.9f ? 0.13f : 0.012f)) {
        Lay(biome_.floating, point);
      }
      // The shore then lies between `bankHeight` - 0.1 and `bankHeight` + 0.3 further up, which
      // puts the point close to the bank's foot.
      const bool atFoot = belowBank && above(biome_.bankHeight - 0.1f).liquid > 0 && sample.liquid > 0.3f;
      if (atFoot && Chance(0.25f)) Stand(biome_.rocks, point, 0.35f, 0.6f);
    } else if (sample.road < Terrain::kRoadHalfWidth - 0.25f) {
      if (Chance(0.6f)) Lay(biome_.pebbles, point);
    } else if (std::abs(sample.road - Terrain::kRoadHalfWidth - 0.15f) < 0.2f) {
      if (Chance(0.6f)) Lay(biome_.verge, point);
    } else if (sample.cliff < 0 && above(0.9f).cliff < 0 && above(1.25f).cliff > 0 && sample.clearance > 0.3f) {
      // The lip is 0.9 to 1.25 above, around the cliff's height of 1.05, so these rocks gather at
      // its foot.
      if (Chance(0.45f)) Stand(biome_.rocks, point, 0.4f, 0.8f);
    }
  }

  // A clump of one kind of plant.
  void PlantCover(Vec2 centre, const Terrain::Sample& sample) {
    if (sample.woods > 0.6f || biome_.cover.empty() || !Chance(0.6f)) return;
    // One picture is picked for the whole clump, but each plant is tested for room alone, so a
    // clump beside a road may come out thinner.
    const Pictures kind{random_.Pick(biome_.cover)};
    for (int count = random_.Range(1, 5); count > 0; --count) {
      const Vec2 point = Around(centre, 0.65f);
      if (HasRoom(point, 0.15f, 0)) Lay(kind, point);
    }
  }

  void PlantRipples(Vec2 point, const Terrain::Sample& sample) {
    if (biome_.palette.crust && sample.depth > 0.88f) return;
    if (OpenLiquid(point, 0.5f) && Chance(0.7f)) Lay(biome_.ripples, point, biome_.palette.foam);
  }

  void PlantSwimmers(Vec2 point, const Terrain::Sample& sample) {
    if (sample.clearance > 1.5f && OpenLiquid(point, 1.6f) && Chance(0.3f)) Stand(biome_.swimmers, point, 0.85f, 1);
  }

  // Streaks hang side by side wherever liquid pours over a cliff's edge.
  void PlantFalls() {
    constexpr Vec2 kSpacing{0.36f, 0.08f};
    const Rect& area = terrain_.Area();
    for (float x = area.min.x; x < area.max.x; x += kSpacing.x) {
      bool high = false;
      for (float y = area.max.y; y > area.min.y; y -= kSpacing.y) {
        const Terrain::Sample sample = terrain_.At({x, y});
        // `exchange` hands back the value from the step above and stores this one, which `!high`
        // then reads. The test thus holds only on the first step below a cliff top, at the edge
        // that faces down the screen.
        if (std::exchange(high, sample.cliff > 0) && !high && sample.liquid > 0.2f) {
          pieces_.push_back({"biomes/common/fall", {x, y}, 1, biome_.palette.foam, true});
        }
      }
    }
  }

  const BattleMap& map_;
  const Terrain& terrain_;
  const BiomeSetting& biome_;
  RandomSource random_;
  std::vector<SceneryPiece> pieces_;
  std::vector<Vec2> landmarks_;
};

}  // namespace

std::vector<SceneryPiece> PlaceScenery(const BattleMap& map, const Terrain& terrain, const BiomeSetting& biome) {
  return Gardener(map, terrain, biome).Plant();
}

}  // namespace wk
