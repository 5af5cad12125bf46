#pragma once

#include <vector>

#include "engine/core/Template.h"
#include "state/config/GlobalEffectSetting.h"

namespace wk {

class Image;
class Text;

// One modifier as a row: what it changes, and by how much.
class WeatherStat : public Component {
 public:
  Handle<Image> icon;  // optional
  Handle<Text> stat, value;

  // `showZeroValue` is for a boon that is not in force yet.
  void Show(const GlobalEffectSetting::GameMod& mod, bool showZeroValue = false);
};

// Lists the modifiers of one set, in a battle and in a mission's description.
class WeatherPopup : public Component {
 public:
  Handle<Text> title;
  Handle<Image> icon;  // optional
  Template statPrefab;
  std::vector<Handle<WeatherStat>> statList;
  Handle<Object> statParent;

  void SetupWeatherStats(const GlobalEffectSetting& setting);
  static void SetupStat(WeatherStat& statItem, const GlobalEffectSetting::GameMod& mod) { statItem.Show(mod); }
};

}  // namespace wk
