/*
 * Holds the active modifier sets in a dictionary keyed by the setting's address, each with the
 * weather object it spawned, if it has one. Sets come from the mission at Start or through AddMod,
 * and a change to the dictionary is followed by an event, so listeners read the new state. Mods
 * flattens the sets into one list of a given kind, which Sum and Product combine. Pause and game
 * events are passed on to the weather objects.
 */
#include "battle/flow/GlobalEffectManager.h"

#include "battle/flow/WeatherEffect.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "frame/EventManager.h"
#include "state/MissionProgress.h"

namespace wk {

void GlobalEffectManager::OnEnable() {
  Listen(EventManager::OnPause, [this] { PauseWeather(true); });
  Listen(EventManager::OnGame, [this] { PauseWeather(false); });
}

void GlobalEffectManager::Start() {
  for (const GlobalEffectSetting* weather : CurrentMission().globalModSetting) AddMod(*weather);
}

void GlobalEffectManager::AddMod(const GlobalEffectSetting& setting) {
  // A set counts once however often it is added, so a single RemoveMod takes it out again.
  if (gameModDict.contains(&setting)) return;
  // A set without weather is stored with a null handle; the entry itself is what puts its
  // modifiers in force.
  gameModDict[&setting] = SpawnWeather(setting);
  EventManager::OnChangeGlobalMods.Raise();
}

void GlobalEffectManager::RemoveMod(const GlobalEffectSetting& setting) {
  if (!gameModDict.contains(&setting)) return;
  // The weather is destroyed before the entry is erased, because the entry holds the handle to it.
  if (const Handle<WeatherEffect> weather = gameModDict.at(&setting)) weather->Owner().Destroy();
  gameModDict.erase(&setting);
  EventManager::OnChangeGlobalMods.Raise();
}

void GlobalEffectManager::ClearMods() {
  gameModDict.clear();
  EventManager::OnChangeGlobalMods.Raise();
}

std::vector<const GlobalEffectManager::GameMod*> GlobalEffectManager::Mods(ModType type) const {
  std::vector<const GameMod*> mods;
  for (const auto& [setting, weather] : gameModDict) {
    for (const GameMod& mod : setting->modList) {
      // The pointers lead into the settings' own lists, not to copies, so they are good only while
      // those settings exist and their lists stay unchanged.
      if (mod.modType == type) mods.push_back(&mod);
    }
  }
  return mods;
}

float GlobalEffectManager::Sum(ModType type) const {
  float sum = 0;
  for (const GameMod* mod : Mods(type)) sum += mod->value;
  return sum;
}

float GlobalEffectManager::Product(ModType type) const {
  float product = 1;
  for (const GameMod* mod : Mods(type)) product *= mod->value;
  return product;
}

WeatherEffect* GlobalEffectManager::SpawnWeather(const GlobalEffectSetting& setting) {
  if (setting.effectPrefab.empty()) return nullptr;
  auto* weather = prefabOf(setting).Instantiate(World::Get().SceneRoot()).Get<WeatherEffect>();
  if (!weather) return nullptr;
  const auto profile = weather->profileByBiomDict.find(CurrentMission().missionBiomType);
  // A biome without a profile leaves the current grade in place. There is one grade for the
  // camera, so with several weathers the last one spawned with a matching profile decides it.
  if (profile != weather->profileByBiomDict.end()) postProcessor->grade = profile->second;
  return weather;
}

void GlobalEffectManager::PauseWeather(bool paused) {
  for (const auto& [setting, weather] : gameModDict) {
    if (weather) weather->Pause(paused);
  }
}

}  // namespace wk
