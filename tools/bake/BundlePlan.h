#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

// content/bundles.yaml: which assets are downloaded instead of built in.
struct BundlePlan {
  struct Entry {
    std::string name;
    // Beginnings of asset names.
    std::vector<std::string> holds, except;
  };

  static BundlePlan Read(const std::filesystem::path& file);

  // Null for an asset that is built in.
  const Entry* BundleFor(std::string_view assetName) const;

  std::string suffix;
  std::vector<Entry> bundles;
};

std::filesystem::path ManifestOf(const std::filesystem::path& bundle);

// Writes a bundle of these files of `folder`, and its manifest. The same files always give the same bytes.
void WriteBundle(const std::filesystem::path& bundle, const std::filesystem::path& folder,
                 const std::vector<std::string>& members);

}  // namespace wk
