#pragma once

#include <string>
#include <vector>

#include "engine/core/Template.h"

namespace wk {

class Animator;
class ArsenalCustomization;
class ScrollView;
class Text;

struct ItemData {
  int index = 0;
  std::string towerName;
  Template towerPref;
};

namespace carousel {

// One place of the arsenal's carousel. Its position runs from 0 to 1 across the view.
class Cell : public Component {
 public:
  using MethodInt = Signal<int>;
  using MethodCell = Signal<Cell&>;
  static inline MethodInt OnSelect;   // it is at the centre
  static inline MethodCell OnUpdate;  // it has a new tower

  Handle<Animator> animator;
  Handle<Text> towerNameText;
  Handle<Object> stand, towerObj;
  float currentPosition = 0;
  int index = 0;
  std::vector<Handle<Object>> starBack, star;

  ArsenalCustomization& Preview() const;
  void UpdateContent(const ItemData& itemData);
  void UpdatePosition(float position);
  void SetSkillStars(int maxValue, int curValue);
};

}  // namespace carousel

// The carousel: a cell for each tower, placed by the page that its scroll view is at.
class Example01 : public Component {
 public:
  using TowerData = ItemData;

  Handle<ScrollView> scrollView;
  Handle<Object> cellParent;
  Template cellPref;
  std::vector<Handle<carousel::Cell>> cells;

  void SetupScroll(const std::vector<TowerData>& data);

  void Update() override;
};

}  // namespace wk
