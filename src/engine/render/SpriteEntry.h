#pragma once

#include <array>
#include <string>

#include "engine/render/Atlas.h"
#include "engine/render/SpriteFile.h"

namespace wk {

// What all Sprites of one name share. Entries last for the whole run.
struct SpriteEntry {
  std::string name;
  // The Assets::Revision at which `found` and `picture` were read.
  int revision = -1;
  bool found = false;
  bool reported = false;
  Picture picture;
  // The levels that have been drawn.
  std::array<AtlasImage, Picture::kLevels> images;
};

}  // namespace wk
