#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace wk {

class Text;

// Makes the image on its object the badge of a place: a medal for the first three, a numbered shield for the others.
class PlaceIcon : public Component {
 public:
  Handle<Text> PlaceText;
  int place = 0;
  Sprite Place1, Place2, Place3, PlaceTop10, PlaceOthers;

  void SetPlace() const;

  void Start() override { SetPlace(); }
};

}  // namespace wk
