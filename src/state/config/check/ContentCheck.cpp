/*
 * Turns a set of content files into a sorted list of faults. CheckContent loads the settings and
 * texts, hands one ContentCheck to the rules of each subject in turn, and they all add to its list
 * of faults. The rules need complete settings, so a failure to load them ends the check early. The
 * remaining functions are the shared rules that need the texts or the settings.
 */
#include "state/config/check/ContentCheck.h"

#include <algorithm>
#include <charconv>
#include <tuple>

#include "engine/records/Shape.h"
#include "state/config/ContentLoader.h"
#include "state/config/Deployment.h"
#include "state/config/Settings.h"

namespace wk {
namespace {

// "towers/a.yaml:12: why" as the file, the line as a number, and the whole; a fault without a line comes first.
auto ReadingOrder(const std::string& fault) {
  // The line is compared as a number because as text "12" would come before "9". Where no digits
  // follow the colon, from_chars leaves the line at 0.
  const std::size_t colon = fault.find(':');
  const std::string_view file = std::string_view(fault).substr(0, colon);
  int line = 0;
  if (colon != std::string::npos) std::from_chars(fault.data() + colon + 1, fault.data() + fault.size(), line);
  return std::tuple(file, line, std::string_view(fault));
}

}  // namespace

std::vector<std::string> CheckContent(const ContentFiles& content) {
  SourceMap sources;
  std::unique_ptr<Settings> settings;
  try {
    LoadDeployment(content);
    settings = LoadSettings(content, &sources);
  } catch (const RecordError& error) {
    // Without settings there is nothing to run the rules on, so this one fault is the whole
    // result.
    return {error.what()};
  }
  const TextTables texts = TextTables::Load(content);
  // The list of faults starts with the problems of the text tables, so they are sorted in with the
  // others.
  ContentCheck check{content, *settings, texts, sources, texts.Problems()};
  for (const auto rules :
       {CheckAssetNames, CheckLooks, CheckEnemies, CheckTowers, CheckSpells, CheckModifiers, CheckMissions,
        CheckUnlocks, CheckMaps, CheckCastle, CheckProgress, CheckShop, CheckTutorial}) {
    rules(check);
  }
  // One value that fills a whole array breaks its rule once for each entry.
  std::ranges::sort(check.faults, {}, ReadingOrder);
  // Only neighbours are compared, so this needs the sort before it. The whole text is the last
  // sorting key, which puts equal faults side by side.
  check.faults.erase(std::unique(check.faults.begin(), check.faults.end()), check.faults.end());
  // The list is a member of a local object and would be copied without the move.
  return std::move(check.faults);
}

void ContentCheck::Text(std::string_view category, const std::string& key, const std::string& suffix) {
  const std::string whole = key + suffix;
  // The blame goes to the key, since the joined text is a local string with no place in the files.
  That(texts.Has(category, "ru", whole) && texts.Has(category, "en", whole), key,
       fmt::format("there is no text '{}' in the category {}", whole, category));
}

void ContentCheck::TextIfGiven(std::string_view category, const std::string& key) {
  if (!key.empty()) Text(category, key);
}

void ContentCheck::Bundle(const Resource& bundle) {
  // Goes through the types by number, up to and including artifact; a type numbered after it would
  // not be looked at.
  for (int type = 0; type <= static_cast<int>(ResourceType::artifact); ++type) {
    That(bundle.Amount(static_cast<ResourceType>(type)) >= 0, bundle, "an amount is negative");
  }
  for (const ItemCount& copies : bundle.scienceBooks) {
    That(settings.Volume(copies.index), copies, fmt::format("there is no volume {}", copies.index));
  }
  That(bundle.scrolls.empty() && bundle.artifacts.empty(), bundle, "scrolls and artifacts have no use in play");
}

}  // namespace wk
