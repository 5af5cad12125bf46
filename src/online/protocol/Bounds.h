#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace wk {

struct Settings;

// A number that an answer hands over, or that the backend finds in a stored account, may be anything: the database may
// be damaged or edited by hand, and the server may be another one. Where the game takes such a number as an index, a
// count, a cap or a term of a sum, it is brought into the range that the game can use, with a line in the log, and is
// never refused for it: a refused login would keep the player out of the account for good.
//
// `what` names the number for the log, as "curren_level" or "the level of building 4".
int Bounded(std::string_view what, int value, int least, int most = std::numeric_limits<int>::max());
std::int64_t Bounded(std::string_view what, std::int64_t value, std::int64_t least, std::int64_t most);

// A range's least is the least that the game itself gives, so that a number brought into range takes nothing from the
// player that the rest of the account shows.
//
// A building or science in work is always being brought to the level after the one reached, as the backend counts
// levels (0 for none). A work stored for another level is taken as that one; at the top there is none, and the work is
// dropped. Either is logged. So finishing a work never lowers a level.
std::optional<int> LevelInWork(std::string_view what, int level, int reached, int top);
// Nothing lowers an energy cap, so none is below a new account's.
int EnergyCap(std::string_view what, int cap, const Settings& content);
// The missions won in a row from the first, of `difficultiesWon` (mission to the difficulties won on it). They unlock
// one after another, so the campaign has reached at least as far.
int MissionsWonInARow(const std::map<int, int>& difficultiesWon, const Settings& content);
// A count of missions won goes from those won in a row to the missions there are.
int CampaignLevel(std::string_view what, int level, const std::map<int, int>& difficultiesWon, const Settings& content);

// Logs that a row naming what the game lacks, such as a building that the content has no longer, is left out.
void LogLeftOut(std::string_view kind, std::int64_t id);

// The entries whose key `known` accepts, each value as `bound(key, value)` gives it; the others are left out, logged.
template <class Map>
Map KnownEntries(const Map& entries, std::string_view kind, const auto& known, const auto& bound) {
  Map kept;
  for (const auto& [key, value] : entries) {
    if (known(key)) {
      kept[key] = bound(key, value);
    } else {
      LogLeftOut(kind, key);
    }
  }
  return kept;
}

}  // namespace wk
