/*
 * Turns a mission's map into a playable battlefield. BuildBattlefield loads the map and biome, has
 * BuildBattlefieldStage make the visible objects, and then adds the battle's components to those
 * same objects: tiles, camera, castle, spawners. The stage's lists run parallel to the map's, so
 * portals and teleports are matched by index. Towers that the map already has come last, under the
 * parent that is also handed out for later ones.
 */
#include "scenes/battle/Battlefield.h"

#include "battle/flow/CameraScroller.h"
#include "battle/flow/PlayerInput.h"
#include "battle/terrain/MapFraming.h"
#include "battle/units/BattleLayers.h"
#include "battle/units/Castle.h"
#include "battle/units/ElipsRadius.h"
#include "battle/units/EnemySpawner.h"
#include "battle/units/Field.h"
#include "battle/units/HealthBar.h"
#include "battle/units/Link.h"
#include "battle/units/Teleport.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/triggers/Trigger.h"
#include "scenes/battle/BattlefieldStage.h"
#include "scenes/battle/EnemyTemplates.h"
#include "scenes/battle/TowerTemplates.h"
#include "state/DataManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

constexpr float kClosestZoom = 5.5f;

// Around the object, `tiles` wide.
Outline Diamond(float tiles) {
  // The corners run left, bottom, right, top, each half the width or height from the centre.
  // Diamond(1) covers one tile, and the castle's Diamond(2.1f) a little over two in each
  // direction.
  const Vec2 half = kTileHalfSize * tiles;
  return Outline::Polygon({{-half.x, 0}, {0, -half.y}, {half.x, 0}, {0, half.y}});
}

// Returns the Link with no target set; the caller has to point it at its tile, castle or spawner.
Link& MakeTappable(Object& object, Outline area, const char* layer) {
  object.Add<Trigger>(std::move(area)).layer = layer;
  return object.Add<Link>();
}

// The mark starts inactive, and the picture's name is built from the argument: "tile" gives
// tile-selection.
Object* AddSelection(Object& parent, const std::string& of) {
  Object& mark = parent.AddChild("Selection");
  mark.Add<SpriteRenderer>("biomes/common/" + of + "-selection").sortingLayer = SortingLayer::marks;
  mark.SetActive(false);
  return &mark;
}

void SetUpTile(const BattlefieldStage::Tile& staged) {
  Object& object = *staged.object;
  auto& tile = object.Add<TileObject>();
  // The stage holds only walked and build tiles, so anything else here is road or bridge. Such a
  // tile gets its type and nothing more: no link, no selection and no range ellipses.
  if (staged.tile->ground != Ground::build) {
    tile.tileType = TileObject::TileType::way;
    return;
  }
  tile.resourceType = staged.tile->deposit;
  tile.mineBonus = staged.tile->mineBonus;
  tile.tileResourceObj = staged.deposit;
  // Relies on AddTile having laid a sprite on each build tile. The deposit's picture is on a child
  // object, so it isn't the one found here.
  tile.renderer = &object.Require<SpriteRenderer>();
  tile.emptyTile_sprite = tile.renderer->sprite;
  tile.selectObject = AddSelection(object, "tile");
  tile.radiusRenderer = &AddRangeEllipse(object, false);
  tile.potentialRadiusRenderer = &AddRangeEllipse(object, true);
  MakeTappable(object, Diamond(1), TriggerLayer::tile).tile = &tile;
}

Castle& SetUpCastle(const BattlefieldStage& stage, const Settings& settings) {
  Object& object = *stage.castle;
  auto& castle = object.Add<Castle>();
  // The cast holds only while the enum's values match the order of kFacings in AddCastle, 0 to 3.
  // The sprites on the next line are in that order too.
  castle.castleDirection = static_cast<Castle::CastleDirection>(stage.castleDirection);
  castle.castleSprites.assign(stage.castlePictures.begin(), stage.castlePictures.end());
  castle.castleWallSetting = &settings.catalog.At<BuildScienceSetting>("wall");
  castle.selectObject = AddSelection(object, "castle");
  object.Add<Trigger>(Diamond(2.1f)).tag = TriggerTag::castle;

  const Outline walls =
      Outline::Polygon({{-2.7f, -0.2f}, {0, -1.4f}, {2.7f, -0.2f}, {2.6f, 2.2f}, {0, 4}, {-2.6f, 2.2f}});
  // The tap area is on a child object, apart from the trigger tagged as the castle on the castle's
  // own object.
  MakeTappable(object.AddChild("Walls"), walls, TriggerLayer::building).castle = &castle;

  Object& bar = object.AddChild("LifeBar");
  bar.localPosition = {-0.2f, 4.15f};
  castle.lifeBar = &bar.Add<HealthBar>(Vec2{1.9f, 0.24f});
  // Like the top bar's; green would be lost against the grass.
  castle.lifeBar->color = Color::Hex(0xe8483c);
  return castle;
}

