#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace wk {

// The hash after the first colon of a manifest's sixth line, in lower case; nothing when it is not a valid hash.
std::optional<std::string> ManifestHash(std::string_view manifest);

// A downloadable archive of baked files. Assets::Mount makes its files readable by name.
class Bundle {
 public:
  // Both throw std::runtime_error when given something that is not a bundle.
  static std::shared_ptr<Bundle> FromBytes(std::string bytes);
  static std::shared_ptr<Bundle> FromFile(const std::filesystem::path& file);

  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;
  ~Bundle();

  bool Has(std::string_view name) const;
  std::string Read(std::string_view name) const;
  std::string ReadPart(std::string_view name, std::size_t offset, std::size_t length) const;
  std::vector<std::string> Names() const;

 private:
  Bundle() = default;

  std::string bytes_;
  zip* archive_ = nullptr;
};

}  // namespace wk
