#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "state/config/MissionSetting.h"

namespace wk {

class Image;
class Text;

// One objective, in the battle's side panel or on a mission's card. Only `description` must be there.
class ObjectiveItem : public Component {
 public:
  Handle<Text> title, description;
  Handle<Image> checkbox, icon, background;
  std::array<Sprite, 2> checkboxSprite, backSprite;  // open, then met
  bool colorText = false;
  Color normalColor, greenColor;

  TargetSetting targetSetting;
  bool complete = false;

  // Writes the objective's title, and this text under it.
  void SetTexts(std::string text);
  void SetComplete(bool met);
};

// One of the pieces that objectives are worded from.
std::string ObjectiveWord(const char* key);
std::string ObjectiveTitle(TargetSetting::TargetType type);
// What the objective asks for, with its times in minutes and seconds: "Defeat enemies × 50".
std::string ObjectiveGoal(const TargetSetting& target);
// The material that a `resource_grab` objective is shown with: the first that it asks for, if any.
std::optional<ResourceType> FirstMaterial(const Resource& resource);

}  // namespace wk
