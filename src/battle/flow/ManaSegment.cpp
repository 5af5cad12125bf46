/*
 * Records the images' own colors on waking, then switches the images between those and one shared
 * disabled color.
 */
#include "battle/flow/ManaSegment.h"

#include "engine/ui/Image.h"

namespace wk {

void ManaSegment::Awake() {
  for (const Handle<Image>& part : image) enabledColor.push_back(part->color);
}

void ManaSegment::EnableSegment() {
  // Colors are matched by position, so the image list must not grow or be reordered after Awake.
  for (std::size_t i = 0; i < image.size(); ++i) image[i]->color = enabledColor[i];
}

void ManaSegment::DisableSegment() {
  for (const Handle<Image>& part : image) part->color = disabledColor;
}

}  // namespace wk
