#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace wk {

class Bundle;

// Downloaded bundles, by name and hash. Nothing goes in or comes out without matching its hash.
class BundleCache {
 public:
  explicit BundleCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Null when that version is missing or damaged.
  std::shared_ptr<const Bundle> Find(const std::string& name, const std::string& hash) const;

  // Opens a download and keeps it in place of any older version. Throws std::runtime_error when it does not match the
  // hash or is no bundle. One that cannot be kept still serves for this run.
  std::shared_ptr<const Bundle> Add(const std::string& name, const std::string& hash, const std::string& bytes) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace wk
