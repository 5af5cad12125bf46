#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "playtest/Playtest.h"

namespace wk {

class Object;

// Walks through the game, looks at what it is shown, and keeps a list of what is wrong.
class Tourist {
 public:
  Playtest& game;
  // Goes before the name of each sight.
  std::string prefix;

  // With no album it takes no pictures.
  Tourist(Playtest& played, std::filesystem::path album) : game(played), album_(std::move(album)) {}

  // Taps each target in turn.
  void Tap(std::initializer_list<std::string_view> targets);
  // Lets the screen come to rest, inspects it and takes its picture.
  void Look(const std::string& sight, double seconds = 1);
  void Visit(const std::string& sight, std::initializer_list<std::string_view> taps);
  // Inspects the screen as it is, without a picture.
  void Glance(const std::string& sight);
  // Presses each button below that object, even those scrolled out of view, and glances at what it brings up.
  void Browse(std::string_view container);
  void Browse(const Object& container);

  // Notes why it cannot go on.
  void GiveUp(std::string_view reason);

  // Every blemish once, with the sight at which it was first seen; and the windows that never showed.
  std::vector<std::string> Findings() const;

 private:
  std::filesystem::path album_;
  std::string lastSight_;
  std::map<std::string, std::string> blemishes_;
  std::map<std::string, bool> windowsSeen_;
};

}  // namespace wk
