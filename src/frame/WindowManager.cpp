/*
 * Switches normal windows, book pages and scroll pages by name. Opening a book or scroll turns to
 * the page before showing its frame, while Close runs as a routine that hides things once their
 * closing time has passed. The book goes first, so normal windows beneath it need a second Close.
 */
#include "frame/WindowManager.h"

#include "campaign/BookPanel.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace wk {

void WindowManager::Start() {
  Tint->Require<Button>().onClick.Add(this, [this] { StartRoutine(Close()); });
}

void WindowManager::OpenNormalPanel(const std::string& panelName) {
  for (const Handle<Object>& window : NormalPanels) {
    // An unknown name matches nothing, and then only the tint is shown.
    if (window->name == panelName) ShowWindow(*window);
  }
  ShowWindow(*Tint);
}

void WindowManager::OpenBookPanel(const std::string& panelName) {
  TurnToPage(BookPanels, panelName);
  BookPanel->Require<wk::BookPanel>().RecolorForPage(panelName, BookColors);
  ShowWindow(*BookPanel);
  ShowWindow(*Tint);
}

void WindowManager::OpenScrollPanel(const std::string& panelName) {
  TurnToPage(ScrollPanels, panelName);
  ShowWindow(*ScrollPanel);
}

Routine WindowManager::Close() {
  // Asked before anything starts to close, as the answer depends on which windows are still open.
  // It is false when the book closes over an open normal window, and the tint then stays for that
  // window.
  const bool shadeGoes = BeginClosingShade(*Tint, *BookPanel, NormalPanels);
  if (BookPanel->ActiveInHierarchy()) {
    co_await CloseAndHide(BookPanel, kBookCloseTime);
  } else {
    for (const Handle<Object>& window : NormalPanels) {
      // Each closing is awaited before the next begins, so two open windows take twice
      // kWindowCloseTime.
      if (window->ActiveInHierarchy()) co_await CloseAndHide(window, kWindowCloseTime);
    }
  }
  if (shadeGoes) Tint->SetActive(false);
  co_await NextFrame();
}

void WindowManager::ChapterIn() {
  if (OnScreen->Flag("enabled")) return;
  OnScreen->SetFlag("enabled", true);
  FightLabel->text = "В бой!";
  FightLabel->style.size = 48;
}

void WindowManager::ChapterOut() {
  OnScreen->SetFlag("enabled", false);
  FightLabel->text = "Болота Альгеори\n5: Долгий дозор";
  FightLabel->style.size = 36;
}

}  // namespace wk
