#pragma once

#include <cstdint>
#include <vector>

#include "battle/terrain/Terrain.h"
#include "state/config/BiomeSetting.h"

namespace wk {

// Paints everything that lies flat or falls away: grass, road, liquid, banks and cliffs.
// It works down the screen, so that wherever the ground drops it can hang a rock face from the edge.
class GroundPainter {
 public:
  GroundPainter(const Terrain& terrain, const BiomeSetting& biome);

  // Opaque RGBA rows, the top one first. Strips of the same rows can be painted at the same time and fit together.
  std::vector<std::uint8_t> Paint(Vec2 topLeft, float pixelSize, int width, int height) const;

 private:
  // The last edge of one kind that a column of pixels went over.
  struct Drop {
    float height;
    bool over = true;   // The pixel above is already past the edge.
    float below = 100;  // How far down from it.
    float liquid = -1;  // At the edge: above 0 it pours over.

    void Step(bool nowOver, float pixelSize, float liquidHere);
    float PastFoot() const { return below - height; }
  };

  struct Column {
    Drop bank;
    Drop cliff;
  };

  Color Pixel(Vec2 point, float pixelSize, Column& column) const;
  Color Surf(Color under, float pastFoot, float grain) const;
  Color Grass(Vec2 point, const Terrain::Sample& sample, float grain) const;
  Color Land(Vec2 point, const Terrain::Sample& sample, float grain) const;
  Color Road(Color under, Vec2 point, float distance, float grain) const;
  Color Liquid(Vec2 point, const Terrain::Sample& sample, float grain) const;
  Color Crust(Color under, Vec2 point, float depth, float grain) const;
  Color RockFace(Color under, Vec2 point, const Drop& drop, float grain) const;
  Color Fall(Color under, Vec2 point, const Drop& drop, float grain) const;

  const Terrain& terrain_;
  BiomeSetting::Palette palette_;
  float bankHeight_;
  Color edgeInk_;
};

}  // namespace wk
