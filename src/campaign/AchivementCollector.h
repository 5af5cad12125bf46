#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "state/config/AchivementSetting.h"

namespace wk {

class Enemy;
class Spell;
class Tower;

// Counts what the player does, and turns the counts into achievements whenever the main menu is there to show them.
class AchivementCollector : public Component {
 public:
  static inline Handle<AchivementCollector> instance;

  // What a won mission brought home.
  void AddMineResource(const Resource& resource);
  // A price that was paid. It counts only if it holds drawings or talent medals.
  void AddUseResource(const Resource& resource);
  void CheckLearnedScience(const ScienceSetting& setting);
  void AddCenterFortificationUp() { ++counters_.happenings[AchivementType::up_center_fortification]; }
  void AddLearnedVolume() { ++counters_.happenings[AchivementType::learn_volume]; }
  // Counts the studies that the levels read at login hold beyond the backend's counts: those that ended while the game
  // was closed, which no countdown here saw end.
  void CountStudiesFinishedAway();
  // Adds what has been counted to the achievements and posts it. Outside the main menu the counts wait.
  void CheckAchivementAdd();

  void Awake() override { ClaimPersistent(instance); }
  void OnEnable() override;

 private:
  using Tally = std::map<std::string, int>;
  using ResourceTally = std::map<ResourceType, int>;

  struct Counters {
    // For the types that have no filter.
    std::map<AchivementType, int> happenings;
    // Enemies and towers by their template's name, spells by their name's key.
    Tally killedCounterDict, buildTowerCounterDict, upTowerCounterDict, addTowerSkillCounterDict, usedSpellsConterDict;
    ResourceTally mineCounterDict, useResourceCounterDict;
    std::set<const ScienceSetting*> learnedScienceCounterList;
    std::map<const AchivementSetting*, int> finishedAwayCounterDict;
  };

  void AddKill(const Enemy& enemy);
  void AddCrit() { ++counters_.happenings[AchivementType::crit]; }
  void AddBurn() { ++counters_.happenings[AchivementType::burn]; }
  void AddSick() { ++counters_.happenings[AchivementType::sick]; }
  void AddContrElementKill() { ++counters_.happenings[AchivementType::kill_contrElement]; }
  void AddBuildTower(const Tower& tower);
  void AddUpTower(const Tower& tower);
  void AddTowerSkill(const Tower& tower);
  void AddDemolish() { ++counters_.happenings[AchivementType::demolish_tower]; }
  void AddUseSpell(const Spell& spell);

  int Addition(const AchivementSetting& setting);
  int Counted(const AchivementSetting& setting);

  Counters counters_;
};

}  // namespace wk
