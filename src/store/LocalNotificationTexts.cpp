/*
 * Composes a notice: its text, its picture and where its second button leads. Texts are joined
 * from numbered phrases and localized names, chosen by the building's level at the time of
 * composing and by what that level's record unlocks. The actions are only stored here; they run
 * when the player follows the notice, and open the matching window of the menu.
 */
#include <fmt/format.h>

#include "castle/ArsenalManager.h"
#include "castle/ScienceManager.h"
#include "engine/text/RichText.h"
#include "frame/LocalizationManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/SpellSetting.h"
#include "state/config/TowerSetting.h"
#include "store/LocalNotificationManager.h"

namespace wk {
namespace {

std::string Phrase(int key) { return Localize("SingletoneModals", std::to_string(key)); }

// Empty beyond the last key.
std::string PhraseOfLevel(int level, std::vector<int> keys) {
  // Only the upper end is tested. ShowInTurnCor has already dropped notices whose level is
  // negative.
  return level < std::ssize(keys) ? Phrase(keys[level]) : "";
}

// Names a new tower, a new tower with its enhancement, or an enhancement for a tower that the
// player already has. The second case covers the enhancement for which AddOfflineNotification
// queues no notice of its own. A record without a skill index falls back to the tower's name
// alone.
std::string TowerText(const TowerSetting& tower, const BuildScienceLevel& level, bool towerIsNew) {
  const std::string name = Localize("Fortifications", tower.towerName_key);
  const bool bringsSkill = !towerIsNew || level.addUpType == BuildScienceUpType::unlock_skill;
  if (!bringsSkill || level.skillIndex.empty()) return fmt::format("{} {}!", Phrase(18), name);
  const std::string skill = Localize("Enhancements", tower.skill.at(level.skillIndex.front()).skillName_key);
  if (towerIsNew) return fmt::format("{} {}, {} {}", Phrase(18), name, Phrase(19), skill);
  // Placeholders let a translation put the two names in either order.
  return FillPlaceholders(Phrase(22), {{"<Name1>", skill}, {"<Name2>", name}});
}

std::string SpellText(const SpellSetting& spell) {
  const Settings& settings = *DataManager::setting;
  const std::string element = Phrase(25) + " " + Localize("Elements", settings.elementName_key[spell.element]);
  return fmt::format("{} {}:\n{}!", Phrase(24), Colored(element, settings.elementColor[spell.element]),
                     Localize("Spells", spell.spellName_key));
}

std::string MarketText(int level) {
  if (level == 0) return Phrase(27);
  // Levels 1 to 4 use phrases 29 to 32 after the common phrase 28, so level 2 joins 28 and 30.
  // Higher levels give an empty text.
  return level <= 4 ? fmt::format("{} {}!", Phrase(28), Phrase(28 + level)) : "";
}

void OpenArsenalAt(const TowerSetting* tower) {
  DataManager::instance->arsenalTowerOpenIndex = tower->towerIndex;
  // It learns which towers are open, and which to show, only as it opens.
  if (ArsenalManager::instance) ArsenalManager::instance->Owner().SetActive(false);
  MenuManager::instance->OpenNormalPanel("Arsenal");
}

// The academy always opens on its sciences, so the switch has to follow the opening.
Routine OpenAcademyCor(bool atVolumes) {
  Routine opening = MenuManager::instance->OpenNormalPanelCor("Academy");
  co_await opening;
  // A window opened while this one waited has taken its place.
  const Handle<ScienceManager>& academy = ScienceManager::instance;
  if (atVolumes && academy && academy->Live()) academy->SwitchToVolumes();
}

void OpenAcademy(bool atVolumes) { MenuManager::instance->StartRoutine(OpenAcademyCor(atVolumes)); }

}  // namespace

LocalNotificationManager::Notice LocalNotificationManager::Compose(const NotificationItem& item) const {
  using enum Notice::SecondButton;
  const Settings& settings = *DataManager::setting;
  // A title has no building, so it has to be dealt with before `buildingSetting` is dereferenced.
  if (item.type == NotificationType::title) {
    const LeagueData& league = settings.companyLeagueDatas.at(DataManager::instance->curCompanyLeagueIndex);
    return {fmt::format("{} {}! {}", Phrase(43), Localize("Titles", league.leagueName_key), Phrase(44)), league.icon,
            [] { MenuManager::instance->OpenBookPanel("ProfilePersonal"); }};
  }

  const int level = DataManager::instance->Level(*item.buildingSetting);
  const BuildScienceLevel& record = item.buildingSetting->buildScienceLevels.at(level);
  switch (item.type) {
    // The record that unlocks a spell must name it in `spellToUnlock`, as both the text and the
    // picture are taken from there.
    case NotificationType::spell:
      return {SpellText(*record.spellToUnlock), record.spellToUnlock->spellIcon, {}, disabled};
    case NotificationType::wall:
      return {fmt::format("{} {}!", Phrase(26), FloatText(record.value)), castleIcon, {}, hidden};
    case NotificationType::market:
      return {MarketText(level), marketIcon, [] { MenuManager::instance->OpenShop(ShopOpenPlacement::exchanger); }};
    case NotificationType::academy: {
      // Levels 1 to 3 show a volume and lead to the volumes; other levels lead to the sciences.
      // The icon's index is not simply the level less one: levels 1, 2 and 3 take icons 0, 1 and
      // 3.
      const bool ofVolumes = level >= 1 && level <= 3;
      const Sprite picture =
          ofVolumes ? Sprite(settings.volumeIconsByQuality[level == 3 ? 3 : level - 1]) : academyIcon;
      // Level 0 takes phrase 33 and level 3 takes phrase 37; from level 4 on the text is empty.
      return {PhraseOfLevel(level, {33, 34, 35, 37}), picture, std::bind_front(OpenAcademy, ofVolumes)};
    }
    case NotificationType::mage_guild: return {PhraseOfLevel(level, {38, 39, 40, 42}), mageIcon, {}, hidden};
    // What remains is a fortification or a specialization. NoticeFor gives these only to buildings
    // with a tower setting, which the code below relies on. The action keeps a pointer to that
    // setting, so the settings must outlive the notice.
    default: {
      const TowerSetting* tower = item.buildingSetting->towerSetting;
      const bool towerIsNew = item.type == NotificationType::fortification;
      return {TowerText(*tower, record, towerIsNew), tower->previewIcon, std::bind_front(OpenArsenalAt, tower)};
    }
  }
}

}  // namespace wk
