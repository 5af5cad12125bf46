#pragma once

#include "scenes/menu/Menu.h"

// The pieces that Shop.cpp puts together.
namespace wk {

class ShopCardItem;
class ShopManager;

// "Icon" in a pool of light, in a box that takes the room that is left.
Node AddShowcase(Node parent, Sprite picture, float size, Color light);

// A card whose picture is a heap of so many icons, from 1 to 6.
ShopCardItem& AddPackCard(Node row, int heap, Color light);
void AddCoinCard(Node row, int pack);
void AddChestCards(Node row, ShopManager& shop);

// Hidden; it carries the ExchangeManager.
Node AddExchangeView(Node parent);

void AddShopModals(const Menu& menu, ShopManager& shop);

}  // namespace wk
