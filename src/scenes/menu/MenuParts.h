#pragma once

#include "scenes/menu/Menu.h"

// What the main menu is made of, apart from its windows.
namespace wk {

class Chapter;
struct ChapterLayout;

// The land with its chapters, and the camera's controls.
void AddCampaignMap(Object& scene, const Menu& menu);
// A chapter's name plate, flags and path.
void AddChapterMarkers(Node overlay, Chapter& chapter, const ChapterLayout& layout);
// The Fight button, and what slides in with a chapter: its title, the way back and the mission card.
void AddChapterInterface(const Menu& menu);
void AddTown(const Menu& menu);

void AddMenuHeader(const Menu& menu);
void AddMenuButtons(const Menu& menu);

}  // namespace wk
