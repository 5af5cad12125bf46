/*
 * Shows and hides mock screens in answer to button clicks and calls. TestModals pairs a tint and a
 * camera with its panels, switching them on to open and off after the last panel has closed.
 * TestWinScreen and TestUI do their work in click handlers that Start attaches.
 */
#include "devtools/ScreenPrototypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace wk {

void TestWindows::ChapterIn() {
  WindowManager::ChapterIn();
  EnergyCost->SetActive(true);
}

void TestWindows::ChapterOut() {
  WindowManager::ChapterOut();
  EnergyCost->SetActive(false);
}

void TestModals::OpenModal() {
  UICamera->SetEnabled(true);
  for (const Handle<Object>& panel : ModalPanels) {
    if (panel == Modal) ShowWindow(*panel);
  }
  ShowWindow(*Tint);
}

Routine TestModals::CloseCor() {
  BeginClosing(*Tint);
  // Open panels close one after another, each awaited, so the tint and the camera outlast them
  // all.
  for (const Handle<Object>& panel : ModalPanels) {
    if (panel->ActiveInHierarchy()) co_await CloseAndHide(panel, kWindowCloseTime);
  }
  Tint->SetActive(false);
  UICamera->SetEnabled(false);
}

void TestWinScreen::Start() {
  WinBtn->onClick.Add(this, [this] { ShowResult(WinEmblem); });
  LoseBtn->onClick.Add(this, [this] { ShowResult(LoseEmblem); });
  EndBtn->onClick.Add(this, [this] { ShowResult(EndEmblem); });
  QuitBtn->onClick.Add(this, [this] {
    TestContainer->DestroyChildren();
    EndCanvas->SetActive(false);
    MainCanvas->SetActive(true);
  });
}

void TestWinScreen::ShowResult(const Template& emblem) const {
  TestContainer->DestroyChildren();
  emblem.Instantiate(*TestContainer);
  GeneralInfo.Instantiate(*TestContainer);
}

void TestUI::Start() {
  for (const std::vector<Choice>* group : {&Pages, &Popups}) {
    for (const Choice& choice : *group) {
      // Each handler clears only its own group, so a page and a popup can show together.
      choice.button->onClick.Add(this, [group, page = choice.page] {
        for (const Choice& other : *group) other.page->SetActive(false);
        page->SetActive(true);
      });
    }
  }
}

}  // namespace wk
