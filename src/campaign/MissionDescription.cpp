/*
 * Fills a mission's card from its MissionSetting. UpdatePanel writes the texts and passes the
 * setting on to one step per section, so calling it again turns the same card to another mission.
 * Objectives, enemies and rewards go into slots that the card already holds, while weather blocks
 * are created anew. Whether GameSceneLinks has an instance decides which icons, which weather
 * popup and whose energy price are used.
 */
#include "campaign/MissionDescription.h"

#include "battle/flow/GameManager.h"
#include "battle/flow/GameSceneLinks.h"
#include "battle/flow/ObjectiveItem.h"
#include "battle/flow/PopupManager.h"
#include "battle/flow/WeatherPopup.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/GlobalEffectSetting.h"
#include "state/config/Settings.h"
#include "store/AdsManager.h"

namespace wk {
namespace {

using TargetType = TargetSetting::TargetType;
using ItemType = GameItemData::GameItemType;

bool InBattle() { return bool(GameSceneLinks::instance); }

// Gives each value to one of the slots, from the first, and hides the slots that are left over.
template <class Slot, class Value, class Fill>
void FillSlots(const std::vector<Handle<Slot>>& slots, const std::vector<Value>& values, Fill fill) {
  // Values beyond the last slot are not shown: three slots given five values show the first three.
  // A hidden slot is not filled and keeps its old content.
  for (std::size_t index = 0; index < slots.size(); ++index) {
    slots[index]->Owner().SetActive(index < values.size());
    if (index < values.size()) fill(*slots[index], values[index]);
  }
}

void Show(const Handle<Object>& optional, bool show) {
  if (optional) optional->SetActive(show);
}

// Medals and drawings are listed only until the first win, coins as long as the progress is not
// above the chosen difficulty. With progress 1 and difficulty 1 only the coin is left; with
// progress 2 and difficulty 1 the list is empty.
std::vector<ItemType> RewardsLeft(const MissionSetting& mission, bool withCoins) {
  if (!IsCampaignMission(mission)) return {};
  const int won = DifficultyProgress(mission.missionSceneIndex);
  Resource firstWin;
  // The entries are summed, so a medal or drawing in any of them earns its one icon.
  for (const RewardSetting& reward : mission.missionReward) firstWin += reward.resource;

  std::vector<ItemType> items;
  if (won == 0 && firstWin.talantMedal > 0) items.push_back(ItemType::talant_medal);
  if (won == 0 && firstWin.drawing > 0) items.push_back(ItemType::drawing);
  if (withCoins && won <= DataManager::instance->curDifficulty) items.push_back(ItemType::coin);
  return items;
}

}  // namespace

void WeatherBlock::SetupBlock(const GlobalEffectSetting& setting, bool isPaper) {
  // Only the address is kept for a later tap, so the setting must outlive the block.
  globalEffectSetting = &setting;
  icon->sprite = isPaper ? setting.paperIcon : setting.icon;
  text->text = Localize("Weather", setting.effectNameIndex);
}

void WeatherBlock::ShowDetailsPopup() {
  if (InBattle()) return PopupManager::instance->ShowWeatherPopup(*globalEffectSetting);
  // Outside a battle the popup belongs to the card, which is looked up among the parents; a block
  // that lies on no card ignores the tap.
  if (auto* card = Owner().GetInParents<MissionDescription>()) card->ShowWeatherDetailsPopup(*globalEffectSetting);
}

void MissionDescription::UpdatePanel(const MissionSetting& setting, bool isRestartMission, bool /*isNextMission*/) {
  missionName->text = Localize(setting.missionLocalizeCategory, setting.missionName_key);
  missionDescription->text = Localize(setting.missionLocalizeCategory, setting.missionDescription_key);
  SetupObjectives(setting);
  SetupWeatherBlocks(setting);
  SetupMobs(setting);
  SetupRewards(setting);
  UpdateEnergyPrice(setting, isRestartMission);

  Show(nextMissionButton, !isRestartMission);
  Show(restartMissionButton, isRestartMission);
  Show(restartMissionForAdsButton, isRestartMission && AdsManager::instance->RewardedIsLoaded());
}

void MissionDescription::SetupObjectives(const MissionSetting& setting) {
  // A copy, because the time limit is added as a further objective and the mission's own list must
  // stay as it is. Two targets and a timer make three rows, the limit last.
  std::vector<TargetSetting> targets = setting.targets;
  if (setting.missionTimer) {
    TargetSetting& limit = targets.emplace_back();
    limit.targetType = TargetType::timer_to_complete_mission;
    limit.secondsToSurvive = setting.missionTimerSeconds;
  }
  FillSlots(objectiveItems, targets, [this](ObjectiveItem& row, const TargetSetting& target) {
    // UpdateObjectiveItem reads the target from the row, so it has to be stored first.
    row.targetSetting = target;
    UpdateObjectiveItem(row);
  });
}

void MissionDescription::UpdateObjectiveItem(ObjectiveItem& row) const {
  const TargetSetting& target = row.targetSetting;
  row.SetTexts(ObjectiveGoal(target));
  const bool isLimit = target.targetType == TargetType::timer_to_complete_mission;
  // A time limit borrows the picture of the survival objective.
  const TargetIconData& look =
      DataManager::setting->targetIconData[isLimit ? TargetType::survive_time : target.targetType];
  if (row.icon) row.icon->sprite = InBattle() || isQuestCard ? look.scrollIcon : look.icon;
}

void MissionDescription::SetupWeatherBlocks(const MissionSetting& setting) {
  if (!weatherItemPref) return;
  // The old blocks go together with their handles, so that a second call does not add to the first
  // mission's weathers.
  weatherItemParent->DestroyChildren();
  weatherBlockList.clear();
  for (const GlobalEffectSetting* weather : setting.globalModSetting) {
    weatherBlockList.push_back(weatherItemPref.Instantiate<WeatherBlock>(*weatherItemParent));
    weatherBlockList.back()->SetupBlock(*weather, isPaper);
  }
}

void MissionDescription::SetupMobs(const MissionSetting& setting) {
  // The slots are about to get other enemies, and a selection left over would mark the wrong one.
  DeselectAllMobs();
  FillSlots(mobItems, setting.waveGeneratorSetting.enemiesList, [](MobIconItem& item, const EnemySetting* enemy) {
    item.setting = enemy;
    item.icon->sprite = enemy->previewIcon;
    item.frame->sprite = enemy->frame;
    item.back->color = DataManager::setting->elementMedium[enemy->element];
  });
}

void MissionDescription::SetupRewards(const MissionSetting& setting) {
  // The start button tells the map's card from the others, so coins are listed only there.
  const std::vector<ItemType> rewards = RewardsLeft(setting, bool(startMissionButton));
  FillSlots(mission_rewardItems, rewards, [](IconItem& cell, ItemType type) {
    const GameItemData& item = DataManager::setting->gameItemDatas[type];
    cell.icon->sprite = item.icon;
    cell.back->sprite = DataManager::setting->itemBackByQuality.at(item.quality);
  });
  Show(mission_reward_title, !rewards.empty());
  Show(missionRewardObj, !rewards.empty());
}

void MissionDescription::UpdateEnergyPrice(const MissionSetting& setting, bool isRestartMission) {
  int price = 0;
  if (!InBattle()) {
    price = EnergyPrice(setting, DataManager::instance->curDifficulty);
  } else {
    price = isRestartMission ? GameManager::EnergyForReplay() : GameManager::EnergyForNext(setting);
  }
  for (const auto& label : {energyPriceText, energyPriceText_restartForEnergy}) {
    if (label) label->text = "-" + std::to_string(price);
  }
}

void MissionDescription::ShowWeatherDetailsPopup(const GlobalEffectSetting& setting) {
  weatherPopup->Owner().SetActive(true);
  weatherPopup->SetupWeatherStats(setting);
}

void MissionDescription::SelectMob(MobIconItem* itemToSelect) {
  selectedMobItem = itemToSelect;
  // One pass both clears the old mark and sets the new one. Null matches no slot, which is how
  // DeselectAllMobs clears them all.
  for (const auto& item : mobItems) item->ShowSelection(item == itemToSelect);
}

void MissionDescription::ScrollToItem(Object& targetItem) { scrollRect->Show(Box::Of(targetItem), Align::top); }

}  // namespace wk
