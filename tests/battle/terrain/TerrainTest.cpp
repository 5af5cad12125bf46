/*
 * Builds terrain from the game's real map files and checks that what is drawn agrees with the
 * tiles. Sampling a point gives signed values for liquid and cliff, where above zero means inside
 * and below zero means outside. One test samples the tiles of every map, the other the scenery
 * placed on one river map.
 */
#include "battle/terrain/Terrain.h"

#include <gtest/gtest.h>

#include "battle/terrain/MapFraming.h"
#include "battle/terrain/Scenery.h"
#include "engine/assets/Assets.h"

namespace wk {
namespace {

TEST(Terrain, EveryMapKeepsWalkersOnTheRoadAndTowersOnLevelLand) {
  Assets assets;
  assets.MountBakedBundles();
  const std::vector<std::string> files = assets.List("maps");
  // With no files the loop would not run and the test would pass without checking a map.
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    const BattleMap map = ReadMap({file, assets.Read(file)});
    const Terrain terrain(map, MapFraming(map).Action());
    for (const MapTile& tile : map.tiles) {
      SCOPED_TRACE(testing::Message() << file << ", column " << tile.cell.column << ", row " << tile.cell.row);
      const Terrain::Sample sample = terrain.At(tile.cell.Position());
      if (IsWalked(tile.ground)) {
        EXPECT_LT(sample.road, Terrain::kRoadHalfWidth / 2);
      }
      if (tile.ground == Ground::road || tile.ground == Ground::build) {
        // The larger of the two is below zero only if both are, so the tile is clear of water and
        // of cliffs.
        EXPECT_LT(std::max(sample.liquid, sample.cliff), 0);
      }
    }
  }
}

TEST(Terrain, WhatSwimsAndFallsKeepsToTheWater) {
  Assets assets;
  assets.MountBakedBundles();
  const BiomeSetting biome = LoadBiome(MissionSetting::MissionBiomType::valley);
  const BattleMap map = ReadMap({"river", assets.Read("maps/mission-02.yaml")});
  const Terrain terrain(map, MapFraming(map).Bounds());
  int falls = 0;
  int ripples = 0;
  for (const SceneryPiece& piece : PlaceScenery(map, terrain, biome)) {
    const std::string& name = piece.sprite.Name();
    const bool fall = name == "biomes/common/fall";
    const bool ripple = std::ranges::count(biome.ripples, name) > 0;
    falls += fall;
    ripples += ripple;
    if (fall || ripple || std::ranges::count(biome.swimmers, name) > 0) {
      EXPECT_GT(terrain.At(piece.position).liquid, 0) << name;
    }
  }
  // These counts prove that the loop met falls and ripples at all; otherwise its check on them
  // could pass empty.
  EXPECT_GT(falls, 0);
  EXPECT_GT(ripples, 0);
}

}  // namespace
}  // namespace wk
