#pragma once

#include <deque>
#include <string>

#include "engine/core/Object.h"

namespace wk {

// Shows the windows that open by themselves (the daily reward, notices, the offer to resume) one after another.
class StartPanelsShowQueue : public Component {
 public:
  enum class PanelType { normal, modal, singletone_modal };

  static inline Handle<StartPanelsShowQueue> instance;

  void ShowPanel(std::string panelName, PanelType type) { AddToQueue(ShowPanelCor(std::move(panelName), type)); }
  void AddToQueue(Routine panelCor) { requestQueue_.push_back(std::move(panelCor)); }
  // Opens the window and lasts until it is closed, or gone with its scene.
  Routine ShowPanelCor(std::string panelName, PanelType type);
  void TestQueue();

  void Awake() override { ClaimPersistent(instance); }
  void Start() override { StartRoutine(Coordinator()); }

 private:
  Routine Coordinator();

  std::deque<Routine> requestQueue_;
  RoutineHandle curRequest_;
};

}  // namespace wk
