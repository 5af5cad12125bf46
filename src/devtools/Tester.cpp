/*
 * Gives tester accounts extra objects, runs developer actions from buttons, and tries out a queue
 * of requests. In the queue, a request reports through the shared curResult, which Coordinator and
 * Run read as soon as the awaited routine ends.
 */
#include "devtools/Tester.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "frame/EventManager.h"
#include "state/DataManager.h"

namespace wk {

void TesterActivator::OnEnable() { Listen(EventManager::OnLoggedIn, &TesterActivator::ActivateObjects); }

void TesterActivator::ActivateObjects() {
  if (std::ranges::count(testerAuthIdentList, DataManager::instance->allPlayerData.authIdent) == 0) return;
  for (const Handle<Object>& object : objToEnable) object->SetActive(true);
}

void TesterButton::OnEnable() {
  Listen(Owner().Require<Button>().onClick, [this] { action_.run({}); });
  // Sets the grey state at once rather than at the next update.
  Update();
}

void TesterButton::Update() { Owner().Require<Button>().interactable = action_.CanRunHere(); }

void Tester::DoAddRequest() {
  // The number is drawn here, not in the routine, so a retry repeats it: 73 fails each time and
  // stays at the front.
  AddRequest([this, number = Random::Range(0, 100)] { return NumberRequest(number); });
}

Routine Tester::NumberRequest(int number) {
  Log::Info("StartCor {}", number);
  co_await Seconds(1);
  curResult = number < 50;
  Log::Info("{} {}", curResult ? "Success" : "Fail", number);
}

Routine Tester::Run(Request target, std::function<void(bool)> output) {
  co_await target();
  output(curResult);
}

Routine Tester::Coordinator() {
  while (true) {
    if (!requestList.empty()) {
      const Request request = requestList.front();
      co_await request();
      if (curResult) {
        requestList.pop_front();
        continue;
      }
    }
    // Reached when the queue is empty or its front request failed; with an empty queue, the loop
    // would otherwise never give up control.
    co_await NextFrame();
  }
}

}  // namespace wk
