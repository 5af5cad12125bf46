/*
 * Maps names typed by a developer to functions of the game. Two constant tables give each action
 * its argument pattern, the place it needs and a function pointer; Run looks the name up, checks
 * the arguments and the place, and only then calls the function. The helpers above the tables turn
 * words into settings, numbers and objects, and report bad input by throwing std::runtime_error,
 * which passes through Run to its caller.
 */
#include "devtools/DeveloperActions.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "battle/flow/GameManager.h"
#include "battle/flow/GlobalEffectManager.h"
#include "battle/units/Castle.h"
#include "battle/units/SceneAids.h"
#include "campaign/AchivementManager.h"
#include "campaign/DailyRewardManager.h"
#include "campaign/GiveRewardManager.h"
#include "devtools/LocalizationTools.h"
#include "devtools/Tester.h"
#include "devtools/TesterActions.h"
#include "engine/core/World.h"
#include "frame/MenuManager.h"
#include "frame/StartPanelsShowQueue.h"
#include "state/DataManager.h"
#include "state/config/AchivementSetting.h"
#include "state/config/GlobalEffectSetting.h"
#include "state/config/MissionSetting.h"
#include "state/config/Settings.h"
#include "store/LocalNotificationManager.h"
#include "tutorial/TutorialManager.h"

