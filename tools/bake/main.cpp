/*
 * Runs the whole bake from the command line and then checks the content. The steps must all come
 * before Run, which copies every source that none of them took. Faults go to stderr and make the
 * exit status a failure.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "bake/Baker.h"
#include "bake/Steps.h"
#include "state/config/check/ContentCheck.h"

namespace {

// Shared by every checkout of this user, and safe to delete.
std::filesystem::path CacheFolder(const std::filesystem::path& build) {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  // A variable that is set but empty counts as unset.
  if (cache && *cache) return std::filesystem::path(cache) / "wardkeep-bake";
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) / ".cache/wardkeep-bake" : build / "bake-cache";
}

}  // namespace

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "Usage: bake CONTENT_FOLDER BUILD_FOLDER\n");
    return EXIT_FAILURE;
  }
  wk::Baker baker({argv[1], argv[2], CacheFolder(argv[2])});
  wk::AddMusic(baker);
  wk::AddSounds(baker);
  wk::AddArt(baker);
  wk::AddFonts(baker);

  const bool terminal = isatty(STDOUT_FILENO);
  std::vector<std::string> errors = baker.Run([&](const std::string& line) {
    // On a terminal each line clears the rest of the old one and returns to its start, so progress
    // stays on one row; elsewhere it becomes a log.
    fmt::print("{}{}", line, terminal ? "\x1b[K\r" : "\n");
    std::fflush(stdout);
  });
  // The content is checked only after a bake without errors.
  if (errors.empty()) errors = wk::CheckContent(wk::ContentFiles(argv[1]));
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
