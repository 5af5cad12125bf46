/*
 * Turns wave events into animator triggers and keeps the shown wave number current. A flag cleared
 * at the start of a wave and set by its reward holds back the completion trigger, so a rewarded
 * wave is not animated twice.
 */
#include "battle/flow/IndicatorWaweCount.h"

#include "battle/flow/MissionManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "frame/EventManager.h"

namespace wk {

void IndicatorWaweCount::OnEnable() {
  Listen(EventManager::OnStartWave, &IndicatorWaweCount::PlayStartWave);
  Listen(EventManager::OnStartWave, &IndicatorWaweCount::UpdateIndicator);
  Listen(EventManager::OnCompleteWave, &IndicatorWaweCount::PlayCompleteWave);
  Listen(EventManager::OnGetWaveReward, &IndicatorWaweCount::PlayWaveRewarded);
}

void IndicatorWaweCount::PlayStartWave() {
  waveFinished = false;
  anim->SetTrigger("WaveStart");
}

// The manager counts waves from 0, so its wave 0 is shown as 1.
void IndicatorWaweCount::UpdateIndicator() { text->text = std::to_string(MissionManager::instance->wave + 1); }

void IndicatorWaweCount::PlayWaveRewarded() {
  waveFinished = true;
  anim->SetTrigger("WaveReward");
}

void IndicatorWaweCount::PlayCompleteWave() {
  // MissionManager hands out the reward before it raises OnCompleteWave, so a reward announced in
  // that step has already set the flag.
  if (!waveFinished) anim->SetTrigger("WaveComplete");
}

}  // namespace wk
