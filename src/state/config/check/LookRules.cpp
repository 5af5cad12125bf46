/*
 * Checks that the pictures, sounds and particle effects that the settings name are there, and that
 * the tables of icons and items are in order and have their texts. CheckAssetNames compares names
 * with the content files: templates by walking through the records, sprites and sounds by the
 * mentions gathered in the source map. CheckLooks deals with the tables themselves.
 */
#include "engine/records/Yaml.h"
#include "state/config/EnemySetting.h"
#include "state/config/GlobalEffectSetting.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"
#include "state/config/TowerSetting.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

// Gathers the top-level keys of the files in sounds. The file's own name does not become part of a
// sound's name.
std::set<std::string> SoundNames(const ContentFiles& content) {
  std::set<std::string> names;
  for (const ContentFile& file : content.In("sounds", ".yaml")) {
    const Document sounds = ParseYaml(file.text, file.name);
    for (const Document& sound : sounds.children) names.insert(sound.key);
  }
  return names;
}

// A template is built from the particle effect or the picture that it is named after.
void CheckTemplateNames(ContentCheck& check) {
  std::set<std::string> effects;
  for (const ContentFile& file : check.content.In("particles", ".yaml")) {
    // The file's name without its extension is the first half of an effect's name: the key spark
    // in fire.yaml becomes "fire/spark".
    const std::string group = std::filesystem::path(file.name).stem();
    const Document document = ParseYaml(file.text, file.name);
    for (const Document& effect : document.children) effects.insert(group + "/" + effect.key);
  }
  // An empty name means no effect and passes. The group is put in front before the search, so an
  // enemy's "poison" is looked for as "enemies/poison".
  const auto particles = [&](const TemplateName& name, const std::string& group = "") {
    check.That(name.empty() || effects.contains(group + name), name,
               fmt::format("there is no particle effect '{}'", group + name));
  };
  // Unlike with particles, an empty name is not let through.
  const auto picture = [&](const TemplateName& name, const std::string& group = "") {
    const std::string file = "art/" + group + name + ".svg";
    check.That(check.content.Has(file), name, "there is no picture " + file);
  };

  const auto& catalog = check.settings.catalog;
  for (const EnemySetting* enemy : catalog.All<EnemySetting>()) {
    // The name in the record is relative to art/effects, while a tower's projectile below is
    // relative to art itself.
    for (const TemplateName& spot : enemy->deathEffect) picture(spot, "effects/");
    for (const MobAbilityClass& ability : enemy->mobAbilities) particles(ability.abilityEffect, "enemies/");
  }
  for (const TowerSetting* tower : catalog.All<TowerSetting>()) {
    for (const TemplateName& shot : tower->projectile) picture(shot);
  }
  for (const SpellSetting* spell : catalog.All<SpellSetting>()) {
    particles(spell->flyEffect);
    particles(spell->hitEffect);
  }
  for (const GlobalEffectSetting* weather : catalog.All<GlobalEffectSetting>()) particles(weather->effectPrefab);
}

// Each row must have the enumeration value equal to its position, counted from 0. The position
// moves on whether or not a row passes, so two swapped rows give two faults and the rows after
// them still pass.
template <class Table, class Field>
void CheckOrder(ContentCheck& check, const Table& table, Field kind) {
  int position = 0;
  for (const auto& row : table) {
    check.That(static_cast<int>(row.*kind) == position++, row, "the rows must be in the order of their enumeration");
  }
}

}  // namespace

void CheckAssetNames(ContentCheck& check) {
  CheckTemplateNames(check);
  const std::set<std::string> sounds = SoundNames(check.content);
  // Each mention carries the type of the field, the name in it and its place. As the place is
  // already known, the faults are added directly and not through That.
  for (const auto& [kind, name, place] : check.sources.mentions) {
    if (name.empty()) continue;
    if (*kind == typeid(SpriteName) && !check.content.Has("art/" + name + ".svg")) {
      check.faults.push_back(fmt::format("{}: there is no picture art/{}.svg", place, name));
    }
    // A sound may be an entry of the sound files or a tune in music/battle, so it is blamed only
    // when both lack it.
    if (*kind == typeid(SoundName) && !sounds.contains(name) && !check.content.Has("music/battle/" + name + ".abc")) {
      check.faults.push_back(fmt::format("{}: there is no sound '{}'", place, name));
    }
  }
}

void CheckLooks(ContentCheck& check) {
  const LookSettings& looks = check.settings;
  CheckOrder(check, looks.statIconData, &StatIconData::statType);
  CheckOrder(check, looks.targetIconData, &TargetIconData::targetType);
  CheckOrder(check, looks.gameItemDatas, &GameItemData::type);
  for (const StatIconData& stat : looks.statIconData) check.Text("Specifications", stat.nameIndex);
  for (const ResourceData& resource : looks.resourceDatas) check.Text("Resources", resource.resourceName_key);
  for (const std::string& key : looks.elementName_key) check.Text("Elements", key);
  for (const GameItemData& item : looks.gameItemDatas) {
    check.Text("ITEMS", item.itemName_key);
    check.Text("ITEMS", item.itemDescription_key);
    // Qualities count from 0, so the count itself is already too high.
    check.Within(item.quality, 0, kQualityCount - 1, "quality");
  }
  check.Given(looks.avatar, "avatar");
  check.Given(looks.avatarFrame, "avatarFrame");
}

}  // namespace wk
