// Keeps the speaker and the text of a lesson out of the way of its target, of what it speaks of, and where they can,
// of the other controls.

#include "engine/ui/Box.h"
#include "engine/ui/Image.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPlacing.h"

namespace wk {
namespace {

using namespace placing;

// So much of the speaker's figure may stand beyond the screen's edge.
constexpr float kFigureBeyond = 0.35f;
// The text may lie over the edge of the figure nearest to it, but not over the face.
constexpr float kFigureEdge = 40;

}  // namespace

// The figure and the text go where the step puts them, on the side of the screen where they hide less of the target.
// One that would hide the target or what the lesson is about moves to the nearest place from which it hides neither
// that nor other controls, or else at least not that.
void TutorialManager::PlaceSpeaker() {
  const TutorialItem& step = Step();
  const Rect screen = Overlay();
  std::vector<Rect> keep = SpokenOfRects();
  for (Rect& rect : keep) rect = Grown(rect, kGap);
  if (!highlighted_.Empty()) keep.push_back(highlighted_);

  const Vec2 figure = characterImage->sprite.Size();
  const float side = SpeakerSide();
  const Vec2 foot = PlaceFigure(FigureFoot() * Vec2(side, 1), figure, keep, screen);
  characterImage->OwnBox().offset = foot;
  characterImage->Owner().localScale.x = foot.x < 0 ? -1 : 1;
  if (characterImage->Owner().ActiveSelf()) {
    const Rect body = StandingAt(foot, figure);
    keep.push_back({body.min + Vec2{kFigureEdge, 0}, body.max - Vec2{kFigureEdge, 0}});
  }
  PlaceText(step.textPosition * Vec2(side, 1), keep, screen);
}

Vec2 TutorialManager::FigureFoot() const { return {Step().character_X, Speaker().position_Y}; }

float TutorialManager::SpeakerSide() const {
  const auto covers = [&](Vec2 foot, Vec2 size, float side) {
    return StandingAt(foot * Vec2(side, 1), size).Overlaps(highlighted_);
  };
  const auto cost = [&](float side) {
    return 2 * covers(FigureFoot(), characterImage->sprite.Size(), side) +
           covers(Step().textPosition, textBoxRect->Size(), side);
  };
  return cost(-1) < cost(1) ? -1 : 1;
}

std::vector<Rect> TutorialManager::AndControls(std::vector<Rect> rects) const {
  for (const Rect& control : controls_) rects.push_back(Grown(control, kGap / 2));
  return rects;
}

// Where the step puts it, on the other side of the screen, or beside one of the things to keep in sight.
Vec2 TutorialManager::PlaceFigure(Vec2 wanted, Vec2 figure, const std::vector<Rect>& keep, const Rect& screen) const {
  const Rect room{screen.min - Vec2{figure.x * kFigureBeyond, figure.y},
                  screen.max + Vec2{figure.x * kFigureBeyond, 0}};
  const auto fits = [&](Vec2 foot, const std::vector<Rect>& clearOf) {
    const Rect body = StandingAt(foot, figure);
    return Within(room, body) && ClearOf(body, clearOf);
  };
  if (fits(wanted, keep)) return wanted;
  for (const std::vector<Rect>& clearOf : {AndControls(keep), keep}) {
    std::vector<Vec2> feet{wanted, {-wanted.x, wanted.y}};
    for (const Rect& rect : clearOf) {
      for (const float x : {rect.min.x - kGap - figure.x / 2, rect.max.x + kGap + figure.x / 2}) {
        feet.push_back({x, wanted.y});
      }
    }
    const auto clear = NearestClear(feet, wanted, [&](Vec2 foot) { return fits(foot, clearOf); });
    if (clear) return *clear;
  }
  return wanted;
}

// Where the step puts it, if that leaves all in sight. Else the nearest place that leaves the other controls in sight
// as well, at the box's own width or a narrower one; else the nearest that leaves at least what the lesson is about.
void TutorialManager::PlaceText(Vec2 wanted, const std::vector<Rect>& keep, const Rect& screen) {
  const auto fitsAt = [&](Vec2 spot, Vec2 size, const std::vector<Rect>& clearOf) {
    const Rect box = StandingAt(spot, size);
    return Within(screen, box) && ClearOf(box, clearOf);
  };
  textBoxRect->size.x = lessonWidths.front();
  textBoxRect->LayoutNow();
  textBoxRect->offset = wanted;
  if (fitsAt(wanted, textBoxRect->Size(), keep)) return;
  const std::vector<Rect> keepAll = AndControls(keep);
  for (const std::vector<Rect>* clearOf : {&keepAll, &keep}) {
    for (const float width : lessonWidths) {
      textBoxRect->size.x = width;
      textBoxRect->LayoutNow();
      const Vec2 size = textBoxRect->Size();
      std::vector<float> xs{wanted.x, screen.min.x + kGap + size.x / 2, screen.max.x - kGap - size.x / 2};
      std::vector<float> ys{wanted.y, screen.max.y - kGap - size.y};
      for (const Rect& rect : *clearOf) {
        xs.insert(xs.end(), {rect.min.x - kGap - size.x / 2, rect.max.x + kGap + size.x / 2});
        ys.insert(ys.end(), {rect.max.y + kGap, rect.min.y - kGap - size.y});
      }
      std::vector<Vec2> spots;
      for (const float x : xs) {
        for (const float y : ys) spots.push_back({x, y});
      }
      if (const auto clear = NearestClear(spots, wanted, [&](Vec2 spot) { return fitsAt(spot, size, *clearOf); })) {
        textBoxRect->offset = *clear;
        return;
      }
    }
  }
  textBoxRect->size.x = lessonWidths.front();
  textBoxRect->LayoutNow();
  if (!highlighted_.Empty() && StandingAt(wanted, textBoxRect->Size()).Overlaps(highlighted_)) {
    textBoxRect->offset.y = highlighted_.max.y + kFrameWidth;
  }
}

}  // namespace wk
