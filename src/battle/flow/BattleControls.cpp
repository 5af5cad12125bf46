/*
 * Connects the battle's buttons, alert, vignette and hints to GameManager, which holds the state
 * they share. A press asks it for a new state or speed; the OnGame and OnPause events then bring
 * the Fight button's animation and the vignette up to date. The hints listen to no event and work
 * out their visibility in each Update.
 */
#include "battle/flow/BattleControls.h"

#include <algorithm>

#include "battle/flow/GameManager.h"
#include "battle/flow/UIManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Tower.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/AudioManager.h"
#include "frame/EventManager.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/MissionProgress.h"
#include "state/config/TowerSetting.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

// A unique building that the map came with defends nothing.
bool HasTowers() {
  return std::ranges::any_of(BuildManager::instance->towerList,
                             [](const auto& tower) { return tower->setting->type != TowerType::unique; });
}

}  // namespace

void FightButton::OnEnable() {
  Listen(EventManager::OnPause, &FightButton::SwitchButton);
  Listen(EventManager::OnGame, &FightButton::SwitchButton);
}

void FightButton::PressButton() {
  GameManager& game = *GameManager::instance;
  if (game.IsOver()) return;
  if (!game.IsPlaying() && !HasTowers()) return SingletoneCanvasManager::instance->OpenPanel("StartWithoutTowersAlert");
  // Asked before the state changes, so IsPlaying() still tells what the press ends: a running
  // battle gets the pause sound.
  AudioManager::instance->PlayEffectSound(game.IsPlaying() ? AudioManager::pauseBattle : AudioManager::resumeBattle);
  game.SetGameState(game.IsPlaying() ? GameState::pause : GameState::game);
}

void FightButton::SwitchButton() {
  if (!GameManager::instance->IsOver()) anim->SetFlag("IsPlaying", GameManager::instance->IsPlaying());
}

void StartWithoutTowersAlert::StartMision() {
  GameManager::instance->SetGameState(GameState::game);
  Close();
}

void StartWithoutTowersAlert::Close() { SingletoneCanvasManager::instance->ClosePanel(); }

void GameSpeedButton::Start() { speedText->text = "x1"; }

void GameSpeedButton::PressButton() {
  GameManager::instance->SetTimeScaleSpeed();
  speedText->text = "x" + FloatText(GameManager::instance->timeSpeed);
  AudioManager::instance->PlayEffectSound(AudioManager::changeGameSpeed);
}

void VignetteAppearSwitcher::OnEnable() {
  Listen(EventManager::OnGame, &VignetteAppearSwitcher::FadeIn);
  Listen(EventManager::OnPause, &VignetteAppearSwitcher::FadeOut);
}

void VignetteAppearSwitcher::FadeTo(float alpha) {
  // Without this, a fade in and a fade out could run together and pull the alpha both ways without
  // end.
  fadeCoroutine_.Stop();
  fadeCoroutine_ = StartRoutine(Fade(alpha));
}

Routine VignetteAppearSwitcher::Fade(float alpha) {
  // The exact comparison relies on MoveTowards stopping at alpha instead of stepping past it. At
  // 0.04 a frame, going from 0 to 1 takes about 25 frames.
  while (image->color.a != alpha) {
    image->color = Color().WithAlpha(MoveTowards(image->color.a, alpha, fadeSpeed));
    co_await NextFrame();
  }
}

void OpeningHints::Update() {
  // The hints stay hidden while a tutorial runs and, in a tutorial mission, also between tutorials
  // until the build_stratogun pack is completed.
  const bool tutored =
      TutorialManager::instance->IsRunning() ||
      (IsTutorialMission(CurrentMission()) && !TutorialManager::IsCompleted(TutorialPackType::build_stratogun));
  const bool waiting = !GameManager::instance->missionStarted && !tutored;
  buildHint->SetActive(waiting && !HasTowers() && !UIManager::instance->sidePanelOpen);
  fightHint->SetActive(waiting && HasTowers());
}

}  // namespace wk
