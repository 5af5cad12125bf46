#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/ColorGrade.h"
#include "state/config/ContentFiles.h"
#include "state/config/MissionSetting.h"
#include "state/config/Names.h"

namespace wk {

// How one kind of country looks: the colours that its ground is painted in, and the pictures scattered over it.
struct BiomeSetting {
  // A name that is listed twice is picked twice as often. A rig plays its `idle`.
  using Pictures = std::vector<SpriteName>;

  struct Palette {
    Color ground;
    Color darkPatches;
    Color lightPatches;
    Color woodsFloor;
    Color road;
    Color rock;
    Color bank;
    Color shallows;
    Color deep;
    Color foam;
    // Plates of it float on the liquid: cooled rock, or ice.
    std::optional<Color> crust;
  };

  Palette palette;
  ColorGrade grade;
  // How far the liquid lies below the ground, in world units.
  float bankHeight = 0.55f;
  // What the depths of the woods are multiplied by.
  Color woodsShade;

  SpriteName tile;
  SpriteName bridge;
  std::array<SpriteName, 2> landmarks;
  Pictures woods;
  Pictures trees;  // Those that stand alone.
  Pictures rocks;
  Pictures props;
  Pictures shore;
  Pictures swimmers;  // A few, far from the shore.
  // These lie flat.
  Pictures cover;
  Pictures verge;
  Pictures pebbles;
  Pictures floating;
  Pictures ripples;  // Tinted as the foam.
};

// Reads biomes/<type>.yaml. Throws RecordError.
BiomeSetting LoadBiome(MissionSetting::MissionBiomType type, const ContentFiles& content = ContentFiles::Baked());

}  // namespace wk
