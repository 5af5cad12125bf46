#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace wk {

// Keeps the Text on its object in the player's language.
class LocalizedText : public Component {
 public:
  std::string Category;
  std::string Key;

  LocalizedText(std::string category, std::string key) : Category(std::move(category)), Key(std::move(key)) {}

  void Refresh();
  void OnEnable() override;
  void Start() override { Refresh(); }
};

// Keeps the options of the Dropdown on its object in the player's language.
class LocalizedDropdown : public Component {
 public:
  std::string Category;
  std::vector<std::string> LocalizationKeys;

  LocalizedDropdown(std::string category, std::vector<std::string> keys)
      : Category(std::move(category)), LocalizationKeys(std::move(keys)) {}

  void Refresh();
  void OnEnable() override;
};

}  // namespace wk
