/*
 * Opens and closes the menu's normal windows, book, scroll and modals, with their shades and
 * sounds. A normal window waits for the close before it, and openRequests_ decides which of
 * several waiting opens goes on. The book and the scroll turn to a page and then show themselves
 * at once. Modals have their own shade and blur, which stay until the last of them has closed. The
 * small methods at the end fill in a window's data and hand over to OpenNormalPanel or OpenModal.
 */
#include "campaign/BookPanel.h"
#include "campaign/ChestRewardGenerator.h"
#include "castle/MobDescriptionPopup.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/MenuManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/config/Settings.h"
#include "store/ShopManager.h"

namespace wk {
namespace {

// The same index means different things in the two tables, so the flag has to match the index.
Sprite IconOf(int index, bool isMaterial) {
  const Settings& settings = *DataManager::setting;
  return isMaterial ? settings.resourceDatas[static_cast<ResourceType>(index)].icon
                    : settings.gameItemDatas[static_cast<GameItemData::GameItemType>(index)].icon;
}

}  // namespace

Routine MenuManager::OpenNormalPanelCor(std::string panelName) {
  const Handle<Object> window = FindWindow(NormalPanels, panelName);
  // The scroll lies in front of the normal windows, and its shade would keep this one out of reach.
  if (ScrollPanel->ActiveInHierarchy()) CloseScrollPanel();
  // A window already showing stays as it is. Leaving before the count goes up also means that this
  // call does not cancel an open still waiting.
  if (window && window->ActiveInHierarchy()) co_return;
  // Opens that wait on one close would each show their window when it ends; only the last of them goes on.
  const int request = ++openRequests_;
  ClosePanels();
  while (closeNormalPanelsCoroutine_) co_await NextFrame();
  // If Shop took number 1 and CityHall number 2 during one close, Shop finds 2 here and leaves,
  // while CityHall goes on.
  if (request != openRequests_) co_return;
  if (window) {
    ShowWindow(*window);
    PlayOpenSound(*window);
  }
  // Shown after the wait, because the close may hide the shade as its last step.
  ShowWindow(*Tint);
}

void MenuManager::ClosePanels() {
  // A close under way is stopped and its windows finished first, so two closes do not work on the
  // same windows.
  if (closeNormalPanelsCoroutine_) {
    closeNormalPanelsCoroutine_.Stop();
    FinishClosing(NormalPanels);
  }
  closeNormalPanelsCoroutine_ = StartRoutine(Close());
}

Routine MenuManager::Close() {
  // Decided before anything is hidden, and acted on after the last wait.
  const bool shadeGoes = BeginClosingShade(*Tint, *BookPanel, NormalPanels);
  // With the book open, it alone closes, and normal windows stay as they were.
  if (BookPanel->ActiveInHierarchy()) {
    AudioManager::instance->PlayEffectSound(AudioManager::closeBook);
    co_await CloseAndHide(BookPanel, kBookCloseTime);
  } else {
    for (const Handle<Object>& window : NormalPanels) {
      if (!window->ActiveInHierarchy()) continue;
      PlayCloseSound(*window);
      co_await CloseAndHide(window, kWindowCloseTime);
    }
  }
  // The book may have been opened meanwhile.
  if (shadeGoes && !BookPanel->ActiveInHierarchy()) Tint->SetActive(false);
}

void MenuManager::OpenBookPanel(const std::string& panelName) {
  // The page is turned before the book appears, so it opens on the right one.
  TurnToPage(BookPanels, panelName);
  BookPanel->Require<wk::BookPanel>().RecolorForPage(panelName, BookColors);
  ShowWindow(*BookPanel);
  ShowWindow(*Tint);
  AudioManager::instance->PlayEffectSound(AudioManager::openBook);
}

void MenuManager::OpenScrollPanel(const std::string& panelName) {
  // A close still running would hide the scroll again when its time was up.
  closeScrollCoroutine_.Stop();
  TurnToPage(ScrollPanels, panelName);
  ShowWindow(*ScrollPanel);
  AudioManager::instance->PlayEffectSound(AudioManager::openScroll);
}

void MenuManager::CloseScrollPanel() {
  // A second request during the close neither restarts it nor repeats the sound.
  if (closeScrollCoroutine_) return;
  AudioManager::instance->PlayEffectSound(AudioManager::closeScroll);
  closeScrollCoroutine_ = StartRoutine(CloseAndHide(ScrollPanel, kScrollCloseTime));
}

void MenuManager::OpenModal(const std::string& panelName) {
  UICamera->SetEnabled(true);
  if (Object* modal = FindWindow(ModalPanels, panelName)) {
    ShowWindow(*modal);
    PlayOpenSound(*modal);
  }
  ShowWindow(*modalTint);
}

Routine MenuManager::CloseModalCor() {
  BeginClosing(*modalTint);
  // Open modals close one after another, each waited for, so the shade and the blur outlast them
  // all.
  for (const Handle<Object>& modal : ModalPanels) {
    if (!modal->ActiveInHierarchy()) continue;
    co_await CloseAndHide(modal, kWindowCloseTime);
    PlayCloseSound(*modal);
  }
  modalTint->SetActive(false);
  UICamera->SetEnabled(false);
  co_await NextFrame();
}

void MenuManager::OpenNoResource(int resourceIndex, bool isResoure) {
  noResourceIcon->sprite = IconOf(resourceIndex, isResoure);
  OpenModal("Modal No Resource");
}

void MenuManager::OpenBuyConfirmation(int resourceIndex, bool isResoure, int count) {
  buyConfirmationIcon->sprite = IconOf(resourceIndex, isResoure);
  buyConfirmationCountText->text = std::to_string(count) + "?";
  OpenModal("Modal Buy Comfirmation");
}

void MenuManager::OpenSettings() { SingletoneCanvasManager::instance->ShowMenuSettings(); }

void MenuManager::ShowChestDetailPopup(const ChestRewardSetting& setting) {
  // The address is kept, so the setting must outlive its use by the popup. It is set first, ready
  // for the popup as it opens.
  chestRewardPopup->setting = &setting;
  OpenModal("Modal Chest Details");
}

void MenuManager::ShowModalInfo(std::string text) {
  OpenModal("Modal Info");
  // Filled after opening, since a window writes its texts as it opens and could replace this one.
  modalInfoText->text = std::move(text);
}

void MenuManager::ShowMobDetails(const EnemySetting& setting) {
  mobDescriptionPopup->Owner().SetActive(true);
  mobDescriptionPopup->UpdatePopup(&setting);
}

void MenuManager::OpenShop(ShopOpenPlacement placement) {
  // Stored before the check below, which takes no argument.
  DataManager::instance->shopOpenPlacement = placement;
  if (ShopManager::instance && ShopManager::instance->Live()) ShopManager::instance->CheckOpenPlacement();
  OpenNormalPanel("Shop");
}

void MenuManager::ShowBuilding(const std::string& itemName) {
  CloseModal();
  // The name reaches the city hall through the preferences, so it is written before the window is
  // asked for.
  Preferences::Get().SetText(kCityHallOpenKey, itemName);
  OpenNormalPanel("CityHall");
}

}  // namespace wk
