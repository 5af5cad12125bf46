/*
 * Turns a count of won missions into backend requests, waits until none is unanswered, then
 * restarts the game so that it loads the result. AdvanceAccount works out one share of the
 * campaign and scales experience, buildings, sciences and volumes by it. MarkAccount changes a
 * single value and reports it once the backend has caught up. Both rely on AwaitAnswers, which
 * runs frames, so the game must be running and logged in when it is called.
 */
#include "playtest/Accounts.h"

#include <fmt/format.h>

#include "castle/Loadout.h"
#include "engine/core/Random.h"
#include "online/LoginManager.h"
#include "playtest/Playtest.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/config/BuildScienceSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/ScienceSetting.h"
#include "state/config/Settings.h"
#include "state/config/TutorialPackType.h"

namespace wk {
namespace {

// In seconds: 30 days, or 2,592,000.
constexpr double kLongerThanAnyWork = 30 * 24 * 3600;

using enum TutorialPackType;
constexpr TutorialPackType kOpeningLessons[] = {build_stratogun, up_archer,          build_colossus,    intro,
                                                start_mission_1, win_mission_1,      exit_to_menu,      ads_chest,
                                                build_smithy,    start_next_mission, learn_tower_damage};

void AwaitAnswers(Playtest& game) {
  const LoginManager& login = *LoginManager::instance;
  // A lost connection also ends the wait, since the answers would never come. The check below then
  // tells the two outcomes apart.
  game.Until([&login] { return login.Unanswered().empty() || login.Disconnected(); }, "the backend's answers", 120);
  if (login.Disconnected()) throw PlaytestError("the game has lost its backend");
}

void PostLevels(const std::string& link, int id, std::size_t levels, float share) {
  // Posts levels one by one from 1. With 10 levels and a share of 0.5 it sends levels 1 to 5; with
  // a share of 0 it sends nothing.
  for (int level = 1; level <= RoundToInt(levels * share); ++level) {
    LoginManager::instance->SendWebRequest(link, GetInfoP2_big{LoginManager::PlayerId(), id, level});
  }
}

}  // namespace

void AdvanceAccount(Playtest& game, int missionsWon) {
  game.LogIn();
  const Settings& settings = *DataManager::setting;
  // Checked before the first request leaves, so a refused count changes nothing on the account. It
  // also keeps the share at 1 or below, on which the scaled amounts further down depend.
  if (missionsWon > std::ssize(settings.missions)) throw PlaytestError("the campaign is shorter than that");
  LoginManager& login = *LoginManager::instance;
  const int id = login.PlayerId();
  const float share = static_cast<float>(missionsWon) / settings.missions.size();

  for (const TutorialPackType pack : kOpeningLessons) {
    login.SendWebRequest(login.addTutorialProgresLink, GetInfoP2_small{id, static_cast<int>(pack), 1});
  }
  for (int mission = 0; mission < missionsWon; ++mission) {
    // Missions count from 0 here, while the third value runs from 1 to kDifficultyCount and starts
    // over. With three difficulties, missions 0, 1, 2 and 3 get 1, 2, 3 and 1.
    login.SendWebRequest(login.addCampanyProgresLink, GetInfoP2_small{id, mission, 1 + mission % kDifficultyCount});
  }
  // The cast cuts the fraction off: half a campaign of 5 chapters gives 2.
  const int chapter = static_cast<int>(share * settings.chapters.size());
  login.SendWebRequest(login.saveCampanyProgresLink, CampanyProgress{id, missionsWon, chapter});
  const int points = RoundToInt(settings.companyLeagueDatas.back().pointsToGet * share);
  login.SendWebRequest(login.setExperienceLink, GetInfoP3_small{id, points, 0, points});

  for (const BuildScienceSetting* building : settings.buildScienceSettings) {
    PostLevels(login.startBuildLink, building->itemIndex, building->buildScienceLevels.size(), share);
  }
  for (const ScienceSetting* science : settings.scienceSettings) {
    PostLevels(login.startLearnLink, ScienceIdOf(science->itemIndex), science->buildScienceLevels.size(), share);
  }
  for (int volume = 1; volume <= settings.volumeSettings.size() * share; ++volume) {
    login.SendWebRequest(login.addVolumeLink, GetInfoP1_small{id, volume});
  }
  Resource savings{
      .coins = 100 * missionsWon, .energyPotion = 3, .talantMedal = missionsWon, .drawing = missionsWon / 4};
  for (const ResourceType material : kMaterials) savings[material] = 500.f * missionsWon;
  ResourceManager::instance->AddResources(savings);

  AwaitAnswers(game);
  // The answers must be in before this, because quitting destroys the game that waits for them.
  // With the game closed, Skip merely moves the clock, and the restarted game finds the builds and
  // studies begun 30 days ago.
  game.Quit();
  game.Skip(kLongerThanAnyWork);
  game.Restart();
  game.UntilReady();
  while (FreeSpellSlot() && !SpareSpells().empty()) PutInLoadout(*Random::Pick(SpareSpells()));
}

std::string MarkAccount(Playtest& game) {
  game.UntilReady();
  ResourceManager::instance->AddResources({.add_energy = 1});
  // Read before another frame runs, so nothing that happens during the wait gets into the mark.
  const int cap = DataManager::instance->maxEnergy;
  AwaitAnswers(game);
  return fmt::format("mark {} {}", LoginManager::PlayerId(), cap);
}

}  // namespace wk
