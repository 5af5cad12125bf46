/*
 * Builds the kingdom's map for the menu: the camera with its scrolling, the land, a region for
 * each chapter and a canvas for the chapters' markers. Places and zooms come from the map's
 * layout, while the chapter settings decide which regions are made and in what order.
 * AddCampaignMap runs the steps and registers the chapters and both roots, map and canvas, with
 * the MenuManager.
 */
#include <glm/common.hpp>
#include <limits>

#include "campaign/BorderDrawer.h"
#include "campaign/Chapter.h"
#include "campaign/MapScroll.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/triggers/Trigger.h"
#include "scenes/ArtPlacement.h"
#include "scenes/menu/Kingdom.h"
#include "scenes/menu/MenuParts.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// The values serve as sorting layers, from the ground up to the sky, so the order of the names
// matters.
enum MapLayer { kGround, kBridges, kBorders, kScenery, kShade, kSky };

// The kingdom's ground. Its sharpest size is loaded with the scene, or the first zoom into a chapter would stall.
class MapGround final : public SpriteRenderer {
 public:
  MapGround() : SpriteRenderer("map/ground") { sortingLayer = kGround; }

  void Draw(DrawList& list, const View& view) override {
    list.Prepare(sprite, std::numeric_limits<float>::max());
    SpriteRenderer::Draw(list, view);
  }
};

Object& AddPiece(Object& parent, const std::string& picture, bool moves, Placement at, MapLayer layer) {
  const auto [x, y, scale] = at;
  Object& piece = AddPart(parent, "Piece", {x, y});
  // A negative scale mirrors a piece sideways but keeps it upright: -0.5 becomes (-0.5, 0.5).
  piece.localScale = {scale, std::abs(scale)};
  WorldRenderer* renderer = nullptr;
  if (moves) {
    Skeleton& rig = piece.Add<Skeleton>(picture);
    rig.Play("idle", true);
    // A random starting point keeps pieces with the same animation from moving in step.
    rig.Seek(Random::Looks().Range(0.f, 1.f));
    renderer = &rig;
  } else {
    renderer = &piece.Add<SpriteRenderer>(picture);
  }
  renderer->sortingLayer = layer;
  // Within a layer, pieces lower on the map get the higher order and cover those behind them: a y
  // of 3 gives -3, a y of -2 gives 2.
  renderer->sortingOrder = -RoundToInt(y);
  return piece;
}

void AddLand(Object& map, const MapLayout& layout) {
  Object& land = map.AddChild("Land");
  land.AddChild("Ground").Add<MapGround>();
  const auto addBridges = [&land](const std::string& picture, const std::vector<Placement>& bridges) {
    // For bridges the third number of a Placement is an angle, not a scale, so AddPiece gets a
    // scale of 1 and the rotation is set afterwards.
    for (const auto [x, y, angle] : bridges) AddPiece(land, picture, false, {x, y, 1}, kBridges).localRotation = angle;
  };
  addBridges("map/bridge-wood", layout.woodenBridges);
  addBridges("map/bridge-stone", layout.stoneBridges);
  for (const MapScenery& kind : KingdomScenery()) {
    for (const Placement& at : kind.at) AddPiece(land, kind.picture, kind.moves, at, kScenery);
  }
}

void AddBorder(Chapter& chapter, const ChapterLayout& layout) {
  Object& object = chapter.Owner().AddChild("Border");
  BorderDrawer& border = object.Add<BorderDrawer>();
  border.chapter = chapter;
  border.pointParent = object.AddChild("Points");
  // The points become child objects in the layout's order, which is the order of the outline.
  for (const Vec2 point : layout.border) AddPart(*border.pointParent, "Point", point);
  border.line = object.Add<LineRenderer>();
  border.line->sortingLayer = kBorders;
  border.openMat = "map/border";
  border.closedMat = "map/border-closed";
  border.shape = object.Add<ShapeRenderer>();
  // The line lies below the scenery but the shade above it, so a shaded chapter's trees and
  // buildings are tinted along with its ground.
  border.shape->sortingLayer = kShade;
  border.shape->fill = Color::Hex(0x1C2850, 0.24f);
  border.tapCollider = object.Add<Trigger>();
  border.tapCollider->layer = BorderDrawer::kLayer;
  chapter.borderDrawer = border;
}

