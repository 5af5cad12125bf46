/*
 * Builds a chapter's outline from the children of `pointParent`, then styles it by the player's
 * progress. Setup does both, while a login only restyles, as the points do not depend on the
 * player. The outline must be built first, because building switches the line on regardless and
 * the update then decides whether it stays.
 */
#include "campaign/BorderDrawer.h"

#include "campaign/Chapter.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/triggers/Trigger.h"
#include "frame/EventManager.h"
#include "frame/MenuManager.h"
#include "state/DataManager.h"
#include "state/config/ProgressRecords.h"

namespace wk {
namespace {

constexpr float kLockedWidth = 0.05f;
constexpr float kOpenWidth = 0.25f;

// A point at (5, 3) for a component at (2, 1) becomes (3, 2).
std::vector<Vec2> RelativeTo(const Component& component, std::vector<Vec2> points) {
  const Vec2 origin = component.Owner().Position();
  for (Vec2& point : points) point -= origin;
  return points;
}

}  // namespace

void BorderDrawer::OnEnable() { Listen(EventManager::OnLoggedIn, &BorderDrawer::UpdateBorderAndShape); }

void BorderDrawer::Setup() {
  CreateShapeAndBorder();
  UpdateBorderAndShape();
}

void BorderDrawer::CreateShapeAndBorder() {
  std::vector<Vec2> points;
  for (const auto& point : pointParent->Children()) points.push_back(point->Position());
  shape->SetOutline(RelativeTo(*shape, points));
  if (tapCollider) tapCollider->outline = Outline::Polygon(RelativeTo(*tapCollider, points));
  // Moving empties `points`, so the shape and the collider must have had theirs before this.
  line->points = std::move(points);
  line->loop = true;
  line->SetEnabled(true);
}

void BorderDrawer::UpdateBorderAndShape() {
  const DataManager& data = *DataManager::instance;
  const bool reachable = chapter->Reachable();
  // With maxChapter 2, chapter 1 has no line, chapter 2 the wide one with `openMat`, and chapter 3
  // the thin black one with `closedMat`.
  const bool current = reachable && chapter->setting->chapterIndex == data.maxChapter;
  shape->SetEnabled(!reachable && !data.isTesterBuild);
  line->SetEnabled(!reachable || current);
  line->stroke = Stroke::Even(reachable ? kOpenWidth : kLockedWidth, current ? Color{} : Color{0, 0, 0});
  line->stroke.sprite = current ? openMat : closedMat;
}

void BorderDrawer::TryChapterIn() {
  if (!MenuManager::instance->inChapter && chapter->Reachable()) chapter->ChapterIn();
}

}  // namespace wk
