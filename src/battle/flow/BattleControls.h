#pragma once

#include "engine/core/Component.h"

// The small controls that start, pause and hurry a battle, and what follows them on the screen.
namespace wk {

class Animator;
class Graphic;
class Text;

// Starts and pauses the battle.
class FightButton : public Component {
 public:
  Handle<Animator> anim;

  void PressButton();
  void SwitchButton();

  void OnEnable() override;
};

// The overlay's question to a player who presses Fight with no tower standing.
class StartWithoutTowersAlert : public Component {
 public:
  void StartMision();
  void Close();
};

class GameSpeedButton : public Component {
 public:
  Handle<Text> speedText;

  void PressButton();

  void Start() override;
};

// Darkens the screen's corners while the battle runs.
class VignetteAppearSwitcher : public Component {
 public:
  Handle<Graphic> image;
  float fadeSpeed = 0.04f;  // alpha a frame

  void FadeIn() { FadeTo(1); }
  void FadeOut() { FadeTo(0); }

  void OnEnable() override;

 private:
  void FadeTo(float alpha);
  Routine Fade(float alpha);

  RoutineHandle fadeCoroutine_;
};

// Until the mission starts, says what to do next: build a tower, then press Fight.
class OpeningHints : public Component {
 public:
  Handle<Object> buildHint, fightHint;

  void Update() override;
};

}  // namespace wk
