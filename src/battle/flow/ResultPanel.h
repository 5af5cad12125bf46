#pragma once

#include "engine/core/Object.h"
#include "state/config/Resource.h"

namespace wk {

class AddCounter;
class Button;
class CanvasGroup;
class Text;

// The figures and buttons that all three results share, revealed in stages. Its first child is its content.
class ResultPanel : public Component {
 public:
  enum class PanelType { win, lose, exit };

  // When the first stage comes, and how much later for each item that a win reveals before it.
  static constexpr float kRevealDelay = 2.2f;
  static constexpr float kItemInterval = 0.15f;
  static inline Handle<ResultPanel> instance;

  int itemCount = 0;
  Handle<Object> loseReasonCont, scoreCont, resCont, buttonCont, cornersCont;
  PerMaterial<Handle<AddCounter>> counters;
  Handle<CanvasGroup> adRewardMultipleButtonGroup;
  Handle<Button> adRewardMultipleButton;
  Handle<Text> timeText, waveText, loseReasonText;
  Handle<AddCounter> score;
  Handle<Button> button1, button2;
  Handle<Text> button1_text, button2_text;
  Handle<Object> x2_TextObj;
  Handle<Object> aboutNextButton;  // describes the mission that the first button leads to
  Handle<Text> energyPriceText;

  void ShowPanel(PanelType type);
  // Takes the extra reward.
  void ShowMultipleAds();
  // Counts up what that reward has just added to the pool.
  void ShowAddRewardMultiple(float rewardMultiplier);
  void DisableAdButton();

  // What a win has added to the balance from the battle's pool, before any bonus: all of it, or nothing.
  static Resource Spoils();
  static bool IsLastMission();
  // What the first button charges. There must be a next mission unless it is a restart.
  static int MissionEnergyPrice(bool isRestart);
  static int FloatToIntWithMult(float value, float mult) { return RoundToInt(value * mult); }

  void Awake() override { instance = this; }

 private:
  void SetButtons(PanelType type);
  void SetupPanel(PanelType type);
  void SetupLoseReason();
  Routine Reveal(PanelType type);
};

// The objects that UIManager shows for a loss and for a battle that was ended.
class LosePanel : public Component {
 public:
  void OnEnable() override { ResultPanel::instance->ShowPanel(ResultPanel::PanelType::lose); }
};

class EndPanel : public Component {
 public:
  void OnEnable() override { ResultPanel::instance->ShowPanel(ResultPanel::PanelType::exit); }
};

}  // namespace wk
