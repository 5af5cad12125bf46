/*
 * Sets up the weather effects of a battle: particles, gusts, sound and a colour grade for each
 * biome. BuildWeather installs a function in the manager that turns an effect's setting into a
 * template, and the template calls BuildWeatherEffect for each copy. The camera's grade at that
 * moment serves as the clear light from which the biomes' grades are mixed.
 */
#include <map>

#include "battle/flow/GlobalEffectManager.h"
#include "battle/flow/WeatherEffect.h"
#include "battle/units/BattleLayers.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "scenes/battle/FieldPieces.h"
#include "scenes/battle/Magic.h"

namespace wk {
namespace {

using Biome = MissionSetting::MissionBiomType;

// The keys must equal the effectPrefab names of the settings.
const std::map<std::string, ColorGrade> kWeatherLight{
    {"weather/rain", {{0.86f, 0.92f, 1.04f}, 0.9f, Color::Hex(0x18243C, 0.42f)}},
    {"weather/snow", {{1.0f, 1.03f, 1.1f}, 0.88f, Color::Hex(0xE4EEFA, 0.45f)}},
    {"weather/fog", {{1.0f, 1.03f, 1.07f}, 0.9f, Color::Hex(0xD4DCE4, 0.7f)}},
    {"weather/heat", {{1.06f, 0.95f, 0.84f}, 0.98f, Color::Hex(0xD8501C, 0.4f)}},
    {"weather/storm", {{0.84f, 0.87f, 1.05f}, 0.92f, Color::Hex(0x14102C, 0.5f)}},
    {"weather/night", {{0.76f, 0.82f, 1.2f}, 0.92f, Color::Hex(0x080A28, 0.5f)}},
};

// How much of a weather's light each biome takes: the dark ones would drown in all of it, and snow would glare.
const std::map<Biome, float> kBiomeShare{{Biome::valley, 1},     {Biome::forest, 0.8f}, {Biome::meadow, 1},
                                         {Biome::snow, 0.8f},    {Biome::rocks, 1},     {Biome::lava, 0.5f},
                                         {Biome::thicket, 0.6f}, {Biome::cave, 0.4f}};

void BuildWeatherEffect(Object& object, const std::string& name, const ColorGrade& clearLight) {
  WeatherEffect& weather = object.Add<WeatherEffect>();
  weather.ps = AddParticles(object.AddChild("Sky"), name, SortingLayer::weather);
  weather.anim = object.Add<Animator>("gusts");
  weather.sound = object.Add<AudioSource>();
  // "weather/rain" plays the clip "weather-rain". In a name without a slash, find gives npos, and
  // npos + 1 wraps to 0, so the whole name is used.
  weather.sound->SetClip(AudioClip("weather-" + name.substr(name.find('/') + 1)));
  weather.sound->SetLoop(true);

  const auto light = kWeatherLight.find(name);
  // A weather without a light still has its particles and sound, but no grade for any biome.
  if (light == kWeatherLight.end()) return;
  for (const auto& [biome, share] : kBiomeShare) {
    weather.profileByBiomDict[biome] = ColorGrade::Between(clearLight, light->second, share);
  }
}

}  // namespace

void BuildWeather(Object& parent, Camera& camera) {
  GlobalEffectManager& manager = parent.AddChild("GlobalEffects").Add<GlobalEffectManager>();
  manager.postProcessor = camera;
  // The grade is copied now, so later changes to the camera's grade do not shift the clear light.
  // The setting is held by reference and must outlive the template.
  manager.prefabOf = [clearLight = camera.grade](const GlobalEffectSetting& set) {
    return Template{set.effectPrefab,
                    [&set, clearLight](Object& object) { BuildWeatherEffect(object, set.effectPrefab, clearLight); }};
  };
}

}  // namespace wk
