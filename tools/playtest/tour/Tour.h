#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace wk {

class Playtest;
class Tourist;

struct TourDevice {
  const char* language;
  int width, height;

  // "ru-1024x768"
  std::string Name() const;
  friend std::ostream& operator<<(std::ostream& out, const TourDevice& device) { return out << device.Name(); }
};

// Both languages on a monitor, a tablet, a long phone and a phone held upright.
inline constexpr TourDevice kTourDevices[] = {{"en", 1280, 720}, {"ru", 1280, 720},  {"en", 1024, 768},
                                              {"ru", 1024, 768}, {"en", 2340, 1080}, {"ru", 2340, 1080},
                                              {"en", 720, 1280}, {"ru", 720, 1280}};

// Takes a new account through every scene, window and result, then makes it a late one and goes round again. Returns
// what is wrong, a line each. Pictures go into `album` if there is one. A missing sprite, clip or text is an error in
// the game, which ends the tour as any other does.
std::vector<std::string> Tour(Playtest& game, const std::filesystem::path& album = {});

// The legs of the tour.
void TourNewMenu(Tourist& tourist);
void TourLateMenu(Tourist& tourist);
void TourFirstBattle(Tourist& tourist);
void TourLateBattle(Tourist& tourist);

}  // namespace wk
