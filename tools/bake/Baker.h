#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bake/BundlePlan.h"

namespace wk {

// A fault in a source file. The baker puts the file's name in front.
struct SourceError : std::runtime_error {
  SourceError(int line, const std::string& message) : std::runtime_error(message), line(line) {}

  int line;
};

// How one asset is made.
struct BakeJob {
  // The asset's name: "music/menu.ogg".
  std::string output;
  // Every file that it is made from. Errors are blamed on the first.
  std::vector<std::filesystem::path> inputs;
  // The step's name and version: "score 1". Change it whenever `make` would give other bytes for the same inputs.
  std::string recipe;
  // Gives the asset's bytes from those of the first input, on any thread. Without it the input is copied.
  std::function<std::string(const std::string& source)> make;
};

// Turns content/ into the built-in assets and the bundles. A job runs only when no checkout on this machine has made
// the same thing from the same bytes before, and is not even looked up while its inputs are untouched.
class Baker {
 public:
  struct Folders {
    std::filesystem::path content, build, cache;
  };

  explicit Baker(Folders folders);

  // The files with this extension below a folder of content/, sorted. From now on they are the caller's to bake; files
  // that no step takes are copied as they are.
  std::vector<std::filesystem::path> Take(std::string_view folder, std::string_view extension);
  // "music/menu.ogg" for content/music/menu.abc and ".ogg".
  std::string AssetName(const std::filesystem::path& source, std::string_view extension) const;
  void Add(BakeJob job);

  // Bakes what is out of date and removes what has lost its source. Gives one message for each broken source.
  std::vector<std::string> Run(const std::function<void(const std::string& line)>& progress);

 private:
  // What each file in the build folder was last made from.
  using Stamps = std::map<std::string, std::string>;

  void AddCopies();
  std::string Destination(const BakeJob& job) const;
  std::string Make(const BakeJob& job) const;
  std::vector<std::string> RunJobs(const std::vector<const BakeJob*>& jobs, Stamps& stamps,
                                   const std::function<void(const std::string&)>& progress) const;
  void RemoveAllBut(const Stamps& stamps) const;
  void PackBundles(const Stamps& before, Stamps& stamps) const;

  Folders folders_;
  BundlePlan plan_;
  std::set<std::filesystem::path> untaken_;
  std::vector<BakeJob> jobs_;
};

}  // namespace wk
