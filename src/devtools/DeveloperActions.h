#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wk {

// Something that a developer runs by name: `do NAME` in playtest, or a button of the tester panel.
struct DeveloperAction {
  using Arguments = std::vector<std::string>;
  enum class Place { anywhere, menu, battle };

  std::string_view name;
  // One word for each; optional ones stand in brackets.
  std::string_view arguments;
  Place place;
  void (*run)(const Arguments&);

  // Those on the player's state, which the tester panel offers too.
  static std::span<const DeveloperAction> ForTesters();
  static std::vector<DeveloperAction> All();
  // Throws std::runtime_error for an unknown name, wrong arguments or the wrong place.
  static void Run(std::string_view name, const Arguments& arguments = {});

  bool CanRunHere() const;
};

}  // namespace wk
