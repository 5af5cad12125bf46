#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/Resource.h"

namespace wk {

class Image;
class Text;

// One cell of a resource bar, a price list or a reward.
class ResourceItem : public Component {
 public:
  Handle<Image> back, icon;
  Handle<Text> text;
};

// A bar that follows the player's balance or the battle's pool, in whichever cells it has.
class ResourcePanel : public Component, public PerMaterial<Handle<ResourceItem>> {
 public:
  bool updateOnEnable = true;
  bool missionResources = false;
  Handle<ResourceItem> coins, drawing, talantMedal;

  void OnEnable() override;
  void Start() override { Refresh(); }

 private:
  void Refresh();
};

// Gives a toggle's image one of two sprites.
class ResCard : public Component {
 public:
  Sprite Unsel, Sel;

  void Start() override;
};

}  // namespace wk
