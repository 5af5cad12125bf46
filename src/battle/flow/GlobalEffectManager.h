#pragma once

#include <functional>
#include <vector>

#include "engine/core/Template.h"
#include "engine/records/OrderedMap.h"
#include "state/config/GlobalEffectSetting.h"

namespace wk {

class Camera;
class WeatherEffect;

// Keeps the battle-wide modifier sets that are in force: the mission's weather and the boons of unique buildings.
// Every change raises OnChangeGlobalMods, on which whoever is concerned reads them anew.
class GlobalEffectManager : public Component {
 public:
  using ModType = GlobalModType;
  using TowerStat = wk::TowerStat;
  using EnemyEffect = EnemyStat;
  using GameMod = GlobalEffectSetting::GameMod;

  static inline Handle<GlobalEffectManager> instance;

  Handle<Camera> postProcessor;  // takes the weather's light
  std::function<Template(const GlobalEffectSetting&)> prefabOf;
  OrderedMap<const GlobalEffectSetting*, Handle<WeatherEffect>> gameModDict;

  void AddMod(const GlobalEffectSetting& setting);
  void RemoveMod(const GlobalEffectSetting& setting);
  // Developer actions. Sets that are cleared leave their weather on the screen.
  void AddMyMod(const GlobalEffectSetting& setting) { AddMod(setting); }
  void ClearMods();

  // The modifiers of one kind, from all the sets in force.
  std::vector<const GameMod*> Mods(ModType type) const;
  float Sum(ModType type) const;
  float Product(ModType type) const;

  void Awake() override { instance = this; }
  void OnEnable() override;
  void Start() override;

 private:
  WeatherEffect* SpawnWeather(const GlobalEffectSetting& setting);
  void PauseWeather(bool paused);
};

}  // namespace wk
