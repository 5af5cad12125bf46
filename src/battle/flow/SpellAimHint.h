#pragma once

#include "engine/core/Component.h"

namespace wk {

class Image;
class Text;

// While a spell is being aimed, says which gesture it is waiting for.
class SpellAimHint : public Component {
 public:
  Handle<Object> plate;
  Handle<Image> icon;
  Handle<Text> text;

  void LateUpdate() override;
};

}  // namespace wk
