#pragma once

#include "scenes/menu/Menu.h"

// What the main menu is made of, apart from its windows.
namespace wk {

void AddMenuHeader(const Menu& menu);
void AddMenuButtons(const Menu& menu);

}  // namespace wk
