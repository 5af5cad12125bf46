#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "state/config/Records.h"

namespace wk {

class Button;
class Image;
class Text;
struct MobAbilityClass;

// What an ability does for that kind of enemy, in the player's language.
std::string MobAbilityDescription(const EnemySetting& enemy, const MobAbilityClass& ability);

class MobAbilityDescItem : public Component {
 public:
  Handle<Text> title, description;
};

// Describes a kind of enemy: its figures, its rank and its abilities.
class MobDescriptionPopup : public Component {
 public:
  Handle<Text> mobName, about;
  Handle<Image> mobIcon, elementIcon;
  Handle<Text> health, moveSpeed, goldReward, expReward;
  Handle<Text> rankName, rankDescription;
  Handle<Object> rankInfoButton, rankTooltip;
  Handle<Object> abilityParent;
  Template abilityPref;
  std::vector<Handle<MobAbilityDescItem>> abilityItemList;
  const EnemySetting* setting = nullptr;

  void UpdatePopup(const EnemySetting* curSetting);

  void OnEnable() override { rankTooltip->SetActive(false); }
};

// An enemy and its count in the list of waves.
class EnemyItem : public Component {
 public:
  Handle<Text> countText;
  Handle<Image> icon, blur;
  const EnemySetting* setting = nullptr;

  void ShowMobDescription();
};

// An enemy on a mission's card.
class MobIconItem : public Component {
 public:
  Handle<Image> icon, frame, back;
  Handle<Button> button;
  Handle<Object> mySelection;
  const EnemySetting* setting = nullptr;
  bool blockButton = false;

  void ShowMobDescription();
  void ShowSelection(bool show) { mySelection->SetActive(show); }

  void OnEnable() override;
};

}  // namespace wk
