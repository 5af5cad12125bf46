#include "app/Game.h"

#include <mutex>
#include <optional>

#include "backend/Backend.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/triggers/Triggers.h"
#include "engine/ui/Ui.h"
#include "scenes/Scenes.h"
#include "state/config/ContentLoader.h"
#include "store/AnalyticsManager.h"

namespace wk {
namespace {

std::chrono::system_clock::time_point WallTime() {
  using Clock = std::chrono::system_clock;
  return Clock::time_point(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::Wall())));
}

// Carries the embedded backend's first failure from its threads to the frame. Without it a full disk would look like a
// lost connection. A stored account that cannot be read at all stops the game: no attempt would get further, and the
// connection window would blame the network.
class BackendFailure {
 public:
  struct Failure {
    std::string why;
    bool stops = false;
  };

  void Note(const std::string& why) { Keep({why}); }
  void NoteDamage(const std::filesystem::path& database, const std::string& why) {
    Keep({fmt::format("The saved account is damaged, and the game cannot open it. {} Restore {} from a backup to play "
                      "on, or delete it to begin a new account.",
                      why, database.string()),
          true});
  }
  std::optional<Failure> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(untold_, std::nullopt);
  }

 private:
  void Keep(Failure failure) {
    Log::Error("{}", failure.why);
    const std::lock_guard lock(mutex_);
    if (stopped_ || (noted_ && !failure.stops)) return;
    noted_ = true;
    stopped_ = failure.stops;
    untold_ = std::move(failure);
  }

  std::mutex mutex_;
  bool noted_ = false;
  bool stopped_ = false;
  std::optional<Failure> untold_;
};

// Takes the wall clock back however the run ends, since it may belong to whoever started it.
struct WallClockLoan {
  explicit WallClockLoan(std::function<double()> clock) { Time::SetWallClock(std::move(clock)); }
  WallClockLoan(const WallClockLoan&) = delete;
  ~WallClockLoan() { Time::SetWallClock({}); }
};

constexpr const char* kFullScreenKey = "fullScreen";

// F11 and Alt+Enter give the window the whole screen, without its frame, or its own size back. The choice belongs to
// the device, so it is written back each frame: a new account wipes the device's store.
void FollowFullScreenKeys(Screen& screen, Preferences& preferences) {
  const Input& input = Input::Get();
  if (input.Pressed(Key::f11) || input.Pressed(Key::altEnter)) screen.fullScreen = !screen.fullScreen;
  if (screen.fullScreen) {
    preferences.SetInt(kFullScreenKey, 1);
  } else {
    preferences.Delete(kFullScreenKey);
  }
}

}  // namespace

// Each may use those above it.
struct Game::Services {
  explicit Services(const Options& options)
      : wallClock(options.wallClock),
        folder(options.dataFolder),
        preferences(folder.Path() / "preferences"),
        screen(options.width, options.height),
        mixer(options.sound ? Mixer::Output::device : Mixer::Output::silent) {}
  ~Services() { world.Clear(); }

  WallClockLoan wallClock;
  DataFolder folder;
  Preferences preferences;
  FileAnalytics analytics{folder.Path() / "analytics.jsonl"};
  FileNotifications notifications{folder.Path() / "notifications.json"};
  Assets assets;
  Deployment deployment = LoadDeployment();
  BackendFailure backendFailure;
  std::optional<Backend> backend;
  Http http;
  Screen screen;
  Input input;
  Mixer mixer;
  World world;
  Triggers triggers;
  Ui ui;
  DrawList drawList;
};

Game::Game(const Options& options) : services_(std::make_unique<Services>(options)) {
  Services& run = *services_;
  Random::Seed(options.seed);
  if (!run.preferences.Recovery().empty()) Log::Error("{}", run.preferences.Recovery());

  Deployment& deployment = run.deployment;
  if (options.adjust) options.adjust(deployment);
  Platform::Get().appVersion = deployment.buildNumber;
  std::string& server = deployment.useTestServer ? deployment.serverLink_test : deployment.serverLink_prod;
  if (!options.server.empty()) server = options.server;
  if (server.empty()) {
    Backend::Options backend{run.folder.Path() / "accounts.db", Assets::BundleFolder(), WallTime,
                             deployment.isTesterBuild};
    backend.onFailure = std::bind_front(&BackendFailure::Note, &run.backendFailure);
    backend.onDamagedAccount = std::bind_front(&BackendFailure::NoteDamage, &run.backendFailure, backend.database);
    server = run.backend.emplace(BakedSettings(), backend).Address();
  }

  run.screen.fullScreen = run.preferences.Int(kFullScreenKey) != 0;
  run.world.onFrameStart.Add([&run] {
    run.http.Poll();
    run.input.BeginFrame();
    FollowFullScreenKeys(run.screen, run.preferences);
    run.ui.HandleInput();
  });
  UserProgressAnalytics::Init();
  run.world.findScene = FindScene;
  run.world.LoadScene(StartScene(deployment));
}

Game::~Game() { services_->world.NotifyQuit(); }

void Game::Step(double realSeconds, bool layOut) {
  services_->world.Step(realSeconds);
  if (layOut) services_->ui.Layout();
  SavePreferences();
  if (const auto failure = services_->backendFailure.Take()) {
    Platform::Get().ShowError(failure->why);
    if (failure->stops) services_->world.RequestQuit();
  }
}

// A full disk is reported once, and play goes on; the changes are written as soon as they can be.
void Game::SavePreferences() {
  try {
    services_->preferences.Save();
    savingFails_ = false;
  } catch (const StorageError& error) {
    if (!std::exchange(savingFails_, true)) Log::Error("{}", error.what());
  }
}

const DrawList& Game::Draw() {
  DrawList& list = services_->drawList;
  list.Reset(services_->screen.Size());
  Camera::DrawMain(list);
  services_->ui.Draw(list);
  return list;
}

}  // namespace wk
