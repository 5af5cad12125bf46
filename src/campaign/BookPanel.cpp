/*
 * Tints the images of the book's cover with one colour, found by the page's position in a fixed
 * list.
 */
#include "campaign/BookPanel.h"

#include <algorithm>
#include <array>

#include "engine/ui/Image.h"

namespace wk {

void BookPanel::Recolor(Color _bookcolor) {
  for (const Handle<Image>& image : RecolorObjects) image->color = _bookcolor;
}

void BookPanel::RecolorForPage(std::string_view page, const std::vector<Color>& bookColors) {
  // Kept in the order of `bookColors`: "Quests" is at 1 and takes bookColors.at(1), which throws
  // if the list is shorter. The search compares text, not pointers.
  static constexpr std::array kPages = {"ProfilePersonal", "Quests", "Achievements"};
  const auto found = std::ranges::find(kPages, page);
  if (found != kPages.end()) Recolor(bookColors.at(found - kPages.begin()));
}

}  // namespace wk
