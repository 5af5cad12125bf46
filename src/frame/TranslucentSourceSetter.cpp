/*
 * On each enabling, fills in the blur source if none is set and a main camera exists.
 */
#include "frame/TranslucentSourceSetter.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace wk {

void TranslucentSourceSetter::OnEnable() {
  if (!translucentImage->source && Camera::main) translucentImage->source = Camera::main->Owner().Get<BlurSource>();
}

}  // namespace wk
