/*
 * Plays the missions in order as one account would, with the castle's upkeep, research and waits
 * between battles. PlayCampaign hands each mission to a Campaigner, which tends the castle,
 * unlocks the towers that the mission needs, fights, and earns more before it tries again. Time is
 * measured on the wall clock, so skipped waits count towards the first hour and the day in the
 * table.
 */
#include "playtest/campaign/Campaign.h"

#include "castle/EnergyManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frame/MenuManager.h"
#include "frame/SceneLoader.h"
#include "online/protocol/Periods.h"
#include "playtest/Playtest.h"
#include "playtest/campaign/Steward.h"
#include "playtest/campaign/Table.h"
#include "playtest/campaign/Treasury.h"
#include "state/DataManager.h"
#include "state/MissionProgress.h"
#include "state/config/Settings.h"
#include "state/config/TowerSetting.h"

namespace wk {
namespace {

constexpr int kMostAttempts = 8;
// The first hour is played at one sitting; after it the castle gets time to catch up every so many missions.
constexpr int kMissionsPerSitting = 5;
constexpr double kFirstSitting = 3600;
constexpr double kResultSeconds = 2.5;
constexpr double kSecondsPerDay = 24 * 3600;

class Campaigner {
 public:
  // Members are set in the order of their declaration, so began_ is read after battles_ has logged
  // in. The plan is kept by reference and must outlive this object.
  Campaigner(Playtest& game, const Plan& plan) : game_(game), plan_(plan), battles_(game, plan), began_(Time::Wall()) {
    game_.LoadScene(SceneLoader::kMainMenu);
  }

  Table::Row Conquer(const MissionSetting& mission) {
    Table::Row row{&mission};
    Tend();
    if (mission.missionSceneIndex % kMissionsPerSitting == 0) Rest();
    while (!row.last.won && row.attempts < kMostAttempts) {
      // The first try goes straight to battle if the towers can be had; each later one earns
      // something first. When a tower is still missing after that, the try counts without a
      // battle, which keeps the loop finite.
      if (row.attempts > 0 || !UnlockTowersOf(mission)) Regroup(mission);
      ++row.attempts;
      if (!UnlockTowersOf(mission)) continue;
      if (plan_.margin && !row.margin) row.margin = battles_.Margin(mission, 0);
      row.last = Play(mission);
    }
    // Fractional: 36 hours after the start is day 2.5.
    row.day = 1 + (Time::Wall() - began_) / kSecondsPerDay;
    return row;
  }

  bool InFirstHour() const { return Time::Wall() - began_ < kFirstSitting; }
  double SecondsWaited() const { return waited_; }

 private:
  // From the menu, and back to it with whatever the battle paid.
  Outcome Play(const MissionSetting& mission) {
    GatherEnergy(EnergyPrice(mission, 0));
    ChooseMission(mission, 0);
    MenuManager::instance->LoadLevel();
    game_.Until([] { return !SceneLoader::instance->Busy(); }, "the battle");
    const Outcome outcome = battles_.Fight();
    game_.Wait(kResultSeconds);
    game_.LoadScene(SceneLoader::kMainMenu);
    return outcome;
  }

  void GatherEnergy(int price) {
    const int lacking = price - DataManager::instance->curEnergy;
    if (lacking <= 0) return;
    if (EnergyManager::CanUsePotion()) return EnergyManager::instance->UseEnergyPotion();
    // Sat out with the game open, as a player who waits for energy would.
    const double began = Time::Wall();
    // The time handed to Until is one period more than the lacking points take: 3 lacking points
    // give it 4 periods.
    game_.Until([price] { return DataManager::instance->curEnergy >= price; }, "energy",
                (lacking + 1) * kEnergyPointPeriod.count());
    waited_ += Time::Wall() - began;
  }

  void Tend() {
    if (plan_.bare) return;
    ClaimRewards();
    KeepWorkersBusy();
    FillSpellLoadout();
  }

  // Until the balance pays for no more work.
  void Rest() {
    // Within the first hour this tends the castle once and waits for nobody. Later it alternates
    // between tending and waiting, and ends when no work is under way after a round of tending.
    for (Tend(); !InFirstHour() && AwaitWorker();) Tend();
  }

  // Earns something more before the next try: by the day's next quest, or else by the last mission once more.
  void Regroup(const MissionSetting& mission) {
    constexpr auto kDaily = MissionSetting::MissionType::daily_quest;
    const MissionSetting* quest = NextMission(*QuestPack(kDaily).missions.front());
    // The mission before this one is replayed, or the first mission itself when there is none
    // before it: index 7 replays 6, and 0 replays 0.
    Play(quest ? *quest : *DataManager::setting->missions[std::max(mission.missionSceneIndex - 1, 0)]);
    Rest();
  }

  // Each round starts a step towards the first missing tower and then skips to the end of the
  // soonest work. False means that nothing was under way to wait for, so more waiting would not
  // help. Unlike Rest, it waits in the first hour too.
  bool UnlockTowersOf(const MissionSetting& mission) {
    while (const TowerSetting* tower = MissingTower(mission)) {
      WorkTowards(*tower->buildScienceSetting);
      if (!AwaitWorker()) return false;
    }
    return true;
  }

  bool AwaitWorker() {
    const std::optional<int> seconds = SecondsUntilWorkerIsFree();
    if (!seconds) return false;
    Log::Info("Steward: waits {} s for a worker", *seconds);
    waited_ += *seconds;
    game_.Skip(*seconds);
    game_.Wait(2);
    return true;
  }

  Playtest& game_;
  const Plan& plan_;
  Battles battles_;
  double began_;
  double waited_ = 0;
};

}  // namespace

bool PlayCampaign(Playtest& game, const Plan& plan, std::ostream& output) {
  Campaigner campaigner(game, plan);
  std::vector<const MissionSetting*> missions = DataManager::setting->missions;
  // Shortens the copy, not the game's own list. The table gets this shorter count as its total, so
  // a campaign that stops early cannot finish as all won.
  missions.resize(std::min<std::size_t>(missions.size(), plan.last));
  Table table(output, std::ssize(missions));
  for (const MissionSetting* mission : missions) {
    const bool early = campaigner.InFirstHour();
    const Table::Row row = campaigner.Conquer(*mission);
    table.Add(row);
    // Printed at most once, after the mission during which the hour ran out.
    if (early && !campaigner.InFirstHour() && !plan.margin) {
      output << fmt::format("  the first hour is over: waited {:.0f} s, {} energy left\n", campaigner.SecondsWaited(),
                            DataManager::instance->curEnergy);
    }
    if (!row.last.won) break;
    if (mission->missionIndexInChapter + 1 == kMissionsPerChapter)
      output << "  " << CastleText() << "; " << BalanceText() << '\n';
  }
  return table.Finish();
}

}  // namespace wk
