/*
 * Each chained call changes one component of the wrapped object and hands the same node back, so a
 * whole placement reads as one expression. Size and placement go to the object's Box, arrangement
 * to its LayoutGroup, which is added at first need, and look to a Text or Graphic. The free
 * functions at the end make a child with a Box and shape it with the same calls. Where two calls
 * write one field the later wins, so order in a chain matters.
 */
#include "scenes/kit/Node.h"

#include <stdexcept>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/PlaySound.h"
#include "frame/ScreenFitting.h"

namespace wk {
namespace {

// Reuses a group that is already there, so Row, Grid and Pad write to the same one in whatever
// order they come.
LayoutGroup& GroupOf(Object& object) {
  Box::Of(object);
  LayoutGroup* group = object.Get<LayoutGroup>();
  return group ? *group : object.Add<LayoutGroup>();
}

Node Arranged(Node node, LayoutGroup::Kind kind, float spacing, Vec2 align) {
  LayoutGroup& group = GroupOf(*node);
  group.kind = kind;
  group.spacing = Vec2(spacing);
  group.align = align;
  return node;
}

}  // namespace

Node Node::operator[](std::string_view part) const {
  Object* found = object_->Find(part);
  if (!found) throw std::logic_error(object_->Path() + " has no part named " + std::string(part));
  return *found;
}

Node Node::Size(float width, float height) const { return Width(width).Height(height); }

Node Node::Width(float width) const {
  OwnBox().size.x = width;
  return *this;
}

Node Node::Height(float height) const {
  OwnBox().size.y = height;
  return *this;
}

Node Node::MinWidth(float width) const {
  OwnBox().minSize.x = width;
  return *this;
}

Node Node::MaxWidth(float width) const {
  OwnBox().maxSize.x = width;
  return *this;
}

Node Node::Grow(float share) const {
  OwnBox().grow = share;
  return *this;
}

// At, Fill and Along all go through here. Nothing clears the flag again, so a later Grow does not
// bring the node back into its parent's row.
Box& Node::Anchored() const {
  OwnBox().ignoreLayout = true;
  return OwnBox();
}

Node Node::At(Vec2 anchor, Vec2 shift) const {
  Anchored().Place(anchor, shift);
  return *this;
}

Node Node::CentredAt(Vec2 anchor, Vec2 shift) const {
  At(anchor, shift).OwnBox().pivot = Align::centre;
  return *this;
}

Node Node::Fill(Margins margins) const {
  Anchored().Fill(margins);
  return *this;
}

Node Node::Along(Vec2 edge, float thickness, Margins margins) const {
  const int axis = edge.x == Align::centre.x ? 1 : 0;
  Box& box = Anchored();
  box.pivot = edge;
  box.Fill(margins);
  // Must follow Fill, which spans both axes. Equal anchors fold one axis onto the edge: Align::top
  // with 80 keeps the parent's width and becomes 80 high.
  box.anchorMin[axis] = box.anchorMax[axis] = edge[axis];
  box.size[axis] = thickness;
  return *this;
}

Node Node::Row(float spacing, Vec2 align) const { return Arranged(*this, LayoutGroup::Kind::row, spacing, align); }

Node Node::Column(float spacing, Vec2 align) const {
  return Arranged(*this, LayoutGroup::Kind::column, spacing, align);
}

Node Node::Grid(Vec2 cellSize, float spacing, int columns) const {
  GroupOf(*object_).cellSize = cellSize;
  GroupOf(*object_).columns = columns;
  return Arranged(*this, LayoutGroup::Kind::grid, spacing, Align::top);
}

Node Node::Pad(Margins padding) const {
  GroupOf(*object_).padding = padding;
  return *this;
}

Node Node::Aligned(Vec2 align) const {
  // A text wins if the object has a group too. Without a text the group must exist already, so
  // call Row, Column, Grid or Pad first.
  Text* text = object_->Get<Text>();
  (text ? text->style.align : Get<LayoutGroup>().align) = align;
  return *this;
}

Node Node::Tint(Color color) const {
  Get<Graphic>().color = color;
  return *this;
}

Node Node::FontSize(float size) const {
  TextStyle& style = Get<Text>().style;
  // Scaled before size is overwritten, as the ratio needs the old one: 28 with a minimum of 19.6,
  // set to 26, gets a minimum of 18.2.
  style.minSize *= size / style.size;
  style.size = size;
  return *this;
}

Node Node::Wrap(bool wrap) const {
  Get<Text>().style.wrap = wrap;
  return *this;
}

Node Node::Named(std::string name) const {
  object_->name = std::move(name);
  return *this;
}

Node Node::Hidden() const {
  object_->SetActive(false);
  return *this;
}

Node Node::Solid() const {
  // A bare box gets a Graphic just to carry the flag, as in AddStoneBoard.
  Graphic* graphic = object_->Get<Graphic>();
  (graphic ? *graphic : Add<Graphic>()).takesTouches = true;
  return *this;
}

Node Node::Clickable() const {
  if (!object_->Get<Button>()) Add<Button>();
  if (!object_->Get<PlaySound>()) Add<PlaySound>(PlaySound::Type::button, AudioManager::tap);
  return *this;
}

Node AddCanvas(Node parent, std::string name, int sortingOrder) {
  const Node canvas = AddBox(parent, std::move(name));
  canvas.Add<Canvas>(sortingOrder);
  canvas.Add<ScreenAdaptation>();
  return canvas;
}

Node AddBox(Node parent, std::string name) {
  Object& object = parent->AddChild(std::move(name));
  object.Add<Box>();
  return object;
}

Node AddRow(Node parent, float spacing, Vec2 align) { return AddBox(parent, "Row").Row(spacing, align); }
Node AddColumn(Node parent, float spacing, Vec2 align) { return AddBox(parent, "Column").Column(spacing, align); }
Node AddPoint(Node parent, std::string name, Vec2 place) {
  return AddBox(parent, std::move(name)).Size(0).At(Align::centre, place);
}

Node AddScreenCover(Node parent, std::string name) {
  // Centred on its parent, the cover reaches 4000 to each side.
  constexpr float kBeyondAnyScreen = 8000;
  return AddBox(parent, std::move(name)).Size(kBeyondAnyScreen).At(Align::centre);
}

Node AddSpring(Node parent) { return AddBox(parent, "Spring").Grow(); }

}  // namespace wk
