#pragma once

#include <string>

#include "scenes/kit/Pieces.h"

// Whole windows. Each is made hidden, and has an Animator whose flag "enabled" opens and closes it.
namespace wk {

struct WindowParts {
  Node root;   // has the window's name, and takes its component
  Node frame;  // the visible box, for what sits on its edge
  Node body;   // a padded column inside the frame
  Node title;  // a Text
  Node close;  // a button that does nothing yet: give it OnClick, or hide it
};

// Fills the screen below the top bar.
WindowParts AddWindow(Node parent, std::string name, Words title);
// In the middle of the screen. A height of kFit follows the contents.
WindowParts AddDialog(Node parent, std::string name, Words title, Vec2 size);
// A small question or notice, as high as its contents.
WindowParts AddModal(Node parent, std::string name, Words title, float width = 920);
// Parchment between two rolls, for the paper styles.
WindowParts AddScrollFrame(Node parent, std::string name, Words title, Vec2 size = {1180, 860});

// An open book. Its body is the spread, and its title is left out: pages bring their own.
struct BookParts {
  Node root, frame, body, close;
};
BookParts AddBook(Node parent, std::string name);

// One hidden spread of a book's body; both pages are columns.
struct PageParts {
  Node root, left, right;
};
PageParts AddPages(Node bookBody, std::string name);

// The dimmer behind windows, hidden like them. It stops touches, and is a silent Button.
Node AddTint(Node parent, std::string name, bool blur = false);
// The same over whatever scene lies below: blurred whether or not that scene's own blur is on, as its modals are.
Node AddOverlayTint(Node parent, std::string name);

// Oak boards in a plain frame, for side panels and popups: a padded column, neither hidden nor animated.
Node AddBoard(Node parent);

}  // namespace wk
