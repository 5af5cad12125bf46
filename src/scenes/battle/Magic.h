#pragma once

#include <vector>

#include "frame/PoolManager.h"
#include "scenes/kit/Node.h"

// Spells and weather, on the field and in the interface.
namespace wk {

class Camera;
class SpellManager;
class WeatherPopup;
struct Battlefield;
struct Hud;

// The GlobalEffectManager, with the looks of every weather.
void BuildWeather(Object& parent, Camera& camera);
// The SpellManager at the castle, with its aim indicators.
SpellManager& BuildSpells(Object& parent, const Battlefield& field);
// The spell projectile and every spell's effects.
std::vector<PoolManager::PoolPart> SpellPools();

// The castle's page, the spell and weather popups, the line that says how to aim, and the "AimView" that it leaves.
void BuildMagicPanels(const Hud& hud);
// Makes a column into a weather's description.
WeatherPopup& AddWeatherDescription(Node column);
// A WeatherStat, as the root of a template.
void BuildWeatherStat(Object& object);

}  // namespace wk