namespace wk {
namespace {

using enum DeveloperAction::Place;
using Words = const DeveloperAction::Arguments&;

// The record type selects the kind of content to search, so an id that exists only under another
// kind is reported as missing too.
template <class Record>
const Record& ById(const std::string& id) {
  const Record* record = DataManager::setting->catalog.Find<Record>(id);
  if (!record) throw std::runtime_error(fmt::format("the content has no '{}' of that kind", id));
  return *record;
}

int Number(const std::string& word) {
  int number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // The whole word must be used up: \"12x\" stops at the x and is refused. An empty word or one
  // too large for an int sets the error, and \"-3\" parses but fails the last test.
  if (error != std::errc() || end != word.data() + word.size() || number < 0) {
    throw std::runtime_error(fmt::format("'{}' is not a whole number from 0 up", word));
  }
  return number;
}

Object& ObjectNamed(const std::string& name) {
  // The scene is searched before the persistent root, so an object of the scene hides a persistent
  // one with the same name.
  for (const Object* root : {&World::Get().SceneRoot(), &World::Get().PersistentRoot()}) {
    if (Object* found = root->Find(name)) return *found;
  }
  throw std::runtime_error(fmt::format("there is no object '{}'", name));
}

// Made when it is first needed, and kept for the run.
template <class Component>
Component& Tool() {
  Object& root = World::Get().PersistentRoot();
  // A tool made by an earlier action is found again here, so its fields keep their old values
  // until the action sets them.
  Component* tool = root.GetInChildren<Component>();
  return tool ? *tool : root.AddChild("DeveloperTool").Add<Component>();
}

// Wraps a function without parameters in the signature that the tables need. The action is a
// template argument, so each use is a plain function pointer and can stand in a constexpr table.
template <void (*action)()>
void Plain(Words) {
  action();
}

void LoadLevel(Words words) {
  // The mission is optional, so the list may be empty here; Run has already refused more than one
  // word.
  words.empty() ? TesterActions::LoadLevel() : TesterActions::LoadLevel(ById<MissionSetting>(words[0]));
}

void ForceShowTutorialPack(Words words) {
  const int pack = Number(words[0]);
  // Number has excluded negatives, so only the upper bound is left to test before the cast to the
  // enum. The count itself is already out of range.
  if (pack >= kTutorialPackCount)
    throw std::runtime_error(fmt::format("the packs are 0 to {}", kTutorialPackCount - 1));
  TutorialManager::instance->ForceShowTutorialPack(static_cast<TutorialPackType>(pack));
}

void GetDistance(Words words) {
  CountDistance& ruler = Tool<CountDistance>();
  ruler.obj1 = ObjectNamed(words[0]);
  ruler.obj2 = ObjectNamed(words[1]);
  ruler.GetDistance();
}

// Each call searches the parent's texts anew, so the action that follows works on fresh lists
// rather than on those of an earlier window. The table's name may be left out for removal, which
// uses only the parent.
GenerateLocalization& Generator(const std::string& parent, const std::string& table = {}) {
  GenerateLocalization& generator = Tool<GenerateLocalization>();
  generator.parent = ObjectNamed(parent);
  generator.fileName = table;
  generator.FindTexts();
  return generator;
}

// The function pointers take the words unchecked. The pattern in the second column is what
// protects them, so it must list as many words as the function reads, parted by single spaces,
// with brackets around each optional one.
constexpr DeveloperAction kTesterActions[] = {
    {"AddResources", "", anywhere, Plain<TesterActions::AddResources>},
    {"AddMisionResources", "", battle, Plain<TesterActions::AddMisionResources>},
    {"AddFirstVolume", "", anywhere, Plain<TesterActions::AddFirstVolume>},
    {"AddCampanyPoints", "", anywhere, Plain<TesterActions::AddCampanyPoints>},
    {"FullEnergy", "", anywhere, Plain<TesterActions::FullEnergy>},
    {"CompleteTutorial", "", anywhere, Plain<TesterActions::CompleteTutorial>},
    {"UnlockAllLevels", "", anywhere, Plain<TesterActions::UnlockAllLevels>},
    {"UnlockAllBuildings", "", anywhere, Plain<TesterActions::UnlockAllBuildings>},
    {"LoadLevel", "[MISSION]", anywhere, LoadLevel},
    {"SlowTime", "", anywhere, Plain<TesterActions::SlowTime>},
    {"NormalTime", "", anywhere, Plain<TesterActions::NormalTime>},
    {"DeleteAccount", "", anywhere, Plain<TesterActions::DeleteAccount>},
};

// A new action is one more line here.
constexpr DeveloperAction kOtherActions[] = {
    {"GiveTestReward", "", menu, [](Words) { GiveRewardManager::instance->GiveTestReward(); }},
    {"ClearSeria", "", anywhere, Plain<DailyRewardManager::ClearSeria>},
    {"AddPointsToAchivement", "ACHIEVEMENT POINTS", menu,
     [](Words w) { AchivementManager::AddPointsToAchivement(ById<AchivementSetting>(w[0]), Number(w[1])); }},
    {"ResetAchivement", "ACHIEVEMENT", menu,
     [](Words w) { AchivementManager::ResetAchivement(ById<AchivementSetting>(w[0])); }},
    {"TestMarket", "", menu, [](Words) { LocalNotificationManager::instance->TestMarket(); }},
    {"TestBallista", "", menu, [](Words) { LocalNotificationManager::instance->TestBallista(); }},
    {"TestAcademy", "LEVEL", menu, [](Words w) { LocalNotificationManager::instance->TestAcademy(Number(w[0])); }},
    {"TestQueue", "", menu, [](Words) { StartPanelsShowQueue::instance->TestQueue(); }},

    {"ForceShowTutorialPack", "PACK", anywhere, ForceShowTutorialPack},
    {"ForceShowDemolishTowerStep", "", battle, [](Words) { TutorialManager::instance->ForceShowDemolishTowerStep(); }},

    {"Win", "", battle, [](Words) { GameManager::instance->SetGameState(GameState::win); }},
    {"Lose", "", battle, [](Words) { GameManager::instance->SetGameState(GameState::lose); }},
    {"DoDamage_1", "", battle, [](Words) { Castle::instance->DoDamage_1(); }},
    {"DoDamage_10", "", battle, [](Words) { Castle::instance->DoDamage_10(); }},
    {"AddMyMod", "WEATHER", battle,
     [](Words w) { GlobalEffectManager::instance->AddMyMod(ById<GlobalEffectSetting>(w[0])); }},
    {"ClearMods", "", battle, [](Words) { GlobalEffectManager::instance->ClearMods(); }},

    {"GetDistance", "OBJECT OBJECT", anywhere, GetDistance},
    {"DoAddRequest", "", anywhere, [](Words) { Tool<Tester>().DoAddRequest(); }},
    {"GenerateLocalization", "OBJECT TABLE FOLDER", anywhere, [](Words w) { Generator(w[0], w[1]).SaveToFile(w[2]); }},
    {"AddLocalizeTextComponents", "OBJECT TABLE", anywhere,
     [](Words w) { Generator(w[0], w[1]).AddLocalizeTextComponents(); }},
    {"RemoveLocalizeTextComponents", "OBJECT", anywhere,
     [](Words w) { Generator(w[0]).RemoveLocalizeTextComponents(); }},
    {"LocalizationTest", "FILE", anywhere, [](Words w) { LocalizationTest::Read(w[0]); }},
};

}  // namespace

// The span points into a constant with static storage, so it stays valid for the whole run.
std::span<const DeveloperAction> DeveloperAction::ForTesters() { return kTesterActions; }

std::vector<DeveloperAction> DeveloperAction::All() {
  // The testers' actions come first. The entries are copied, but their names and patterns still
  // view string literals, which outlive the vector.
  std::vector all(std::begin(kTesterActions), std::end(kTesterActions));
  all.insert(all.end(), std::begin(kOtherActions), std::end(kOtherActions));
  return all;
}

bool DeveloperAction::CanRunHere() const {
  // A place counts as reached when its manager exists: MenuManager for the menu, GameManager for a
  // battle. This is what lets the actions for those places use the instance directly.
  return place == anywhere || (place == menu ? bool(MenuManager::instance) : bool(GameManager::instance));
}

void DeveloperAction::Run(std::string_view name, const Arguments& arguments) {
  const std::vector<DeveloperAction> all = All();
  // The name must match exactly, including case. The iterator points into the local vector, which
  // therefore has to live until the action has run.
  const auto action = std::ranges::find(all, name, &DeveloperAction::name);
  if (action == all.end()) throw std::runtime_error("there is no such action");

  // Words are counted by the spaces between them: \"ACHIEVEMENT POINTS\" has one space and so
  // takes 2. An empty pattern needs its own case, as the sum would give 1.
  const auto most = action->arguments.empty() ? 0 : std::ranges::count(action->arguments, ' ') + 1;
  // Each opening bracket makes one word optional: \"[MISSION]\" allows 0 or 1, while \"OBJECT
  // TABLE FOLDER\" takes exactly 3.
  const auto fewest = most - std::ranges::count(action->arguments, '[');
  if (std::ssize(arguments) < fewest || std::ssize(arguments) > most) {
    throw std::runtime_error(fmt::format("expected: {} {}", name, action->arguments));
  }
  // This must precede the call, since an action for the menu or a battle goes straight to managers
  // that may not exist elsewhere.
  if (!action->CanRunHere()) {
    throw std::runtime_error(action->place == menu ? "this needs the main menu" : "this needs a battle");
  }
  action->run(arguments);
}

}  // namespace wk
