#pragma once

#include <string>
#include <vector>

#include "frame/Windows.h"

namespace wk {

class Animator;
class Text;

// A plain, silent window switcher for a scene that does not need the whole MenuManager. A tap on its tint closes.
class WindowManager : public Component {
 public:
  WindowList NormalPanels, BookPanels, ScrollPanels;
  Handle<Object> Tint, BookPanel, ScrollPanel;
  std::vector<Color> BookColors;
  Handle<Text> FightLabel;
  Handle<Animator> OnScreen;

  // Leaves other windows as they are.
  void OpenNormalPanel(const std::string& panelName);
  void OpenBookPanel(const std::string& panelName);
  void OpenScrollPanel(const std::string& panelName);
  void CloseScrollPanel() { StartRoutine(CloseAndHide(ScrollPanel, kScrollCloseTime)); }
  void ChapterIn();
  void ChapterOut();
  // Closes the book if it is open, and otherwise the normal windows.
  Routine Close();

  void Start() override;
};

}  // namespace wk
