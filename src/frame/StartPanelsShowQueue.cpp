#include "frame/StartPanelsShowQueue.h"

#include "frame/MenuManager.h"
#include "frame/SingletoneCanvasManager.h"

namespace wk {
namespace {

using PanelType = StartPanelsShowQueue::PanelType;

// Null when there is no such window, as with those of the main menu in any other scene.
Object* Find(const std::string& panelName, PanelType type) {
  if (type == PanelType::singletone_modal) return FindWindow(SingletoneCanvasManager::instance->panels, panelName);
  const Handle<MenuManager>& menu = MenuManager::instance;
  return menu ? FindWindow(type == PanelType::normal ? menu->NormalPanels : menu->ModalPanels, panelName) : nullptr;
}

}  // namespace

// Each request is a routine of its own, so that one which fails does not take the queue with it.
Routine StartPanelsShowQueue::Coordinator() {
  while (true) {
    while (requestQueue_.empty()) co_await NextFrame();
    Routine request = std::move(requestQueue_.front());
    requestQueue_.pop_front();
    curRequest_ = StartRoutine(std::move(request));
    co_await curRequest_;
  }
}

Routine StartPanelsShowQueue::ShowPanelCor(std::string panelName, PanelType type) {
  const Handle<Object> window = Find(panelName, type);
  if (!window) co_return;
  if (type == PanelType::singletone_modal) {
    SingletoneCanvasManager::instance->OpenPanel(panelName);
  } else if (type == PanelType::modal) {
    MenuManager::instance->OpenModal(panelName);
  } else {
    MenuManager& menu = *MenuManager::instance;
    const RoutineHandle opening = menu.StartRoutine(menu.OpenNormalPanelCor(panelName));
    co_await opening;
  }
  co_await NextFrame();
  co_await NextFrame();
  while (window && window->ActiveSelf()) co_await NextFrame();
}

void StartPanelsShowQueue::TestQueue() {
  ShowPanel("Storage", PanelType::normal);
  ShowPanel("Settings", PanelType::singletone_modal);
}

}  // namespace wk
