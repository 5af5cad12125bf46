// Keeps the tutorial's highlight on its target, and the speaker out of its way.

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

// Highlights of things in the world are measured as the close-up shows them on a screen of 1080 lines.
constexpr float kPixelsPerUnit = 1080 / 16.f;
constexpr float kFrameWidth = 24;
constexpr float kPointerLength = 130;

struct WorldHighlight {
  Vec2 shift;  // world units
  Vec2 size;
};

WorldHighlight HighlightOf(ActionObjectType type) {
  if (type == ActionObjectType::tower_slot) return {{0, 0}, {145, 75}};
  if (type == ActionObjectType::tower) return {{0, 0.6f}, {120, 150}};
  return {{0, 1}, {250, 250}};
}

Rect StandingAt(Vec2 foot, Vec2 size) { return {foot - Vec2(size.x / 2, 0), foot + Vec2(size.x / 2, size.y)}; }

}  // namespace

void TutorialManager::LateUpdate() {
  if (!IsRunning() || showNextTutorCoroutine_ || !tutorialPanel->ActiveSelf()) return;
  WatchTarget();
  if (!IsRunning()) return;
  PlaceHighlight();
  PlaceSpeaker();
}

Rect TutorialManager::HighlightInWorld() const {
  const ActionObjectType type = Step().TargetType();
  const auto [shift, size] =
      type == ActionObjectType::button_world ? WorldHighlight{{0, 0}, buttonRect->size} : HighlightOf(type);
  return Rect::Around(Target()->Position() + shift, size / kPixelsPerUnit / 2.f);
}

std::optional<Rect> TutorialManager::TargetOnScreen() const {
  const Object* target = Target();
  if (!target) return std::nullopt;
  if (Step().TargetType() == ActionObjectType::button_canvas) return Ui::Get().VisibleRect(*target);
  return Camera::main->WorldToScreen().Bounds(HighlightInWorld());
}

bool TutorialManager::TargetInSight() const {
  const std::optional<Rect> rect = TargetOnScreen();
  return rect && !rect->Empty() && Rect{{0, 0}, Screen::Get().Size()}.Intersection(*rect) == *rect;
}

std::optional<Rect> TutorialManager::TargetRect() const {
  const std::optional<Rect> onScreen = TargetOnScreen();
  if (!onScreen) return std::nullopt;
  const Object& canvas = *tutorialPanel->Parent();
  const Rect whole = canvas.Require<Box>().LocalRect();
  const Rect rect = canvas.Transform().Inverse().Bounds(*onScreen);
  const Vec2 origin{whole.Centre().x, whole.min.y};
  return Rect{rect.min - origin, rect.max - origin};
}

// A target that has gone leaves the highlight where it was, so that the step can still be tapped away.
void TutorialManager::PlaceHighlight() {
  const std::optional<Rect> rect = TargetRect();
  if (!rect) return;
  for (const Handle<Box>& box : {selectRect, maskRect}) {
    box->offset = rect->Centre();
    box->size = rect->Size();
  }
  const float top = tutorialPanel->Parent()->Require<Box>().Size().y;
  const bool fromAbove = rect->max.y + kPointerLength < top;
  Box::Of(*pointer).offset.y = (fromAbove ? 1 : -1) * rect->Size().y / 2;
  pointer->localScale.y = fromAbove ? 1 : -1;

  highlighted_ = {rect->min - kFrameWidth, rect->max + kFrameWidth};
  if (pointer->ActiveSelf()) (fromAbove ? highlighted_.max.y += kPointerLength : highlighted_.min.y -= kPointerLength);
}

// Where the step says; or on the other side of the screen; or with the text lifted over the highlight.
void TutorialManager::PlaceSpeaker() {
  const TutorialItem& step = Step();
  const Vec2 figure = characterImage->sprite.Size();
  const Vec2 figureFoot(step.character_X, Speaker().position_Y);
  const auto covers = [&](Vec2 foot, Vec2 size, float side) {
    return StandingAt(foot * Vec2(side, 1), size).Overlaps(highlighted_);
  };
  const auto cost = [&](float side) {
    return 2 * covers(figureFoot, figure, side) + covers(step.textPosition, textBoxRect->Size(), side);
  };
  const float side = cost(-1) < cost(1) ? -1 : 1;

  characterImage->OwnBox().offset = figureFoot * Vec2(side, 1);
  characterImage->Owner().localScale.x = side * figureFoot.x > 0 ? 1 : -1;
  textBoxRect->offset = step.textPosition * Vec2(side, 1);
  if (covers(step.textPosition, textBoxRect->Size(), side)) textBoxRect->offset.y = highlighted_.max.y + kFrameWidth;
}

}  // namespace wk
