/*
 * Builds the list of waves row by row: Start adds the first, and each OnCompleteWave adds the one
 * that MissionManager then holds as current. A new row shows its enemies' icons with hidden
 * counts; EnableMobAmountTexts and SetupWaveRewardCor later fill in that row, found by its wave
 * number. This needs waveItems to gain one row per wave, in wave order.
 */
#include "battle/flow/WavesPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/MissionManager.h"
#include "battle/flow/WaveGenerator.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"
#include "frame/LocalizationManager.h"
#include "state/DataManager.h"
#include "state/ResourcePanel.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

struct RewardIcon {
  Sprite icon, back;
};

std::vector<RewardIcon> IconsOf(const Resource& reward) {
  using enum GameItemData::GameItemType;
  const Settings& settings = *DataManager::setting;
  std::vector<RewardIcon> icons;
  for (const ResourceType material : kMaterials) {
    if (reward[material] > 0) icons.push_back({settings.resourceDatas[material].icon, settings.itemBackResourcesSmall});
  }
  for (const auto type : {coin, talant_medal, drawing, energy_potion}) {
    const GameItemData& item = settings.gameItemDatas[type];
    if (reward.Amount(ToResourceType(type)) > 0) {
      icons.push_back({item.icon, settings.itemBackByQualitySmall.at(item.quality)});
    }
  }
  for (const ItemCount& book : reward.scienceBooks) {
    // Volume indices count from 1, the settings' list from 0.
    const int quality = settings.volumeSettings.at(book.index - 1)->volumeQuality;
    icons.push_back({settings.volumeIconsByQuality.at(quality), settings.itemBackByQualitySmall.at(quality)});
  }
  return icons;
}

}  // namespace

void WavesPanel::OnEnable() {
  Listen(EventManager::OnCompleteWave, &WavesPanel::AddWaveItem);
  Listen(LocalizationManager::OnLocalizationChanged, &WavesPanel::RefreshPanel);
}

void WavesPanel::AddWaveItem() {
  const std::vector<WaveGenerator::WaveData>& waves = WaveGenerator::instance->waveDataList;
  const int wave = MissionManager::instance->wave;
  // If the wave is not generated yet or has no enemies, the latest row stays marked as current.
  if (wave >= std::ssize(waves) || waves[wave].allEnemyList.empty()) return;
  for (const auto& row : waveItems) row->isCurWave->SetActive(false);

  WaveInfoItem& row = waveItemPref.Instantiate<WaveInfoItem>(*waveItemParent);
  // The newest row goes on top on screen, while waveItems keeps it at the back, where its wave
  // number finds it.
  row.Owner().SetSiblingIndex(0);
  row.isCurWave->SetActive(true);
  waveItems.push_back(row);

  const WaveGenerator::EnemyList& enemies = waves[wave].allEnemyList;
  for (const EnemySetting* const& kind : enemies) {
    // `kind` has to be a reference into the list, because addresses are compared. In {A, B, A} the
    // search for the last A finds the first, so it is skipped, and A gets one entry with "x2".
    const bool firstOfItsKind = &*std::ranges::find(enemies, kind) == &kind;
    if (!firstOfItsKind) continue;
    EnemyItem& entry = enemyItemPref.Instantiate<EnemyItem>(*row.mobItemParent);
    entry.setting = kind;
    entry.icon->sprite = entry.blur->sprite = kind->icon;
    entry.countText->text = fmt::format("x{}", std::ranges::count(enemies, kind));
    entry.countText->Owner().SetActive(false);
  }
  RefreshPanel();
}

void WavesPanel::EnableMobAmountTexts(int wave) {
  for (const auto& entry : waveItems.at(wave)->mobItemParent->AllInChildren<EnemyItem>()) {
    entry->countText->Owner().SetActive(true);
  }
}

// `reward` is taken by value because the routine runs on after its caller has returned.
Routine WavesPanel::SetupWaveRewardCor(int wave, Resource reward) {
  co_await NextFrame();
  const std::vector<RewardIcon> icons = IconsOf(reward);
  const auto& slots = waveItems.at(wave)->resourceItems;
  for (std::size_t index = 0; index < slots.size(); ++index) {
    // Slots beyond the icons are hidden, and icons beyond the slots are dropped: three icons in
    // two slots show the first two.
    slots[index]->Owner().SetActive(index < icons.size());
    if (index >= icons.size()) continue;
    slots[index]->icon->sprite = icons[index].icon;
    slots[index]->back->sprite = icons[index].back;
  }
  Log::Info("setup reward");
}

void WavesPanel::ShowPanel(bool show) { panel->SetActive(show); }

void WavesPanel::RefreshPanel() {
  // Numbers start at 1, so the row of wave 0 is shown as 1.
  int number = 0;
  for (const auto& row : waveItems)
    row->waveNumberText->text = fmt::format("{} {}", Localize("GameplayUI", "36"), ++number);
}

}  // namespace wk
