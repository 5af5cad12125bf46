/*
 * Builds the look of a battlefield: camera, ground, scenery, tiles, castle and portals, with no
 * battle rules on them. BuildBattlefieldStage takes the map's bounds from MapFraming, lays the
 * landscape, then walks the map's tiles and spawners and collects the objects it makes. Lay, Stand
 * and Animate are the shared ways to give an object a picture: in a given layer, sorted by its
 * height on the screen, or moving. The returned stage refers to the map's tiles and to objects
 * owned by the parent, so it is valid only as long as they are.
 */
#include "scenes/battle/BattlefieldStage.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/terrain/GroundRenderer.h"
#include "battle/terrain/MapFraming.h"
#include "battle/terrain/Noise.h"
#include "battle/terrain/Scenery.h"
#include "battle/units/BattleLayers.h"
#include "battle/units/PortalTrail.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Rig.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/SortOrder.h"
#include "scenes/battle/FieldPieces.h"
#include "state/config/Schema.h"

namespace wk {
namespace {

// The opening and the ending of a battle zoom out past the camera's bounds.
constexpr Vec2 kPaintedBeyondBounds{2.5f, 1.5f};
// Wider than the painted margin, so the terrain under the painted ground reaches past its edges on
// every side.
constexpr Vec2 kPlantedBeyondBounds{7, 5};

// Within the ground's layer, over the painted picture.
enum GroundOrder { kCoverOrder = 1, kScarOrder, kStainOrder, kBridgeOrder };

// The margin is added on each side: {0, 0} to {10, 6} widened by {7, 5} becomes {-7, -5} to {17,
// 11}.
Rect Widened(const Rect& rect, Vec2 margin) { return {rect.min - margin, rect.max + margin}; }

Object& AddAt(Object& parent, std::string name, Vec2 position) {
  Object& child = parent.AddChild(std::move(name));
  child.SetPosition(position);
  return child;
}

SpriteRenderer& Lay(Object& object, Sprite sprite, int layer, int order = 0) {
  auto& renderer = object.Add<SpriteRenderer>(sprite, order);
  renderer.sortingLayer = layer;
  return renderer;
}

// `behind` sorts it as if it stood that much further up the screen.
SpriteRenderer& Stand(Object& object, Sprite sprite, float behind = 0) {
  return object.Add<SpriteRenderer>(sprite, SortOrder::At(object.Position().y + behind));
}

// The land lives on while the battle is paused, and no two things in it keep step.
Skeleton& Animate(Object& object, const std::string& rig) {
  auto& skeleton = object.Add<Skeleton>(rig);
  skeleton.realTime = true;
  skeleton.Play("idle", true);
  // The starting moment comes from the position, so the object has to be placed before this call.
  // At {2, 1} the number is 2 * 97 + 1013 = 1207, at {1, 2} it is 2123; the same spot gives the
  // same start each time.
  skeleton.Seek(Scramble(RoundToInt(object.Position().x * 97 + object.Position().y * 1013)));
  return skeleton;
}

void AddPiece(Object& scenery, const SceneryPiece& piece) {
  Object& object = AddAt(scenery, "Piece", piece.position);
  object.localScale = Vec2(piece.scale);
  // Generic because a Skeleton and a SpriteRenderer share these three fields but are different
  // types. Flat pieces lie in the ground's layer under scars, stains and bridges; the others sort
  // by where they stand.
  const auto place = [&](auto& renderer) {
    renderer.color = piece.color;
    renderer.sortingLayer = piece.flat ? SortingLayer::ground : SortingLayer::standing;
    renderer.sortingOrder = piece.flat ? kCoverOrder : SortOrder::At(piece.position.y);
  };
  // A rig with the sprite's name takes precedence over the still picture, so adding such a rig is
  // enough to make a piece move.
  if (Rig::Exists(piece.sprite.Name())) {
    place(Animate(object, piece.sprite.Name()));
  } else {
    place(object.Add<SpriteRenderer>(piece.sprite));
  }
}

void AddLandscape(Object& parent, const BattleMap& map, const BiomeSetting& biome, const Rect& bounds) {
  Terrain terrain(map, Widened(bounds, kPlantedBeyondBounds));
  Object& scenery = parent.AddChild("Scenery");
  for (const SceneryPiece& piece : PlaceScenery(map, terrain, biome)) AddPiece(scenery, piece);
  // Comes last because the terrain is moved into the renderer; PlaceScenery has to be done with it
  // by then.
  parent.AddChild("Ground").Add<GroundRenderer>(std::move(terrain), biome, Widened(bounds, kPaintedBeyondBounds));
}

BattlefieldStage::Tile AddTile(Object& field, const MapTile& tile, const BattleMap& map, const BiomeSetting& biome) {
  const Cell cell = tile.cell;
  Object& object = AddAt(field, fmt::format("Tile {} {}", cell.column, cell.row), cell.Position());
  // Keeps the address of the map's own tile, so callers have to pass an element of map.tiles and
  // not a copy.
  BattlefieldStage::Tile added{&tile, &object};
  if (tile.ground == Ground::bridge) {
    // The picture is used as it is when the road goes on at both {+1, +1} and {-1, -1}, and
    // mirrored otherwise. For a bridge at {4, 4} those cells are {5, 5} and {3, 3}.
    const bool downRight = IsWalked(map.At(cell + Cell{1, 1})) && IsWalked(map.At(cell - Cell{1, 1}));
    Lay(object, biome.bridge, SortingLayer::ground, kBridgeOrder).flipX = !downRight;
  }
  if (tile.ground == Ground::build) Lay(object, biome.tile, SortingLayer::tiles);
  if (tile.deposit != DepositType::none) {
    added.deposit = &object.AddChild("Deposit");
    Stand(*added.deposit, fmt::format("biomes/common/deposit-{}", EnumName(tile.deposit)));
  }
  return added;
}

// The gate faces the first spawner's road, and each road ends in cobbles.
void AddCastle(BattlefieldStage& stage, Object& parent, const BattleMap& map) {
  constexpr std::array kFacings{"right-up", "right-down", "left-up", "left-down"};
  const auto gateOf = [&](const MapSpawner& spawner) {
    // Takes the route's last cell but one, so a ground route needs at least two cells. Only the
    // signs of the offset count, and zero counts as positive: {0, -1} becomes {1, -1}.
    const Cell offset = spawner.ground[spawner.ground.size() - 2] - map.castle;
    return Cell{offset.column < 0 ? -1 : 1, offset.row < 0 ? -1 : 1};
  };
  // The map needs at least one spawner, since the first one decides the facing.
  const Cell gate = gateOf(map.spawners.front());
  stage.castle = &AddAt(parent, "Castle", map.castle.Position());
  // Gives the index into kFacings: 2 for left plus 1 for down. A gate of {-1, 1} gives 3,
  // left-down, and {1, -1} gives 0, right-up.
  stage.castleDirection = (gate.column < 0 ? 2 : 0) + (gate.row > 0 ? 1 : 0);
  for (int facing = 0; facing < std::ssize(kFacings); ++facing) {
    Object& picture = stage.castle->AddChild(kFacings[facing]);
    Animate(picture, fmt::format("biomes/common/castle-{}", kFacings[facing])).sortingOrder =
        SortOrder::At(picture.Position().y);
    // All four pictures are built and kept, but only the one that faces the gate is active.
    picture.SetActive(facing == stage.castleDirection);
    stage.castlePictures[facing] = &picture;
  }
  for (const Cell step : kTileSteps) {
    // Compares the step with each spawner's gate, so roads that arrive on the same side share one
    // patch of cobbles.
    if (std::ranges::find(map.spawners, step, gateOf) == map.spawners.end()) continue;
    Object& cobbles = stage.castle->AddChild("Cobbles");
    // One picture serves every side: the step's signs become the scale, so {-1, 1} mirrors it from
    // left to right only.
    cobbles.localScale = Vec2(step.column, step.row);
    Lay(cobbles, "biomes/common/cobbles", SortingLayer::ground, kStainOrder);
  }
}

Object& AddTeleportRing(Object& parent, const std::string& end, Cell cell, Element element) {
  Object& ring = AddAt(parent, "Teleport " + end, cell.Position());
  Animate(ring, fmt::format("biomes/common/teleport-{}-{}", end, EnumName(element))).sortingLayer = SortingLayer::tiles;
  return ring;
}

void BuildScar(Object& object) {
  Lay(object, "biomes/common/scar", SortingLayer::ground, kScarOrder).flipX = Random::Looks().Range(0, 2) == 0;
}

void AddTrail(Object& portal, Object& arch, const BattleMap& map) {
  auto& trail = portal.Add<PortalTrail>();
  trail.arch = &arch;
  trail.scar = {"Scar", BuildScar};
  // Gathers the whole map's road without its bridges, in the order of the map's tiles, not along
  // this spawner's route.
  for (const MapTile& tile : map.tiles) {
    if (IsWalked(tile.ground) && tile.ground != Ground::bridge) trail.road.push_back(tile.cell.Position());
  }
}

// Spawners that share a portal show it once.
BattlefieldStage::Portal AddPortal(Object& parent, const BattleMap& map, const MapSpawner& spawner, int number,
                                   bool shown) {
  const Cell cell = spawner.ground.front();
  Object& object = AddAt(parent, fmt::format("Spawner {}", number), cell.Position());
  // Sparks is made even for a portal that isn't shown, so the spawner has an object to refer to;
  // the particles are added only below.
  BattlefieldStage::Portal portal{&object, &object.AddChild("Sparks")};
  if (shown) {
    Lay(object.AddChild("Blight"), "biomes/common/blight", SortingLayer::ground, kStainOrder);
    Object& arch = object.AddChild("Portal");
    // Mirrors the arch when the route's second cell is in a lower column; a step within the same
    // column leaves it as it is.
    arch.localScale.x = spawner.ground[1].column < cell.column ? -1 : 1;
    Animate(arch, "biomes/common/portal");
    arch.Add<SortOrder>(true, 0.3f);
    AddTrail(object, arch, map);
    AddParticles(*portal.sparks, "battlefield/portal").realTime = true;
  }
  // Runs for hidden portals too, as each spawner has its own teleports. An entry and its exit get
  // the same index, which SetUpTeleport's caller relies on.
  for (const MapTeleport& teleport : spawner.teleports) {
    portal.entries.push_back(&AddTeleportRing(object, "in", teleport.from, teleport.element));
    portal.exits.push_back(&AddTeleportRing(object, "out", teleport.to, teleport.element));
  }
  return portal;
}

Camera& AddCamera(Object& parent, const MapFraming& framing, const BiomeSetting& biome) {
  auto& camera = parent.AddChild("Camera").Add<Camera>();
  // The view depends on the camera's aspect, so the camera has to be added first.
  const Rect view = framing.StartView(camera.Aspect());
  camera.Owner().SetPosition(view.Centre());
  // Orthographic size is half the visible height: a view 12 high gives 6.
  camera.orthographicSize = view.Size().y / 2;
  camera.background = biome.palette.woodsFloor;
  camera.grade = biome.grade;
  return camera;
}

}  // namespace

BattlefieldStage BuildBattlefieldStage(Object& parent, const BattleMap& map, const BiomeSetting& biome) {
  const MapFraming framing(map);
  BattlefieldStage stage{.camera = &AddCamera(parent, framing, biome)};
  AddLandscape(parent, map, biome, framing.Bounds());

  stage.field = &parent.AddChild("Field");
  for (const MapTile& tile : map.tiles) {
    // Other ground gets no object of its own; it shows only as part of the landscape.
    if (IsWalked(tile.ground) || tile.ground == Ground::build) {
      stage.tiles.push_back(AddTile(*stage.field, tile, map, biome));
    }
  }
  AddCastle(stage, parent, map);

  std::vector<Cell> opened;
  for (const MapSpawner& spawner : map.spawners) {
    // Counted before this spawner's cell is added, or it would find itself. With spawners at A, B
    // and A, the portal shows for the first two, and their numbers are 1, 2 and 3.
    const bool shown = std::ranges::count(opened, spawner.ground.front()) == 0;
    opened.push_back(spawner.ground.front());
    stage.portals.push_back(AddPortal(parent, map, spawner, static_cast<int>(opened.size()), shown));
  }
  return stage;
}

}  // namespace wk
