/*
 * Runs the backend as a process of its own: main reads the options and hands them to
 * ServeUntilTold, which keeps a Backend alive until SIGINT or SIGTERM arrives. A standard
 * exception on the way becomes one line on stderr and exit code 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "backend/Backend.h"
#include "engine/assets/Assets.h"
#include "state/config/ContentLoader.h"
#include "state/config/Deployment.h"

namespace {

void ServeUntilTold(const wk::Backend::Options& options) {
  // Blocked before the server's threads exist, so that only this one hears them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // sigwait needs these signals blocked; their default action would end the process at once, with
  // no destructor run.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const wk::Backend backend(wk::BakedSettings(), options);
  fmt::print("Listening on {}\n", backend.Address());
  // Stdout into a pipe or a file is buffered in full, so the line could otherwise stay unseen
  // while the server waits.
  std::fflush(stdout);
  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  wk::Backend::Options options{.database = "wardkeep.db", .port = 8080, .dedicated = true};
  CLI::App program("Wardkeep's backend: accounts and asset bundles over HTTP.", "wardkeep-server");
  program.option_defaults()->always_capture_default();
  program.add_option("--port", options.port, "The port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
  program.add_option("--db", options.database, "The database file, made if there is none");
  program.add_option("--host", options.host, "The address to listen on");
  CLI11_PARSE(program, argc, argv);

  try {
    options.bundles = wk::Assets::BundleFolder();
    options.testerBuild = wk::LoadDeployment().isTesterBuild;
    ServeUntilTold(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
