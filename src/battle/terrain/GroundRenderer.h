#pragma once

#include <memory>

#include "battle/terrain/Terrain.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldRenderer.h"
#include "state/config/BiomeSetting.h"

namespace wk {

// The whole ground as one picture, so that a frame pays for one layer however rich it is. The picture is painted when
// it is first drawn, and its edges are stretched over whatever the camera sees beyond it.
class GroundRenderer : public WorldRenderer {
 public:
  GroundRenderer(Terrain terrain, BiomeSetting biome, const Rect& area);

  void Draw(DrawList& list, const View& view) override;

 private:
  void Paint();

  Terrain terrain_;
  BiomeSetting biome_;
  Rect area_;
  std::unique_ptr<Texture> picture_;
};

}  // namespace wk
