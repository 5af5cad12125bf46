/*
 * Runs two timed reveals, one over a fixed table of groups and one over the reward cells.
 */
#include "battle/flow/StagedReveals.h"

#include "battle/flow/ResultPanel.h"

namespace wk {

Routine GeneralProcess::Reveal() {
  // Each delay counts from the stage before it, and the first grows by one interval per item.
  const std::pair<float, Handle<Object>> stages[] = {
      {itemCount * ResultPanel::kItemInterval + ResultPanel::kRevealDelay, ResCont},
      {0.8f, TimeCont},
      {0.3f, WaveCont},
      {0.3f, ScoreCont},
      {0.6f, ButtonCont}};
  for (const auto& stage : stages) {
    co_await RealSeconds(stage.first);
    stage.second->SetActive(true);
  }
}

Routine WinProcess::Reveal() {
  co_await Seconds(2);
  // The count is read again at each step, so a cell added meanwhile is shown too.
  for (int index = 0; index < RewardCont->ChildCount(); ++index) {
    RewardCont->Child(index).Child(0).SetActive(true);
    co_await Seconds(ResultPanel::kItemInterval);
  }
}

}  // namespace wk
