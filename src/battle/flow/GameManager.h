#pragma once

#include <map>

#include "engine/core/Component.h"
#include "state/config/BattleKinds.h"
#include "state/config/Records.h"
#include "state/config/Resource.h"

namespace wk {

class EnemySpawner;
class TileObject;
class Tower;
struct RewardSetting;

// The battle's controller: its state and speed, what the player has selected, and what happens when it starts and ends.
class GameManager : public Component {
 public:
  enum class GameState { game, pause, win, lose, end };

  static inline Handle<GameManager> instance;

  // Each element's opposite; `none` has no entry.
  static inline const std::map<Element, Element> elementPair{
      {Element::air, Element::earth}, {Element::death, Element::life}, {Element::earth, Element::air},
      {Element::fire, Element::ice},  {Element::ice, Element::fire},   {Element::life, Element::death}};

  GameState gameState = GameState::game;  // written only by SetGameState
  bool startMission = true;               // false: the first Fight starts no waves
  bool missionStarted = false;
  float timeSpeed = 1;
  float curMissionPoints = 0;

  Handle<TileObject> selectedTile;
  Handle<Tower> selectedTower;  // written only by SelectTower
  Handle<EnemySpawner> selectedSpawner;

  float pauseMusicVolumeMult = 0.35f;
  float gameMusicVolumeMult = 0.8f;

  PerMaterial<float> addStart = PerMaterial<float>::All(1);  // research factors on the start resources
  Resource resultStartResource;
  int diffCoinReward = 0;

  bool IsPlaying() const { return gameState == GameState::game; }
  bool IsOver() const { return gameState > GameState::pause; }

  // A final state is final: every later request is ignored.
  void SetGameState(GameState setState);
  // Goes round 1, 1.5 and 2.
  void SetTimeScaleSpeed();
  void SelectTower(Tower& tower);
  // Hides the selected tower's marks; it stays `selectedTower`.
  void DeselectTower();

  // The ways out of a battle.
  void RestartScene();
  void RestartMissionForAds();
  void LoadNextMission();
  void LoadMenu();

  static int EnergyForMission(int missionIndex);
  static int EnergyForDailyQuest();
  // What RestartScene charges, and what LoadNextMission charges for `next`.
  static int EnergyForReplay();
  static int EnergyForNext(const MissionSetting& next);
  // A tower that the campaign mission's objectives ask for and that the castle cannot build yet; null if none.
  static const TowerSetting* CheckMissionBuildings(int missionIndex);
  // Whether its win adds the battle's pool to the balance. A quest pays its pack's reward instead, and a mission with
  // modifiers pays nothing.
  static bool PaysSpoils(const MissionSetting& mission);

  void Awake() override { instance = this; }
  void Start() override;
  void OnAppFocus(bool focused) override;
  void OnAppPause(bool paused) override;

 private:
  void Play();
  void Pause();
  void FadeMusicTo(float volume, bool restartClips);

  void AddStartResources();
  Routine PlayStartGameSoundCor();

  Routine Win();
  Routine Lose();
  Routine End();
  Routine PlayEnding();
  void GiveMissionReward();
  void GiveMissionConfigReward(const RewardSetting& rewardSetting);
  void AddWinMissionProgress();
};

using GameState = GameManager::GameState;

}  // namespace wk
