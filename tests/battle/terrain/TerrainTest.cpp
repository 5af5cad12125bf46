#include "battle/terrain/Terrain.h"

#include <gtest/gtest.h>

#include "battle/terrain/MapFraming.h"
#include "engine/assets/Assets.h"

namespace wk {
namespace {

TEST(Terrain, EveryMapKeepsWalkersOnTheRoadAndTowersOnLevelLand) {
  Assets assets;
  assets.MountBakedBundles();
  const std::vector<std::string> files = assets.List("maps");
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
        EXPECT_LT(std::max(sample.liquid, sample.cliff), 0);
      }
    }
  }
}

}  // namespace
}  // namespace wk
