#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace wk {

class Image;

// The cover of the menu's book, which has another colour for each of its subjects.
class BookPanel : public Component {
 public:
  std::vector<Handle<Image>> RecolorObjects;

  void Recolor(Color _bookcolor);
  // The colours are those of the profile, the quests and the achievements. Any other page keeps the present one.
  void RecolorForPage(std::string_view page, const std::vector<Color>& bookColors);
};

}  // namespace wk
