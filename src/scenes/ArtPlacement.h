#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace wk {

// A child in the world, placed in the art pixels of its parent's picture.
inline Object& AddPart(Object& parent, std::string name, Vec2 artPosition = {0, 0}, bool active = true) {
  Object& part = parent.AddChild(std::move(name));
  part.localPosition = artPosition / kArtPixelsPerUnit;
  part.SetActive(active);
  return part;
}

}  // namespace wk
