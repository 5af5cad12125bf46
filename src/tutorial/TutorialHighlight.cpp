// Keeps the tutorial's highlight on its target, and the hand where it points at nothing else.

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPlacing.h"

namespace wk {
namespace {

using namespace placing;

// Highlights of things in the world are measured as the close-up shows them on a screen of 1080 lines.
constexpr float kPixelsPerUnit = 1080 / 16.f;
// As far as the hand nods.
constexpr float kNod = 16;
// Of the hand, what may lie over the edge of something else without seeming to point at it.
constexpr float kSliver = 0.1f;

struct WorldHighlight {
  Vec2 shift;  // world units
  Vec2 size;
};

WorldHighlight HighlightOf(ActionObjectType type) {
  if (type == ActionObjectType::tower_slot) return {{0, 0}, {145, 75}};
  if (type == ActionObjectType::tower) return {{0, 0.6f}, {120, 150}};
  return {{0, 1}, {250, 250}};
}

bool Inside(const Object& object, const Object& ancestor) {
  for (const Object* at = &object; at; at = at->Parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

// Where the hand points at the highlight from: its fingertip, from the highlight's middle, and its turn.
struct Hand {
  Vec2 tip;
  float degrees;
  bool below;  // upside down rather than turned, so that the thumb stays on its side
};

// Above, below, to the left and to the right; first at the middle of each side, then further and further towards
// either end of it.
std::vector<Hand> HandsAround(Vec2 half, float thickness) {
  constexpr int kSteps = 6;
  std::vector<Hand> hands;
  for (int step = 0; step <= kSteps; ++step) {
    for (const float end : {1.f, -1.f}) {
      if (step == 0 && end < 0) continue;
      const float share = end * static_cast<float>(step) / kSteps;
      const float across = share * (half.x - thickness / 2), along = share * (half.y - thickness / 2);
      if (step == 0 || across * end > 0) {
        hands.push_back({{across, half.y}, 0, false});
        hands.push_back({{across, -half.y}, 0, true});
      }
      if (step == 0 || along * end > 0) {
        hands.push_back({{-half.x, along}, 90, false});
        hands.push_back({{half.x, along}, -90, false});
      }
    }
  }
  return hands;
}

}  // namespace

void TutorialManager::LateUpdate() {
  if (!IsRunning() || showNextTutorCoroutine_ || !tutorialPanel->ActiveSelf()) return;
  WatchTarget();
  if (!IsRunning()) return;
  FindOtherControls();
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

Rect TutorialManager::OnOverlay(const Rect& onScreen) const {
  const Object& canvas = *tutorialPanel->Parent();
  const Rect rect = canvas.Transform().Inverse().Bounds(onScreen);
  const Vec2 origin = OverlayOrigin();
  return {rect.min - origin, rect.max - origin};
}

Vec2 TutorialManager::OverlayOrigin() const {
  const Rect whole = tutorialPanel->Parent()->Require<Box>().LocalRect();
  return {whole.Centre().x, whole.min.y};
}

Rect TutorialManager::Overlay() const {
  const Rect whole = tutorialPanel->Parent()->Require<Box>().LocalRect();
  return {whole.min - OverlayOrigin(), whole.max - OverlayOrigin()};
}

std::optional<Rect> TutorialManager::TargetRect() const {
  const std::optional<Rect> onScreen = TargetOnScreen();
  if (!onScreen) return std::nullopt;
  return OnOverlay(*onScreen);
}

std::vector<Rect> TutorialManager::SpokenOfRects() const {
  std::vector<Rect> rects;
  for (const Handle<Object>& subject : spokenOf) {
    if (!subject || !subject->ActiveInHierarchy()) continue;
    if (const std::optional<Rect> shown = Ui::Get().VisibleRect(*subject)) rects.push_back(OnOverlay(*shown));
  }
  return rects;
}

// A target that has gone leaves the highlight where it was, so that the step can still be tapped away.
void TutorialManager::PlaceHighlight() {
  const std::optional<Rect> rect = TargetRect();
  if (!rect) return;
  for (const Handle<Box>& box : {selectRect, maskRect}) {
    box->offset = rect->Centre();
    box->size = rect->Size();
  }
  highlighted_ = Grown(*rect, kFrameWidth);
  if (pointer->ActiveSelf()) highlighted_ = highlighted_.Union(PlacePointer(*rect));
}

// Those that can be tapped and are not hidden by a window. What lies behind the target, such as the window that holds
// it, is no other control.
void TutorialManager::FindOtherControls() {
  controls_.clear();
  const std::optional<Rect> target = TargetOnScreen();
  const auto onTop = [&](const Object& object, Vec2 point) {
    for (const Ui::Hit& hit : Ui::Get().HitsAt(point)) {
      if (!Inside(*hit.object, Owner())) return Inside(*hit.object, object);
    }
    return false;
  };
  for (const Ui::Shown& shown : Ui::Get().AllShown()) {
    const Object& object = *shown.object;
    const Button* button = object.Get<Button>();
    if (!button || !button->Usable() || Inside(object, Owner())) continue;
    if (target && (Within(shown.rect, *target) || Inside(object, *Target()) || Inside(*Target(), object))) continue;
    if (onTop(object, shown.rect.Centre())) controls_.push_back(OnOverlay(shown.rect));
  }
}

// The first place from which the hand leaves in sight, but for a sliver, every other control, what the lesson speaks
// of and the speaker where the step puts them; or else the one where it covers least of those. Returns what the hand
// covers.
Rect TutorialManager::PlacePointer(const Rect& target) {
  std::vector<Rect> others = SpokenOfRects();
  others.insert(others.end(), controls_.begin(), controls_.end());
  if (characterImage->Owner().ActiveSelf()) {
    others.push_back(StandingAt(FigureFoot() * Vec2(SpeakerSide(), 1), characterImage->sprite.Size()));
  }

  // The hand as it hangs down to its fingertip, nodding.
  const Box& art = Box::Of(*pointer->Children().front());
  const Rect hand{art.offset - Vec2{art.Size().x / 2, 0}, art.offset + Vec2{art.Size().x / 2, art.Size().y + kNod}};
  const auto covers = [&](const Hand& at) {
    return Affine::Of(target.Centre() + at.tip, at.degrees, {1, at.below ? -1.f : 1.f}).Bounds(hand);
  };
  const Rect screen = Overlay();
  const std::vector<Hand> hands = HandsAround(target.Size() / 2.f, hand.Size().x);
  const auto hidden = [&](const Hand& at) {
    const Rect rect = covers(at);
    if (!Within(screen, rect)) return std::numeric_limits<float>::infinity();
    float area = 0;
    for (const Rect& other : others) {
      const Rect both = rect.Intersection(other);
      if (!both.Empty()) area += both.Size().x * both.Size().y;
    }
    return area;
  };
  const float sliver = kSliver * hand.Size().x * hand.Size().y;
  auto chosen = std::ranges::find_if(hands, [&](const Hand& at) { return hidden(at) <= sliver; });
  if (chosen == hands.end()) chosen = std::ranges::min_element(hands, std::less{}, hidden);

  Box::Of(*pointer).offset = chosen->tip;
  pointer->localRotation = chosen->degrees;
  pointer->localScale.y = chosen->below ? -1 : 1;
  return covers(*chosen);
}

}  // namespace wk