Chapter& AddRegion(Object& map, const ChapterSetting& setting, const MapLayout& kingdom) {
  const ChapterLayout& layout = kingdom.chapters.at(setting.chapterIndex);
  // Indices count from zero and names from one: index 0 makes "Region1".
  Object& region = map.AddChild("Region" + std::to_string(setting.chapterIndex + 1));
  Chapter& chapter = region.Add<Chapter>();
  // Keeps a pointer, so the setting must outlive the chapter. The caller's loop therefore goes
  // over the settings by reference; a copy would be gone after each turn.
  chapter.setting = &setting;
  AddBorder(chapter, layout);
  chapter.centre = AddPart(region, "Centre", layout.centre);
  chapter.zoomPoint = chapter.zoomPoint_tablet = AddPart(region, "ZoomPoint", layout.centre + kingdom.chapterShift);
  chapter.zoomValue = kingdom.chapterZoom;
  chapter.zoomValue_tablet = kingdom.tabletChapterZoom;

  Object& weather = AddPart(region, "Weather", layout.centre);
  weather.Add<Particles>(layout.weather).sortingLayer = kSky;
  // Weather starts switched off, while the clouds below start visible.
  weather.SetActive(false);
  chapter.chapterMapEffects = {weather};
  for (const Placement& at : layout.clouds) {
    chapter.chapterMapEffects_toDisableOnZoom.push_back(AddPiece(region, "map/cloud", true, at, kSky));
  }
  return chapter;
}

void SetUpCamera(Camera& camera, const MapLayout& layout) {
  camera.background = Color::Hex(0x2278B0);
  // Set before the scroll limits are worked out below, because they use the camera's visible area.
  camera.orthographicSize = MenuManager::IsTabletScreen() ? layout.tabletZoom : layout.zoom;
  MapScroll& scroll = camera.Owner().Add<MapScroll>();
  scroll.cam = camera;
  scroll.scrollSpeed = 1 / MapScroll::kFollowShare;
  // The header covers the top of the screen.
  scroll.center = {0, 1.2f};
  // A screen of an unusual shape sees more of the sea.
  scroll.maxDistance = glm::max(layout.reach / kArtPixelsPerUnit, camera.VisibleArea().Size() / 2.f + 1.f);
}

}  // namespace

void AddCampaignMap(Object& scene, const Menu& menu) {
  const MapLayout& layout = KingdomMap();
  Camera& camera = *menu.links.mainCamera;
  SetUpCamera(camera, layout);
  Object& map = scene.AddChild("Map");
  AddLand(map, layout);

  const Node canvas = AddCanvas(scene, "MapCanvas", MapScroll::kMapCanvasOrder);
  // A point of no size at the canvas's centre, from which the markers are measured.
  const Node overlay = AddPoint(canvas, "MapOverlay");
  overlay.Add<MapOverlay>().cam = camera;
  // A name plate travels with the finger that pans from it. Taking the drag here keeps that from being a click.
  overlay.Add<TouchArea>().onDrag.Add([] {});

  MenuManager& manager = menu.manager;
  for (const ChapterSetting& setting : DataManager::setting->chapters) {
    Chapter& chapter = AddRegion(map, setting, layout);
    // The layout is looked up by chapterIndex, not by place in the list, so the settings may come
    // in a different order from the layouts.
    AddChapterMarkers(overlay, chapter, layout.chapters.at(setting.chapterIndex));
    manager.chapters.push_back(chapter);
  }
  // The index of the last chapter, or -1 if there are none, so it has to follow the loop.
  manager.maxStartOpenChapter = std::ssize(manager.chapters) - 1;
  // The inverse of the zoom: a chapterZoom of 0.5 doubles the flags.
  manager.missionFlagSizeMult = 1 / layout.chapterZoom;
  manager.menuObjects.push_back(map);
  manager.menuObjects.push_back(canvas);
}

}  // namespace wk
