// Lines of "operation body" that take the place of the backend's answers in a login. The client may refuse an answer,
// but what it has accepted must cause no error afterwards.

#include <map>

#include "Fuzz.h"
#include "castle/EnergyManager.h"
#include "castle/ScienceMultipliers.h"
#include "castle/UpgradeTimers.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/storage/Preferences.h"
#include "frame/EventManager.h"
#include "online/LoginManager.h"
#include "online/StateReads.h"
#include "state/DataManager.h"
#include "state/ResourceManager.h"
#include "state/TimerManager.h"
#include "state/config/ContentLoader.h"

namespace wk {
namespace {

// The queue never runs: each reader is handed its answer from here.
void LogIn(LoginManager& login, const std::map<std::string, std::string>& answers) {
  if (answers.contains(login.loginLink)) login.SetPlayerData(answers.at(login.loginLink));
  QueueStateReads(login);
  for (const auto& request : std::deque(login.Unanswered())) {
    if (request->onComplete && answers.contains(request->link)) request->onComplete(answers.at(request->link));
  }
}

}  // namespace

void Fuzz(std::string_view input) {
  std::map<std::string, std::string> answers;
  while (!input.empty()) {
    const std::string path = "/api/" + Take(input, ' ');
    answers[path] = Take(input, '\n');
  }

  Log::SetSink([](Log::Level level, std::string_view line) { Require(level != Log::Level::fault, line); });
  Preferences preferences;
  Platform platform;
  Screen screen;
  World world;
  world.SceneRoot().AddChild("Managers", [](Object& managers) {
    managers.Add<DataManager>(BakedSettings());
    managers.Add<ResourceManager>();
    managers.Add<TimerManager>();
    managers.Add<EnergyManager>();
    managers.Add<UpgradeTimers>();
    managers.Add<ScienceMultipliers>();
    managers.Add<LoginManager>(Deployment()).SetEnabled(false);
  });
  world.Step(0);

  try {
    LogIn(*LoginManager::instance, answers);
  } catch (const std::exception&) {
    return;
  }
  EventManager::OnLoggedIn.Raise();
  for (int frame = 0; frame < 20; ++frame) world.Step(0.25);
}

}  // namespace wk
