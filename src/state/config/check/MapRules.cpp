/*
 * Reads the battle maps and the biomes, and checks them against the settings and against the
 * missions played on them. Maps are read first and kept by file name, so that each mission can
 * then be fitted to its map. Biomes are gathered from the missions and read last, once each. A
 * file that cannot be read becomes a fault, and the rest is still checked.
 */
#include <algorithm>
#include <map>

#include "engine/records/Shape.h"
#include "state/config/BattleMap.h"
#include "state/config/BiomeSetting.h"
#include "state/config/Schema.h"
#include "state/config/Settings.h"
#include "state/config/check/ContentCheck.h"

namespace wk {
namespace {

using SpawnerType = WaveGeneratorSetting::SpawnerType;

// With a constant type the list by wave does not count. With a variable one a single onceStable
// entry is enough, whatever its maxWave.
bool UsesOnceStable(const WaveGeneratorSetting& waves) {
  if (waves.spawnerTypeChange == WaveGeneratorSetting::SpawnerTypeChange::constant) {
    return waves.spawnerType == SpawnerType::onceStable;
  }
  return std::ranges::any_of(waves.spawnerTypeByWave,
                             [](const auto& entry) { return entry.spawnerType == SpawnerType::onceStable; });
}

// A moving spawner takes its teleports along, and shortens both of its routes in step.
bool CanMove(const BattleMap& map) {
  // Holds the first cell of each ground route. A second spawner that starts from the same cell
  // fails to insert it, and so the map does not qualify.
  std::set<Cell> portals;
  return std::ranges::all_of(map.spawners, [&](const MapSpawner& spawner) {
    return spawner.teleports.empty() && spawner.fly == spawner.ground && portals.insert(spawner.ground.front()).second;
  });
}

void CheckObjective(ContentCheck& check, const TargetSetting& target, const BattleMap& map) {
  const TowerSetting* tower = target.buildTarget.setting;
  // Only unique towers are looked for on the map; other towers are left to the mission's own
  // rules. If two of a unique tower are asked for and one stands there, the objective is blamed.
  if (target.targetType == TargetSetting::TargetType::build && tower && tower->type == TowerType::unique) {
    check.That(std::ranges::count(map.towers, tower->id, &StandingTower::tower) >= target.buildTarget.count, target,
               fmt::format("{} does not stand in {}", tower->id, map.file));
  }
  for (const ResourceType material : kMaterials) {
    // Gold is asked for without needing a deposit, and a material with an amount of 0 is not asked
    // for at all.
    if (material == ResourceType::gold || target.resourceToWin[material] <= 0) continue;
    const bool lies = std::ranges::any_of(map.tiles, [&](const MapTile& tile) {
      // The test for none comes first so that ToMaterial is called only for a tile that has a
      // deposit.
      return tile.deposit != DepositType::none && ToMaterial(tile.deposit) == material;
    });
    check.That(lies, target, fmt::format("{} has no deposit of {}", map.file, EnumName(material)));
  }
}

void CheckFit(ContentCheck& check, const MissionSetting& mission, const BattleMap& map) {
  const WaveGeneratorSetting& waves = mission.waveGeneratorSetting;
  check.That(map.spawners.size() == 1 || !UsesOnceStable(waves), waves,
             fmt::format("onceStable needs exactly one spawner, and {} has {}", map.file, map.spawners.size()));
  check.That(!waves.isMovingSpawners || CanMove(map), waves,
             fmt::format("moving spawners need a portal each, no teleports and no fly routes in {}", map.file));
  // The objectives are compared with the map whatever the outcome of the two rules above.
  for (const TargetSetting& target : mission.targets) CheckObjective(check, target, map);
}

void CheckBiome(ContentCheck& check, MissionSetting::MissionBiomType type) {
  const BiomeSetting biome = LoadBiome(type, check.content);
  // The pictures that stand alone in the biome are put into a list of their own, so that one loop
  // can go through them together with the real lists.
  const BiomeSetting::Pictures single{biome.tile, biome.bridge, biome.landmarks[0], biome.landmarks[1]};
  for (const auto* pictures :
       {&single, &biome.woods, &biome.trees, &biome.rocks, &biome.props, &biome.shore, &biome.cover, &biome.verge,
        &biome.pebbles, &biome.floating, &biome.swimmers, &biome.ripples}) {
    for (const SpriteName& name : *pictures) {
      if (check.content.Has("art/" + name + ".svg")) continue;
      // The biome is a local object outside the settings, so the fault names the file itself and
      // has no line.
      check.faults.push_back(
          fmt::format("biomes/{}.yaml: there is no picture art/{}.svg", EnumName(type), name.c_str()));
    }
  }
}

}  // namespace

void CheckMaps(ContentCheck& check) {
  // Runs one reading step and turns its exception into a fault with the same text, so that one
  // broken file does not hide the faults in the others.
  const auto noteFailure = [&](const auto& read) {
    try {
      read();
    } catch (const std::runtime_error& error) {
      check.faults.push_back(error.what());
    }
  };

  std::map<std::string, BattleMap> maps;
  for (const ContentFile& file : check.content.In("maps", ".yaml")) {
    // A map that fails to be read gets no entry here, and the loops below pass it by.
    noteFailure([&] { maps.emplace(file.name, ReadMap(file)); });
  }
  for (const auto& [file, map] : maps) {
    for (const StandingTower& standing : map.towers) {
      if (check.settings.catalog.Find<TowerSetting>(standing.tower)) continue;
      check.faults.push_back(fmt::format("{}:{}: there is no tower '{}'", file, standing.line, standing.tower));
    }
  }

  std::set<MissionSetting::MissionBiomType> biomes;
  for (const MissionSetting* mission : check.settings.catalog.All<MissionSetting>()) {
    const std::string file = "maps/" + mission->sceneName + ".yaml";
    check.That(check.content.Has(file), mission->sceneName, "there is no " + file);
    // A file that exists but could not be read has its fault already, so the mission is not blamed
    // for it as well.
    if (maps.contains(file)) CheckFit(check, *mission, maps.at(file));
    // Many missions can share a biome; the set keeps its faults from being gathered again for
    // each.
    biomes.insert(mission->missionBiomType);
  }
  for (const auto type : biomes) noteFailure([&] { CheckBiome(check, type); });
}

}  // namespace wk
