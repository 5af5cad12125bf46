/*
 * Sizes and places a box's children one axis at a time. Measure works out the length the box needs
 * from the children's wanted_ lengths, so those must be known first; Arrange then hands each child
 * its start and length through Assign. Both go through the same ignoreLayout filter, so what is
 * measured is also what is placed. A row or column uses ArrangeAlong on its main axis and stays in
 * Arrange across it, while a grid uses ArrangeGrid on both axes.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <ranges>

namespace wk {
namespace {

auto Members(const std::vector<Box*>& children) {
  return children | std::views::filter([](const Box* child) { return !child->ignoreLayout; });
}

int MemberCount(const std::vector<Box*>& children) {
  return static_cast<int>(std::ranges::count(children, false, &Box::ignoreLayout));
}

float Gaps(int count, float spacing) { return std::max(count - 1, 0) * spacing; }

}  // namespace

int LayoutGroup::ColumnsFor(float width) const {
  if (columns > 0) return columns;
  // Columns need one gap fewer than their number, so one spacing is added before dividing. With
  // width 320, no padding, cells of 100 and spacing 10, 330.01 / 110 gives 3. The 0.01 keeps an
  // exact fit from rounding down to one column less, and the floor of 1 lets callers divide by the
  // result.
  return std::max(1, static_cast<int>((width - padding.Total().x + spacing.x + 0.01f) / (cellSize.x + spacing.x)));
}

float LayoutGroup::Measure(const Box& box, int axis) const {
  const int count = MemberCount(box.children_);
  float length = 0;
  if (kind == Kind::grid) {
    // With automatic columns the wanted width is that of a single row holding every member. The
    // height depends on the box's present width, so that must be settled before axis 1 is
    // measured.
    const int across = axis == 0 && columns == 0 ? count : ColumnsFor(box.Size().x);
    // Rows round up: 7 members in 3 columns give (7 + 2) / 3 = 3.
    const int cells = axis == 0 ? std::min(count, across) : (count + across - 1) / across;
    length = cells * cellSize[axis] + Gaps(cells, spacing[axis]);
  } else if (axis == MainAxis()) {
    length = Gaps(count, spacing[axis]);
    for (const Box* child : Members(box.children_)) length += child->wanted_[axis];
  } else {
    for (const Box* child : Members(box.children_)) length = std::max(length, child->wanted_[axis]);
  }
  return length + padding.Total()[axis];
}

void LayoutGroup::Arrange(const Box& box, int axis) const {
  const float from = box.LocalRect().min[axis] + padding.Lower()[axis];
  const float room = box.Size()[axis] - padding.Total()[axis];
  if (kind == Kind::grid) return ArrangeGrid(box, axis, from, room);
  if (axis == MainAxis()) return ArrangeAlong(box, axis, from, room);
  for (Box* child : Members(box.children_)) {
    // Room that maxSize or a fixed length leaves over is split by align in the next line.
    const float length = child->size[axis] == kFit ? std::min(room, child->maxSize[axis]) : child->wanted_[axis];
    child->Assign(axis, from + (room - length) * align[axis], length);
  }
}

void LayoutGroup::ArrangeAlong(const Box& box, int axis, float from, float room) const {
  const auto fitted = [&](const Box* child) { return child->size[axis] == kFit; };
  const auto base = [&](const Box* child) {
    // A growing child starts from its minimum, so its share of the spare room replaces its wanted
    // length instead of adding to it.
    return child->grow > 0 && fitted(child) ? child->minSize[axis] : child->wanted_[axis];
  };
  const auto give = [&](const Box* child) {
    return axis == 0 && child->squeezable_ && fitted(child) ? base(child) - child->minSize[axis] : 0;
  };

  float spare = room - Gaps(MemberCount(box.children_), spacing[axis]);
  float allGrow = 0, allGive = 0;
  for (const Box* child : Members(box.children_)) {
    spare -= base(child);
    allGrow += child->grow;
    allGive += give(child);
  }
  const float grown = allGrow > 0 ? std::max(spare, 0.f) : 0;
  // Two texts wanting 200 and 150, with minimum 0 and room for 300, leave spare at -50. Each gives
  // in proportion to what it can lose, about 28.6 and 21.4. The clamp stops at allGive, so no
  // child falls below its minimum and the rest overflows.
  const float squeezed = std::clamp(-spare, 0.f, allGive);
  // What remains is the part that neither growth nor squeezing took up; align decides on which
  // side it falls.
  spare += squeezed - grown;

  // Columns run downwards, against the axis.
  float pen = axis == 0 ? from + spare * align.x : from + room - spare * (1 - align.y);
  for (Box* child : Members(box.children_)) {
    float length = base(child);
    if (grown > 0) length += grown * child->grow / allGrow;
    if (squeezed > 0) length -= squeezed * give(child) / allGive;
    // In a column the pen marks the child's upper edge, but Assign gets the lower one.
    child->Assign(axis, axis == 0 ? pen : pen - length, length);
    pen += (length + spacing[axis]) * (axis == 0 ? 1 : -1);
  }
}

void LayoutGroup::ArrangeGrid(const Box& box, int axis, float from, float room) const {
  const int across = ColumnsFor(box.Size().x);
  const int cells = axis == 0 ? across : (MemberCount(box.children_) + across - 1) / across;
  const float start = from + (room - cells * cellSize[axis] - Gaps(cells, spacing[axis])) * align[axis];
  int index = 0;
  for (Box* child : Members(box.children_)) {
    // The y axis points up, so the first row takes the highest cell number: with 3 rows, index 0
    // lands in cell 2.
    const int cell = axis == 0 ? index % across : cells - 1 - index / across;
    child->Assign(axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
    ++index;
  }
}

}  // namespace wk
