#pragma once

#include <string>

#include "battle/flow/PopupManager.h"
#include "battle/flow/UIManager.h"
#include "scenes/kit/Kit.h"

// The battle's interface, and the places in it where its panels and popups are built.
namespace wk {

class Camera;
class TimerIndicator;

struct Hud {
  UIManager& ui;
  PopupManager& popups;
  Node topBar;      // a row
  Node controls;    // the safe part of the screen; fades away when the battle ends
  Node sidePanel;   // slides in from the right with its pages
  Node popupLayer;  // the field's share of the screen, left of the side panel
  Node windows;     // the whole screen, above everything else, and never faded
};

// Builds all of it except the result windows.
Hud BuildHud(Object& parent, Camera& camera);

struct PageOfPanel {
  Node root;   // hidden; takes the page's component
  Node title;  // a Text, on the ribbon
  Node body;   // a column, 404 wide and at least 620 high
};

// One of the pages that cover the objectives in the side panel.
PageOfPanel AddSidePage(const Hud& hud, std::string name, Words title = {});

// A hidden board beside the side panel, known to the PopupManager: a padded column as high as its contents.
Node AddPopup(const Hud& hud, std::string name, float width = 620);

// "+5" and a coin, in the world, with a ResourceHint and a PoolObject.
Template ResourceHintTemplate();

}  // namespace wk
