#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "engine/ui/Button.h"

namespace wk {

// An object of the interface while it is being built: its placement is a chain of calls, and it turns into a handle
// to the object or to any of its components. Do not keep one beyond the builder.
class Node {
 public:
  Node(Object& object) : object_(&object) {}

  Object& operator*() const { return *object_; }
  Object* operator->() const { return object_; }
  // The first descendant of that name. Throws if there is none.
  Node operator[](std::string_view part) const;

  template <class T>
  operator Handle<T>() const {
    if constexpr (std::is_same_v<T, Object>) {
      return *object_;
    } else {
      return Get<T>();
    }
  }
  template <class T>
  T& Get() const {
    return object_->Require<T>();
  }
  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return object_->Add<T>(std::forward<Args>(args)...);
  }

  // Size. Whatever is not given is kFit.
  Node Size(float width, float height) const;
  Node Size(float side) const { return Size(side, side); }
  Node Width(float width) const;
  Node Height(float height) const;
  Node MinWidth(float width) const;
  Node MaxWidth(float width) const;
  // Takes the room that is left in its row or column.
  Node Grow(float share = 1) const;

  // Placement by anchors; each of these takes the node out of its parent's row, column or grid.
  // That point of the node on the same point of the parent.
  Node At(Vec2 anchor, Vec2 shift = {0, 0}) const;
  // The node's centre on that point of the parent.
  Node CentredAt(Vec2 anchor, Vec2 shift = {0, 0}) const;
  Node Fill(Margins margins = {}) const;
  // A strip along the parent's top, bottom, left or right, or across its centre.
  Node Along(Vec2 edge, float thickness, Margins margins = {}) const;

  // How it arranges its children.
  Node Row(float spacing = 12, Vec2 align = Align::centre) const;
  Node Column(float spacing = 12, Vec2 align = Align::top) const;
  Node Grid(Vec2 cellSize, float spacing = 12, int columns = 0) const;
  Node Pad(Margins padding) const;

  // Of its text, or else of its children.
  Node Aligned(Vec2 align) const;
  Node Tint(Color color) const;
  Node FontSize(float size) const;
  Node Wrap(bool wrap = true) const;

  Node Named(std::string name) const;
  Node Hidden() const;
  // Stops touches from reaching what lies behind it.
  Node Solid() const;
  // Makes it a button that sounds, unless it is a button already.
  Node Clickable() const;

  // Calls a method of the component, or any function, for as long as the component lives.
  template <class Owner, class Handler>
  Node OnClick(Owner& owner, Handler handler) const {
    Clickable().template Get<Button>().onClick.Add(&owner, std::move(handler));
    return *this;
  }
  template <class Handler>
  Node OnClick(Handler handler) const {
    Clickable().template Get<Button>().onClick.Add(std::move(handler));
    return *this;
  }

 private:
  Box& OwnBox() const { return Box::Of(*object_); }
  Box& Anchored() const;

  Object* object_;
};

// A screen-filling root that adapts to the screen's shape.
Node AddCanvas(Node parent, std::string name, int sortingOrder = 0);
// An empty box, to group things or to give a component a home.
Node AddBox(Node parent, std::string name = "Box");
Node AddRow(Node parent, float spacing = 12, Vec2 align = Align::centre);
Node AddColumn(Node parent, float spacing = 12, Vec2 align = Align::top);
// A box of no size that other things are measured from; `place` counts from its parent's centre.
Node AddPoint(Node parent, std::string name, Vec2 place = {0, 0});
// Reaches past every edge of the screen from wherever its parent is, to catch the taps beside that.
Node AddScreenCover(Node parent, std::string name);
// Pushes its neighbours in a row or column apart.
Node AddSpring(Node parent);

}  // namespace wk
