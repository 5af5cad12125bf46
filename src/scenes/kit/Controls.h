#pragma once

#include <string>
#include <vector>

#include "scenes/kit/Pieces.h"

// What the player touches. Every one has its sound. Names in quotes are parts: `button["Label"]`.
namespace wk {

enum class Face { confirm, fight, secondary, plain };

// Each is a row that holds "Label", after "Icon" if one is given; a price can be added to it.
// The main action of a window.
Node AddButton(Node parent, Words words, Face face = Face::confirm, Sprite icon = {});
Node AddSmallButton(Node parent, Words words, Face face = Face::secondary, Sprite icon = {});

// A main button that fades instead of turning grey, by its CanvasGroup.
Node AddFadingButton(Node parent, Words words, Face face);
// Both are named after their "Icon": icons/close makes "close".
Node AddRoundButton(Node parent, Sprite icon, Face face = Face::plain, float size = 108);
// A bare picture.
Node AddIconButton(Node parent, Sprite icon, float size = 80);

// A row that keeps one of its tabs on.
Node AddTabs(Node parent);
// A Toggle with a "Label"; the first is on. Tabs share the row's width.
Node AddTab(Node tabs, Words words, Sprite icon = {});
// Has the tab show a page while it is on.
void ShowWithTab(Node tab, Node page);

// A ToggleSpriteSwap.
Node AddSwitch(Node parent);
Node AddSlider(Node parent);
Node AddDropdown(Node parent, std::vector<std::string> options = {});
// An InputField.
Node AddInput(Node parent, Words placeholder = {}, int characterLimit = 0);

// Each is a ScrollView. Things go into "Content": a column (or .Grid()), or a row.
Node AddScrollList(Node parent, float spacing = 10);
Node AddScrollRow(Node parent, float spacing = 16);

}  // namespace wk
