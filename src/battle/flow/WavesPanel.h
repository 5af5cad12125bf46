#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "state/config/Resource.h"

namespace wk {

class ResourceItem;
class Text;

// One wave in the list.
class WaveInfoItem : public Component {
 public:
  Handle<Text> waveNumberText;
  Handle<Object> mobItemParent;
  std::vector<Handle<ResourceItem>> resourceItems;  // the reward's slots
  Handle<Object> isCurWave;
};

// Lists the waves so far, newest first: their kinds of enemy and, once they are beaten, their numbers and rewards.
// It sits on an object that stays active, so that it follows the waves while `panel` is hidden.
class WavesPanel : public Component {
 public:
  static inline Handle<WavesPanel> instance;

  Handle<Object> panel;
  Handle<Object> waveItemParent;
  Template waveItemPref, enemyItemPref;
  std::vector<Handle<WaveInfoItem>> waveItems;  // by wave

  // Adds the current wave's row.
  void AddWaveItem();
  void EnableMobAmountTexts(int wave);
  void SetupWaveReward(int wave, const Resource& reward) { StartRoutine(SetupWaveRewardCor(wave, reward)); }
  Routine SetupWaveRewardCor(int wave, Resource reward);
  void ShowPanel(bool show);
  // Renames the rows in the player's language; their layout keeps up by itself.
  void RefreshPanel();

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override { AddWaveItem(); }
};

}  // namespace wk
