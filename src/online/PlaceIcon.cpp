/*
 * Picks the sprite by range: place 2 gives Place2 and no text, 7 gives PlaceTop10 with "7", 11
 * gives PlaceOthers with "11".
 */
#include "online/PlaceIcon.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wk {

void PlaceIcon::SetPlace() const {
  const Sprite medals[] = {Place1, Place2, Place3};
  const bool medal = place >= 1 && place <= 3;
  Owner().Require<Image>().sprite = medal ? medals[place - 1] : place >= 4 && place <= 10 ? PlaceTop10 : PlaceOthers;
  PlaceText->text = medal ? "" : std::to_string(place);
}

}  // namespace wk
