#pragma once

#include "scenes/menu/Menu.h"

// What the storage, the mage guild, the arsenal and the bestiary have alike.
namespace wk {

struct HallParts {
  Node main;  // a column that holds the room
  Node room;  // a picture of the place, for its things
  Node side;  // what its side panels fill
};
HallParts LayOutHall(Node body, Sprite picture, float sideWidth = 520);

// A side panel for when there is nothing to describe.
Node AddHintPanel(Node side, Sprite icon, Words title, Words hint);

// The modal that sends the player to the city hall for a missing building.
void AddNotBuiltModal(const Menu& menu, std::string name, const char* category, Sprite building,
                      void (MenuManager::*showBuilding)());

}  // namespace wk
