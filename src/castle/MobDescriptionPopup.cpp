/*
 * Turns the settings of an enemy into the texts and icons of its description. Clicks on an enemy's
 * icon pass through ShowDescriptionOf, which picks the menu or the battle popups as the place to
 * show it. UpdatePopup fills the fields and makes one row per ability. Rank and abilities share
 * the same path to their text: MobAbilityDescription fills in the numbers, and ShownDescription
 * trims the result for the screen.
 */
#include "castle/MobDescriptionPopup.h"

#include <fmt/format.h>

#include "battle/flow/PopupManager.h"
#include "campaign/MissionDescription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

std::string NameOf(const EnemySetting& enemy) { return Localize("Mobs", enemy.enemyName_key); }

// Fills the marks "<stem0>", "<stem1>" and so on from one field of each entry.
template <class Entry, class Value>
std::string FillNumbered(std::string text, std::string_view stem, const std::vector<Entry>& entries,
                         Value Entry::*field) {
  // The numbers in the marks count from zero: with the stem "num" and distances 3 and 5, "<num0>"
  // becomes 3 and "<num1>" becomes 5. An empty list leaves the text as it is.
  for (std::size_t index = 0; index < entries.size(); ++index) {
    const std::string mark = fmt::format("<{}{}>", stem, index);
    text = FillPlaceholders(text, {{mark, entries[index].*field}});
  }
  return text;
}

std::string ReductionLines(const std::vector<ReduceDamageAbility>& reductions) {
  std::string lines;
  for (const ReduceDamageAbility& reduction : reductions) {
    // The value is the share of damage that still gets through, so 0.75 is printed as "-25%".
    const std::string percent = fmt::format("<color=#EB5757>-{}%</color>", RoundToInt((1 - reduction.value) * 100));
    lines += Localize("Abilitys", reduction.abilityDescription_key, {{"<percent>", percent}}) + "\n";
  }
  return lines;
}

// On the screen a closing line break would only be an empty line.
std::string ShownDescription(const EnemySetting& enemy, const MobAbilityClass& ability) {
  std::string text = MobAbilityDescription(enemy, ability);
  // Only the last break goes; those between several reductions keep them on separate lines.
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

void ShowDescriptionOf(const EnemySetting& enemy) {
  // The menu takes precedence, and the battle's popup manager is used only where no menu manager
  // exists.
  if (MenuManager::instance) return MenuManager::instance->ShowMobDetails(enemy);
  PopupManager::instance->ShowMobDescriprionPopup(enemy);
}

}  // namespace

std::string MobAbilityDescription(const EnemySetting& enemy, const MobAbilityClass& ability) {
  std::string text = Localize("Skills", ability.abilityDescription_key);
  switch (ability.type) {
    case AbilityType::evasion:
      return FillNumbered(text, "chance", ability.evasionAbility, &EvasionAbility::evasionChance);
    case AbilityType::mob_spawn:
      // Spawning by distance keeps its text unfilled, and mobToSpawn is not touched in that case.
      if (ability.mobSpawnTrigger == SpawnTrigger::on_distance) break;
      return FillPlaceholders(
          text, {{"<name0>", NameOf(enemy)}, {"<num>", ability.mobCount}, {"<name1>", NameOf(*ability.mobToSpawn)}});
    case AbilityType::multiple_attacks: return FillPlaceholders(text, {{"<num>", ability.attackCount}});
    case AbilityType::area_attack_on_death:
      return FillPlaceholders(text, {{"<name>", NameOf(enemy)}, {"<num0>", ability.attackRaduis}, {"<num1>", 1}});
    case AbilityType::revive: return FillPlaceholders(text, {{"<chance>", ability.reviveChance}});
    case AbilityType::protection:
      return FillPlaceholders(text, {{"<num>", 2}, {"<name>", NameOf(*ability.protectorToSpawn)}});
    case AbilityType::distance_attack:
      return FillNumbered(text, "num", ability.distanceAttackAbilities, &DistanceAttackAbility::distance);
    case AbilityType::remove_aim: return FillPlaceholders(text, {{"<chance>", ability.removeAimChance}});
    // Each reduction brings its own localized line, so the ability's general text is dropped here.
    case AbilityType::reduce_damage: return ReductionLines(ability.reduceDamageAbilities);
    case AbilityType::none: break;
  }
  return text;
}

void MobDescriptionPopup::UpdatePopup(const EnemySetting* curSetting) {
  // Null leaves the popup showing the previous enemy.
  if (!curSetting) return;
  setting = curSetting;
  mobName->text = NameOf(*setting);
  about->text = Localize("Mobs", setting->enemyName_key + "_about");
  mobIcon->sprite = setting->icon;
  elementIcon->sprite = DataManager::setting->elementIcon[setting->element];
  health->text = FloatText(setting->health);
  moveSpeed->text = FloatText(setting->moveSpeed);
  goldReward->text = expReward->text = FloatText(setting->reward);

  // Ranks count from one while the list and the keys count from zero: rank 1 reads entry 0 and key
  // "0". A rank outside the list makes at() throw.
  const MobAbilityClass& rankAbility = DataManager::setting->rankAbilities.at(setting->rank - 1);
  rankName->text = Localize("Ranks", std::to_string(setting->rank - 1));
  rankInfoButton->SetActive(rankAbility.type != AbilityType::none);
  // Reads back the flag set just above. For a rank without an ability the old description stays in
  // place behind the hidden button.
  if (rankInfoButton->ActiveSelf()) rankDescription->text = ShownDescription(*setting, rankAbility);

  abilityParent->DestroyChildren();
  // The handles go together with the rows they pointed to, before new ones are added.
  abilityItemList.clear();
  for (const MobAbilityClass& ability : setting->mobAbilities) {
    MobAbilityDescItem& row = abilityPref.Instantiate<MobAbilityDescItem>(*abilityParent);
    row.title->text = Localize("Skills", ability.abilityName_key);
    row.description->text = ShownDescription(*setting, ability);
    abilityItemList.push_back(row);
  }
}

void EnemyItem::ShowMobDescription() { ShowDescriptionOf(*setting); }

// The flag is read only here, so blockButton has to be set before the item is enabled.
void MobIconItem::OnEnable() { button->SetEnabled(!blockButton); }

void MobIconItem::ShowMobDescription() {
  ShowDescriptionOf(*setting);
  // Besides opening the description, the item on a mission's card reports itself as the selected
  // one.
  MissionDescription::instance->SelectMob(this);
}

}  // namespace wk
