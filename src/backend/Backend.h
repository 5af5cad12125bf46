#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace wk {

struct Settings;

// The game's server, on threads of its own from construction to destruction: accounts under /api/, and the asset
// bundles under /bundles/. The game embeds one; wardkeep-server runs one alone.
class Backend {
 public:
  struct Options {
    std::filesystem::path database;
    std::filesystem::path bundles;
    // Called from the server's threads.
    std::function<std::chrono::system_clock::time_point()> clock = &std::chrono::system_clock::now;
    // Builds and studies take as long as they do in a tester build of the game.
    bool testerBuild = false;

    std::string host = "127.0.0.1";
    // 0 takes any free one.
    int port = 0;
    // Serves many players, and keeps their connections open between requests. An embedded backend closes each at once,
    // so that stopping it never waits for one.
    bool dedicated = false;
    // Hears why an account could not be read or saved, on the server's threads. The client is told no details.
    std::function<void(const std::string&)> onFailure = [](const std::string& why) { Log::Error("{}", why); };
    // Hears, on the server's threads, of a stored account that cannot be read at all, and where it is kept. No attempt
    // of its player's gets further until a person mends it.
    std::function<void(const std::string&)> onDamagedAccount = [](const std::string& why) { Log::Error("{}", why); };
  };

  // `settings` must outlive it. Throws std::runtime_error, with a message for the user, when the database or the port
  // cannot be had.
  Backend(const Settings& settings, const Options& options);
  // Finishes the requests that it has begun.
  ~Backend();

  // "http://127.0.0.1:41234"
  const std::string& Address() const { return address_; }

 private:
  struct Server;

  std::unique_ptr<Server> server_;
  std::string address_;
};

}  // namespace wk
