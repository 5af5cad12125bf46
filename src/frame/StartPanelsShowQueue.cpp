#include "frame/StartPanelsShowQueue.h"

#include "frame/SingletoneCanvasManager.h"

namespace wk {
namespace {

// Null when there is no such window.
Object* Open(const std::string& panelName, StartPanelsShowQueue::PanelType type) {
  if (type != StartPanelsShowQueue::PanelType::singletone_modal) return nullptr;
  SingletoneCanvasManager& overlay = *SingletoneCanvasManager::instance;
  Object* window = FindWindow(overlay.panels, panelName);
  if (window) overlay.OpenPanel(panelName);
  return window;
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
  const Handle<Object> window = Open(panelName, type);
  co_await NextFrame();
  co_await NextFrame();
  while (window && window->ActiveSelf()) co_await NextFrame();
}

void StartPanelsShowQueue::TestQueue() {
  ShowPanel("Storage", PanelType::normal);
  ShowPanel("Settings", PanelType::singletone_modal);
}

}  // namespace wk
