#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace wk {

class Button;

// One face to choose.
class AvatarItem : public Component {
 public:
  Handle<Object> selected;
  Handle<Button> button;
  int avatarIndex = 0;

  void SelectAvatar() const;
  void UpdateItem() const;
};

// The modal in which the player chooses a face.
class AvatarSelectManager : public Component {
 public:
  static inline Handle<AvatarSelectManager> instance;

  std::vector<Handle<AvatarItem>> items;

  void UpdateItems() const;

  void Awake() override { instance = this; }
  void OnEnable() override { UpdateItems(); }
};

}  // namespace wk
