#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace wk {

class Text;

// A row for a list of stories, on an object with a Toggle. No window has such a list yet.
class StoryItem : public Component {
 public:
  Sprite DefaultBack, SelectedBack, DisabledBack;
  Handle<Image> Back;
  Handle<Text> Name;
  Handle<Object> Lock;
  bool interactable = true;

  void SetValues(std::string name, bool available);

  void Start() override;

 private:
  void UpdateLook();
};

}  // namespace wk
