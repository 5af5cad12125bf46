/*
 * Holds the game's signals as static members, so whoever raises one and whoever listens need not
 * know each other, and no instance is needed. Being inline, each signal exists once for the whole
 * program, whichever sources include it. Signals about one tower, enemy, spell, science or
 * building pass it by reference; those of type Method pass nothing, so their listeners must read
 * the new state elsewhere.
 */
#pragma once

#include <string>

#include "engine/core/Signal.h"

namespace wk {

// Declarations are enough here because the signals only pass references. A handler that uses its
// argument must include the full type itself.
class Enemy;
class Spell;
class Tower;
struct BuildScienceSetting;
struct ScienceSetting;

// The game-wide bus: one event for each kind of happening. Components Listen to them in OnEnable.
struct EventManager {
  using Method = Signal<>;
  using MethodTower = Signal<Tower&>;
  using MethodEnemy = Signal<Enemy&>;
  using MethodSpell = Signal<Spell&>;
  using MethodScience = Signal<const ScienceSetting&>;
  using MethodBuilding = Signal<const BuildScienceSetting&>;
  using MethodString = Signal<const std::string&>;

  // LocalizationManager answers this by raising its own signal, which refreshes the texts.
  static inline Method OnLoggedIn;
  static inline Method OnProfileUpdate;
  // AudioManager forgets its walk sound counts on this and on OnPause.
  static inline Method OnSceneLoaded;

  static inline Method OnWin;
  static inline Method OnLose;
  static inline Method OnEnd;
  static inline Method OnPause;
  static inline Method OnGame;

  static inline Method OnChangeEnergy;
  static inline Method OnRestoreEnergy;
  static inline Method OnChangeResources;
  static inline Method OnChangeMissionResources;

  static inline MethodTower OnChangeExperience;
  static inline Method OnChangeCastleHealth;
  static inline Method OnBuyTower;
  static inline MethodTower OnRemoveTower;
  static inline Method OnBuySkill;
  static inline Method OnBuyLevel;
  static inline Method OnStartWave;
  static inline Method OnCompleteWave;
  static inline MethodEnemy OnEnemyDeath;
  static inline MethodEnemy OnEnemyRemove;
  static inline Method OnCrit;
  static inline Method OnBurn;
  static inline Method OnSick;
  static inline Method OnKillContrElement;
  static inline MethodTower OnBuildTower;
  static inline MethodTower OnUpTower;
  static inline MethodTower OnTowerAddSkill;
  static inline MethodSpell OnUseSpell;
  static inline Method OnGetWaveReward;

  static inline Method OnLevelSelect;
  static inline Method OnBuyBuilding;
  static inline Method OnTimerTick;
  static inline Method OnTimerFinish;
  static inline MethodScience OnScienceLearned;
  static inline MethodBuilding OnBuildingFinished;
  // The string comes by reference, so a listener that needs it later must copy it.
  static inline MethodString OnShowTutorStep;
  static inline Method OnRewardReceived;
  static inline Method OnGetAchivementReward;

  static inline Method OnChangeGlobalMods;
};

}  // namespace wk
