// Which pack a scene asks for once it has loaded.

#include "battle/flow/GameManager.h"
#include "battle/units/BuildManager.h"
#include "battle/units/Tower.h"
#include "castle/UpgradeTimers.h"
#include "frame/SceneLoader.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "tutorial/TutorialActionElement.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

using enum TutorialPackType;

// Long enough for the window that the pack before has closed.
constexpr float kFollowUpSeconds = 0.5f;

// At most one pack for a battle, and none outside the company missions. A tutorial mission is
// settled before its scene index is looked at.
std::optional<TutorialPackType> PackOfBattle(const MissionSetting& mission) {
  if (mission.missionType != MissionSetting::MissionType::company) return std::nullopt;
  if (IsTutorialMission(mission)) return build_stratogun;
  switch (mission.missionSceneIndex) {
    case 3: return build_on_mine;
    case 5: return rain;
    case 19: return random_spawner;
    default: return std::nullopt;
  }
}

// Of a building or a science.
template <class Setting>
bool CanBegin(const Setting& setting, const WorkSlots<Setting>& work, int workers) {
  const DataManager& data = *DataManager::instance;
  // Due only with a worker to spare, no such work under way, nothing built or learned yet (a level
  // below 0) and the first level's price in hand. With 2 workers, 1 job leaves room and 2 do not.
  return std::ssize(work) < workers && !work.Holds(setting) && data.Level(setting) < 0 &&
         ResourceManager::HasResources(setting.buildScienceLevels.front().price, data.resources);
}

// True means that the pack was asked for, even if ShowTutorialPack then refused it. False for a
// finished pack gives the next check its turn.
bool AskIf(bool due, TutorialPackType type) {
  if (!due || TutorialManager::IsCompleted(type)) return false;
  TutorialManager::instance->ShowTutorialPack(type);
  return true;
}

}  // namespace

// The story is marked as seen once its gift is in hand, so that a game closed in the middle of it tells it again. One
// that is refused is marked at once, and never shown.
bool TutorialManager::CheckShowIntro() {
  if (!AskIf(true, intro)) return false;
  // Begin sets curPack before the request returns, so any other value here means a refusal.
  if (curPack != static_cast<int>(intro)) MarkCompleted(static_cast<int>(intro));
  return true;
}

void TutorialManager::CheckOnSceneLoaded(const std::string& /*sceneName*/) {
  if (SceneLoader::curSceneIndex() == SceneLoader::kStartSceneIndex) return;
  if (!SceneLoader::InMainMenu()) {
    if (const auto pack = PackOfBattle(CurrentMission())) ShowTutorialPack(*pack);
    return;
  }
  // The order is a ranking: the first check that asks ends the chain. While the chest's pack is
  // due and unfinished, for example, the smithy is not even considered.
  if (StoryIsShowing() || CheckAdsChest() || CheckBuildSmithy() || CheckLearnTowerDamage()) return;
  CheckLearnVolume();
}

bool TutorialManager::CheckAdsChest() {
  // Due while no timer counts down to the next chest.
  return AskIf(!TimerManager::instance->IsRunning(TimerManager::kChestReward), ads_chest);
}

bool TutorialManager::CheckBuildSmithy() {
  return AskIf(CanBegin(*smithySetting, UpgradeTimers::instance->buildingTimers, DataManager::buildersAmount),
               build_smithy);
}

bool TutorialManager::CheckLearnTowerDamage() {
  // The academy must stand first, at level 0 or above, and the science must be one that can begin
  // now.
  return AskIf(DataManager::instance->Level(*academySetting) >= 0 &&
                   CanBegin(*towerDamageSetting, UpgradeTimers::instance->scienceTimers, DataManager::scientistsAmount),
               learn_tower_damage);
}

bool TutorialManager::CheckLearnVolume() {
  const DataManager& data = *DataManager::instance;
  const bool scientistFree = std::ssize(UpgradeTimers::instance->scienceTimers) < DataManager::scientistsAmount;
  // More volumes than filled slots means that one is left to place: 2 volumes with 1 slot filled
  // will do, provided that slot 0 is the one still empty.
  return AskIf(data.Level(*academySetting) >= 0 && scientistFree && data.volumes.size() > data.volumeSlots.size() &&
                   !data.volumeSlots.contains(0),
               volumes);
}

Routine TutorialManager::FollowWith(TutorialPackType type) {
  // Nothing may be opened in between.
  blockPanel->SetActive(true);
  co_await RealSeconds(kFollowUpSeconds);
  // Another pack has begun during the wait and now relies on the block panel, which must therefore
  // stay up.
  if (IsRunning()) co_return;
  // Cleared before asking, because a refused request would otherwise leave the panel blocking the
  // screen.
  blockPanel->SetActive(false);
  // The smithy may not be affordable yet, so it goes through its own check rather than straight to
  // the pack.
  if (type == build_smithy) {
    CheckBuildSmithy();
  } else {
    ShowTutorialPack(type);
  }
}

void TutorialManager::ShowPackAbout(Tower& subject, const std::string& actionName, TutorialPackType type) {
  TutorialActionElement::Attach(subject.Owner(), ActionObjectType::tower, actionName);
  // The marker stays on the tower even if the battle is over or the pack is refused.
  if (!GameManager::instance->IsOver()) ShowTutorialPack(type);
}

// Call it only for a tower whose setting names a tutorial, since that optional is read unchecked.
void TutorialManager::IntroduceLandmark(Tower& landmark) {
  const TutorialPackType type = *landmark.setting->uniqueBuildingTutorial;
  ShowPackAbout(landmark, FindTutorialRecord(DataManager::setting->catalog, type)->id, type);
}

void TutorialManager::ForceShowDemolishTowerStep() {
  // Outside a battle, or with no tower built, there would be nothing to point at.
  if (!BuildManager::instance || BuildManager::instance->towerList.empty()) return;
  TutorialActionElement::Attach(BuildManager::instance->towerList.front()->Owner(), ActionObjectType::tower,
                                "no_exp_tower");
  ForceShowTutorialPack(tower_destruction);
}

}  // namespace wk
