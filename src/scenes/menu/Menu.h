#pragma once

#include <string>
#include <string_view>

#include "frame/MainMenuLinks.h"
#include "frame/MenuManager.h"
#include "scenes/kit/Kit.h"

namespace wk {

// The main menu while it is being built. A window's builder asks it for a frame, which comes hidden, known to the
// manager by its name and with a close button that works, and for the button that opens it.
struct Menu {
  MenuManager& manager;
  MainMenuLinks& links;
  // Always active: the home of components that work while their window is hidden.
  Node canvas;
  // The layers, from back to front. `popups` is for what opens and closes by itself.
  Node mapView, castleView, windows, header, bookBody, scrollBody, modals, popups;

  // A normal window that fills the screen below the header, and one of a given size.
  WindowParts Window(std::string name, Words title) const;
  WindowParts Dialog(std::string name, Words title, Vec2 size) const;
  PageParts BookPages(std::string name) const;
  // A column on parchment, 1036 by 738.
  Node ScrollPage(std::string name) const;
  WindowParts Modal(std::string name, Words title, float width = 920) const;

  // Shows one of the buttons that MenuButtons.cpp and MenuHeader.cpp lay out, for its OnClick. Each has a hidden
  // "Badge".
  Node Opener(std::string_view name) const;
  // As above; it looks grey until that building stands.
  Node Opener(std::string_view name, int buildingIndex) const;
  // Shows such a button and has it open a normal window.
  void OpenWith(std::string_view button, std::string window) const;
};

}  // namespace wk
