/*
 * Turns outcomes into a text table and keeps the totals for its last lines. The constructor prints
 * the heading, Add prints a row and adds to the totals, and Finish, called once after the last
 * row, prints them and compares the wins with the expected count.
 */
#include "playtest/campaign/Table.h"

#include <fmt/format.h>

#include "state/config/MissionSetting.h"

namespace wk {
namespace {

// Shared by the heading and the rows, so each call must pass nine values in this order. The widths
// suit both text and whole numbers; fractions arrive already formatted as text.
constexpr std::string_view kColumns = "{:<14} {:<6} {:>5} {:>6} {:>7} {:>5} {:>6} {:>5}  {}\n";

std::string TowersText(const std::map<std::string, int>& towers) {
  std::string text;
  for (const auto& [kind, count] : towers) text += fmt::format("{}{} {}", text.empty() ? "" : ", ", count, kind);
  return text;
}

std::string Figure(std::optional<double> value) { return value ? fmt::format("{:.2f}", *value) : "-"; }

}  // namespace

Table::Table(std::ostream& output, int missionCount) : output_(output), missionCount_(missionCount) {
  output_ << fmt::format(kColumns, "mission", "result", "tries", "castle", "minutes", "day", "margin", "gold",
                         "towers");
}

void Table::Add(const Row& row) {
  const Outcome& last = row.last;
  won_ += last.won;
  // Counts the towers of the last try alone, not those of earlier tries at the same mission.
  for (const auto& [kind, count] : last.towers) towers_[kind] += count;
  output_ << fmt::format(kColumns, row.mission->id, last.won ? "won" : "lost", row.attempts,
                         fmt::format("{}/{}", last.health, last.maxHealth), fmt::format("{:.1f}", last.seconds / 60.0),
                         Figure(row.day), Figure(row.margin), last.goldLeft, TowersText(last.towers))
          << std::flush;
}

bool Table::Finish() {
  if (!towers_.empty()) output_ << "built " << TowersText(towers_) << '\n';
  output_ << fmt::format("won {} of {}\n", won_, missionCount_);
  return won_ == missionCount_;
}

}  // namespace wk
