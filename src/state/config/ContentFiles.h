#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wk {

struct ContentFile {
  std::string name;  // from content/: "towers/archer.yaml"
  std::string text;
};

// Where content is read from: a plain folder, or what the bake made of it.
class ContentFiles {
 public:
  static ContentFiles Baked();
  explicit ContentFiles(std::filesystem::path root) : root_(std::move(root)) {}

  // The files directly in `folder` that end in `extension`, sorted by name.
  std::vector<ContentFile> In(const std::string& folder, std::string_view extension) const;
  // Throws when the file is missing.
  ContentFile Read(const std::string& name) const;
  bool Has(const std::string& name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace wk
