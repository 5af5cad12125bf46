/*
 * Declares the tables of icons, names and colours that screens look up by enumeration value or by
 * quality. An entry is found by its position, so the order of an enumeration's values and the size
 * of its table belong together.
 */
#pragma once

#include "engine/core/Math.h"
#include "state/config/BattleKinds.h"
#include "state/config/MissionSetting.h"

namespace wk {

// Qualities run from 0 to 4.
inline constexpr int kQualityCount = 5;

template <class T>
using PerQuality = std::array<T, kQualityCount>;

// The figures of a tower that panels list.
enum class StatType {
  // The numbers index LookSettings::statIconData, so a value put in the middle shifts all entries
  // after it.
  attack_radius,
  damage,
  attack_speed,
  bullet_speed,
  lock_speed,
  crit,
  slow,
  sick,
  tick_damage,
  mine_mult,
  mod_duration,
  aoe_radius
};

struct StatIconData {
  // The lookup does not consult this field; the entry's place in the table decides.
  StatType statType = StatType::attack_radius;
  SpriteName icon;
  std::string nameIndex;  // "Specifications"
};

struct TargetIconData {
  TargetSetting::TargetType targetType = TargetSetting::TargetType::kill_waves;
  SpriteName icon;
  SpriteName scrollIcon;  // on paper
};

struct ResourceData {
  std::string resourceName_key;  // "Resources"
  SpriteName icon;
  int quality = 0;
};

// How an item that is no material is shown.
struct GameItemData {
  // Indexes gameItemDatas by number, like StatType its own table.
  enum class GameItemType { coin, talant_medal, drawing, energy_potion, science_book, add_energy, scroll, artifact };

  GameItemType type = GameItemType::coin;
  std::string itemName_key;  // "ITEMS"
  std::string itemDescription_key;
  SpriteName icon;
  int quality = 0;
};

ResourceType ToResourceType(GameItemData::GameItemType type);

struct EffectSound {
  SoundName teleportSound;
  SoundName reviveSound;
};

// The icons, colours and names that many screens share. Tables are indexed by their enumeration or by its number.
struct LookSettings {
  // The counts are written by hand and must follow the enumerations: StatType has 12 values, 0 to
  // 11. Looking up a value beyond the count with a const table throws std::out_of_range.
  EnumArray<StatType, StatIconData, 12> statIconData{};
  EnumArray<TargetSetting::TargetType, TargetIconData, 8> targetIconData{};
  EnumArray<ResourceType, ResourceData, kMaterialCount> resourceDatas{};
  EnumArray<GameItemData::GameItemType, GameItemData, 8> gameItemDatas{};

  PerElement<SpriteName> elementIcon{};
  PerElement<SpriteName> elementActionIcon{};
  PerElement<std::string> elementName_key{};  // "Elements"
  PerElement<Color> elementColor{};
  PerElement<Color> elementBloodColor{};
  PerElement<Color> elementLight{};
  PerElement<Color> elementMedium{};

  // These are plain arrays, and [] does not check the index, so a quality must lie within 0 to 4
  // before it is used here.
  PerQuality<SpriteName> volumeIconsByQuality;
  PerQuality<SpriteName> storageBackByQuality;
  PerQuality<SpriteName> itemBackByQuality;
  PerQuality<SpriteName> itemBackByQualitySmall;
  SpriteName itemBackResources;
  SpriteName itemBackResourcesSmall;

  Color greenColor;
  Color redColor;
  Color whiteTextColor;
  Color greyTextColor;

  std::vector<SpriteName> avatar;
  std::vector<SpriteName> avatarFrame;
  EffectSound effectSound;
};

}  // namespace wk
