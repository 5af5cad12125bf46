/*
 * Fills each cell with its amount and hides the empty ones, except materials when zeroes are
 * wanted.
 */
#include "state/PriceRow.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "frame/CustomUtilies.h"

namespace wk {

void PriceRow::Show(const Resource& price, const Resource& balance) {
  for (const Cell& cell : cells) {
    const float amount = price.Amount(cell.type);
    cell.root->SetActive(amount > 0 || (showZeroes && IsMaterial(cell.type)));
    cell.text->text = format ? format(amount) : CustomUtilies::FormatNumText(amount, true);
    // An amount equal to the balance still counts as covered.
    cell.text->color = amount <= balance.Amount(cell.type) ? avaibleColor : nonAvaibleColor;
  }
}

}  // namespace wk
