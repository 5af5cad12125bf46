/*
 * Opens and closes the battle menu and offers the ways to restart or leave. The menu's animator
 * flag doubles as its open state, and switching it also changes the game state, the sound and the
 * camera lock. Leaving goes through a modal whose buttons either close it or close it and load the
 * main menu.
 */
#include "battle/flow/IngameMenu.h"

#include "battle/flow/CameraScroller.h"
#include "battle/flow/GameManager.h"
#include "battle/flow/UIManager.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "frame/AudioManager.h"
#include "frame/SceneLoader.h"
#include "frame/SingletoneCanvasManager.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/Settings.h"

namespace wk {

void IngameMenu::Start() {
  // In a mission with modifiers these buttons stay visible but faded, and they take no presses.
  if (!CurrentMission().missionMods) return;
  for (const auto& button : {restartButton, surrenderButton, exitButton}) {
    button->interactable = false;
    button->alpha = 0.25f;
  }
}

void IngameMenu::SwitchOpenInGameMenu() {
  GameManager& game = *GameManager::instance;
  const bool open = !menu->Flag("Opening");
  if (open) {
    // Opening pauses the battle. If the mission has not started yet, closing leaves the state at
    // pause instead of setting it to game.
    game.SetGameState(GameState::pause);
  } else if (game.missionStarted) {
    game.SetGameState(GameState::game);
  }
  AudioManager::instance->PlayEffectSound(open ? AudioManager::openScroll : AudioManager::closeScroll);
  menu->SetFlag("Opening", open);
  CameraScroller::instance->LockCamera(open);
}

void IngameMenu::Escape() {
  if (!UIManager::instance->CloseFrontPanel()) SwitchOpenInGameMenu();
}

void IngameMenu::RestartMission() {
  // A mission with modifiers goes straight to the starting tutorial's scene, with no panel and no
  // energy charge here.
  if (CurrentMission().missionMods) {
    SceneLoader::instance->LoadScene(DataManager::setting->startTutorialMission->sceneName);
  } else {
    UIManager::instance->OpenRestartMissionDescriptionPanel();
  }
}

void IngameMenu::EndMission() { SingletoneCanvasManager::instance->OpenPanel("ExitToMenuModal"); }

void ModalGoToMenu::Start() {
  // The lists are emptied first so that a press runs just the handler added below, not one
  // attached earlier.
  yes->onClick.Clear();
  no->onClick.Clear();
  yes->onClick.Add(this, &ModalGoToMenu::PressLoadMainMenu);
  no->onClick.Add(this, &ModalGoToMenu::PressCloseModal);
}

void ModalGoToMenu::PressLoadMainMenu() {
  // The modal is closed before the menu is loaded, so it is not left open over the next scene.
  PressCloseModal();
  GameManager::instance->LoadMenu();
}

void ModalGoToMenu::PressCloseModal() { SingletoneCanvasManager::instance->ClosePanel(); }

}  // namespace wk
