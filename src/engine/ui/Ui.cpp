/*
 * Turns the canvases' trees of boxes into one list, back to front, and answers drawing, touch and
 * visibility questions from it. Flatten refills entries_ on every call, with Collect passing each
 * box's UiState down to its children. Draw runs through the list forwards and HitsAt backwards, so
 * what is painted last is touched first.
 */
#include "engine/ui/Ui.h"

#include <algorithm>
#include <glm/common.hpp>
#include <ranges>

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace wk {
namespace {

constexpr float kFaintest = 0.01f;

}  // namespace

void Ui::Layout() {
  canvases_.ForEach([](Canvas& canvas) { Guarded(canvas.Owner(), [&] { canvas.Layout(); }); });
}

const std::vector<Ui::Entry>& Ui::Flatten() {
  entries_.clear();
  canvases_.ForEach([this](Canvas& canvas) {
    canvas.OwnBox().Gather();
    Collect(canvas.OwnBox(), {.canvasScale = canvas.Scale()});
  });
  const auto order = [](const Entry& entry) { return entry.state.sortingOrder; };
  // The sort must be stable: boxes of equal sortingOrder keep their tree order, which puts parents
  // behind their children.
  if (!std::ranges::is_sorted(entries_, {}, order)) std::ranges::stable_sort(entries_, {}, order);
  return entries_;
}

// The state comes by value, so what a box changes reaches its descendants but not its siblings.
void Ui::Collect(Box& box, UiState state) {
  const Object& object = box.Owner();
  state.toScreen = state.toScreen *
                   Affine::Of(object.layoutPosition + object.localPosition, object.localRotation, object.localScale);
  // The transform is already updated here because a widget such as Mask clips with toScreen. The
  // entry is stored afterwards, so a box is subject to its own widgets' effects.
  for (const Widget* widget : box.widgets_) {
    if (widget->Live()) widget->Affect(state);
  }
  entries_.push_back({&box, state});
  for (Box* child : box.children_) Collect(*child, state);
}

void Ui::Draw(DrawList& list) {
  // Particles and glows reach out of their boxes, so only what is well outside its mask is passed over.
  constexpr float kReach = 200;
  // Flatten returns the shared list itself, so a widget's Draw must not call HitsAt, AllShown or
  // anything else that refills it.
  for (const auto& [box, state] : Flatten()) {
    const Rect rect = state.toScreen.Bounds(box->LocalRect());
    // A box 100 pixels wide at scale 2 counts as reaching 50 + 400 = 450 pixels either way from
    // its centre.
    const Vec2 reach = rect.Size() / 2.f + kReach * state.canvasScale;
    if (state.tint.a < kFaintest || state.clip.Empty() || !state.clip.Overlaps(Rect::Around(rect.Centre(), reach))) {
      continue;
    }
    list.PushClip(state.clip);
    list.saturation = state.grey ? 0 : 1;
    for (Widget* widget : box->widgets_) {
      if (widget->Live()) Guarded(box->Owner(), [&] { widget->Draw(list, state); });
      // Resetting the blend after each widget keeps one widget's choice from reaching the next.
      list.blend = Blend::normal;
    }
    list.PopClip();
  }
  list.saturation = 1;
}

std::vector<Ui::Hit> Ui::HitsAt(Vec2 point) {
  std::vector<Hit> hits;
  // The nearest small control that the point only just misses, in front of every true hit.
  std::optional<Hit> nearMiss;
  float missedBy = 0;
  for (const auto& [box, state] : Flatten() | std::views::reverse) {
    const Rect rect = box->LocalRect();
    // A box scaled to nothing is dropped here, before its transform has to be inverted.
    if (!state.takesTouches || !state.clip.Contains(point) || state.toScreen.Bounds(rect).Empty()) continue;
    bool solid = false;
    float smallest = 0;
    for (const Widget* widget : box->widgets_) {
      if (!widget->Live() || !widget->TakesTouches()) continue;
      solid = true;
      if (auto* control = dynamic_cast<const Control*>(widget))
        smallest = std::max(smallest, control->SmallestTarget());
    }
    if (!solid) continue;

    // Testing in the box's own units makes rotated boxes hit by their true shape, not by their
    // screen bounds.
    const Vec2 local = state.toScreen.Inverse().Point(point);
    const Hit hit{box->Owner(), state.sortingOrder};
    if (rect.Contains(local)) {
      // A true hit on another small control beats the near miss, so a finger inside one button
      // does not press its neighbour. A plain panel, whose smallest is 0, leaves the near miss
      // standing.
      const bool isNeighbour = smallest > 0 && nearMiss && !nearMiss->object->IsWithin(box->Owner());
      if (hits.empty() && isNeighbour) nearMiss.reset();
      hits.push_back(hit);
    } else if (hits.empty() && Rect::Around(rect.Centre(), glm::max(rect.Size(), smallest) / 2.f).Contains(local)) {
      const float distance = Distance(local, glm::clamp(local, rect.min, rect.max));
      if (nearMiss && distance >= missedBy) continue;
      nearMiss = hit;
      missedBy = distance;
    }
  }
  if (nearMiss) hits.insert(hits.begin(), *nearMiss);
  return hits;
}

Object* Ui::TopAt(Vec2 point) {
  const std::vector<Hit> hits = HitsAt(point);
  return hits.empty() ? nullptr : hits.front().object.Get();
}

std::vector<Ui::Shown> Ui::AllShown() {
  std::vector<Shown> shown;
  for (const auto& [box, state] : Flatten()) {
    const Rect rect = state.clip.Intersection(state.toScreen.Bounds(box->LocalRect()));
    if (state.tint.a >= kFaintest && !rect.Empty()) shown.push_back({box->Owner(), rect});
  }
  return shown;
}

// Each call rebuilds the whole list; to look up several objects, search one AllShown result.
std::optional<Rect> Ui::VisibleRect(const Object& object) {
  for (const Shown& shown : AllShown()) {
    if (shown.object == &object) return shown.rect;
  }
  return {};
}

}  // namespace wk
