#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "state/config/AchivementSetting.h"

namespace wk {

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
    Tally killed, builtTowers, upgradedTowers, towerSkills, usedSpells;
    ResourceTally mined, used;
    std::set<const ScienceSetting*> learnedSciences;
  };

  int Addition(const AchivementSetting& setting);

  Counters counters_;
};

}  // namespace wk
