#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace wk {

class Bundle;

// The baked files, by relative name ("Localization/Menu.csv", "fonts/body.ttf"). A name is looked for in the mounted
// bundles first and then in the built-in folder.
class Assets : public Service<Assets> {
 public:
  // Where the bake leaves its work, found from the running program.
  static std::filesystem::path BuiltInFolder();
  static std::filesystem::path BundleFolder();

  explicit Assets(std::filesystem::path folder = BuiltInFolder());

  bool Has(std::string_view name) const;
  // Both throw std::runtime_error, naming the file, when it is missing or too short.
  std::string Read(std::string_view name) const;
  std::string ReadPart(std::string_view name, std::size_t offset, std::size_t length) const;
  // The full names of all files below `folder`, sorted.
  std::vector<std::string> List(std::string_view folder) const;

  // Replaces an earlier bundle of the same name.
  void Mount(const std::string& name, std::shared_ptr<const Bundle> bundle);
  // Whether that bundle is mounted, under its plain name or with the suffix of its file.
  bool Mounted(std::string_view name) const;
  // Mounts the bundles straight from the bake, for tools and tests that do not download them.
  void MountBakedBundles();

  // Changes whenever a name may have come to mean another file, so that what was read earlier can be read again.
  static int Revision() { return revision_; }

 private:
  const Bundle* BundleWith(std::string_view name) const;

  static inline int revision_ = 0;

  std::filesystem::path folder_;
  std::map<std::string, std::shared_ptr<const Bundle>> bundles_;
};

}  // namespace wk