Object* AddWaypoints(Object& path, std::string name, const std::vector<Cell>& route) {
  Object& parent = path.AddChild(std::move(name));
  // The children keep the order of the route, and each is put at its cell's place on the map
  // rather than at an offset from the portal.
  for (const Cell cell : route) parent.AddChild("Waypoint").SetPosition(cell.Position());
  return &parent;
}

// Works one way: only the entry gets a trigger, and the exit serves as the point to come out at.
void SetUpTeleport(Object& entry, Object& exit, const MapTeleport& authored) {
  entry.Add<Trigger>(Outline::Ellipse({0.2f, 0.1f})).watches = TriggerTag::enemy;
  auto& teleport = entry.Add<Teleport>();
  teleport.moveType = authored.moveType;
  teleport.element = authored.element;
  teleport.outPoint = &exit;
  teleport.inOutEffect = TeleportEffectTemplate();
}

EnemySpawner& SetUpSpawner(const BattlefieldStage::Portal& portal, const MapSpawner& authored,
                           const MissionSetting& mission) {
  Object& object = *portal.object;
  auto& spawner = object.Add<EnemySpawner>();
  spawner.allEnemies = EnemyKindsOf(mission);
  spawner.selectedObj = AddSelection(object, "portal");
  spawner.rewardHintPref = WaveRewardHintTemplate();
  spawner.spawnEnemyEffect = SpawnEnemyEffectTemplate();
  // When spawners share a portal, the later ones still have this object, but with no particles on
  // it.
  spawner.spawnerPS = portal.sparks;
  MakeTappable(object, Outline::Ellipse({1.35f, 1.7f}, {0, 0.95f}), TriggerLayer::building).spawner = &spawner;

  Object& path = object.AddChild("Way");
  spawner.way = &path.Add<Way>();
  spawner.way->groundWayParent = AddWaypoints(path, "Ground", authored.ground);
  spawner.way->flyWayParent = AddWaypoints(path, "Fly", authored.fly);
  for (std::size_t index = 0; index < authored.teleports.size(); ++index) {
    SetUpTeleport(*portal.entries[index], *portal.exits[index], authored.teleports[index]);
  }
  return spawner;
}

void SetUpCamera(Camera& camera, const Rect& bounds) {
  auto& scroller = camera.Owner().Add<CameraScroller>();
  scroller.cam = &camera;
  scroller.center = bounds.Centre();
  // Half the bounds' size, as an orthographic size is half a height too. Bounds of 24 by 16 give
  // {12, 8}, so the zoom runs from 5.5 to 8.
  scroller.maxDistance = bounds.Size() / 2.f;
  scroller.fovMinMax = {kClosestZoom, scroller.maxDistance.y};
  scroller.startCamSize = camera.orthographicSize;
  camera.Owner().Add<PlayerInput>();
}

}  // namespace

Battlefield BuildBattlefield(Object& parent, const MissionSetting& mission) {
  const Settings& settings = *DataManager::instance->setting;
  const BattleMap map = LoadMap(mission.sceneName);
  // The stage's tiles point into the map, so the map has to outlive the stage. Both are locals
  // here, and neither is kept in the returned Battlefield.
  const BattlefieldStage stage = BuildBattlefieldStage(parent, map, LoadBiome(mission.missionBiomType));

  stage.field->Add<Field>();
  for (const BattlefieldStage::Tile& tile : stage.tiles) SetUpTile(tile);
  SetUpCamera(*stage.camera, MapFraming(map).Bounds());

  Battlefield battlefield{.camera = stage.camera, .castle = &SetUpCastle(stage, settings)};
  for (std::size_t index = 0; index < map.spawners.size(); ++index) {
    // The index fits both lists because the stage adds one portal per spawner, in the map's order,
    // even for a portal that isn't shown again.
    battlefield.spawners.emplace_back(&SetUpSpawner(stage.portals[index], map.spawners[index], mission));
  }
  battlefield.towerParent = &parent.AddChild("Towers");
  for (const StandingTower& standing : map.towers) {
    TowerTemplate(settings.catalog.At<TowerSetting>(standing.tower))
        .Instantiate(*battlefield.towerParent, standing.cell.Position());
  }
  return battlefield;
}

}  // namespace wk
