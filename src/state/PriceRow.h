#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "state/config/Resource.h"

namespace wk {

class Text;

// Shows a price, a refund or a yield as icons with amounts: one cell for each kind that it holds.
class PriceRow : public Component {
 public:
  struct Cell {
    ResourceType type;
    Handle<Object> root;
    Handle<Text> text;
  };

  std::vector<Cell> cells;
  Color avaibleColor{1, 0.96f, 0.87f, 1};
  Color nonAvaibleColor{1, 0, 0, 1};
  // How an amount reads; by the rule of tenths unless it is replaced.
  std::function<std::string(float)> format;
  // Keeps the cells of materials that it holds none of.
  bool showZeroes = false;

  void Show(const Resource& amounts) { Show(amounts, amounts); }
  // What `balance` does not cover is red.
  void Show(const Resource& price, const Resource& balance);
};

}  // namespace wk
