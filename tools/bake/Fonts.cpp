/*
 * Adds a copy job for each installed typeface. Having neither `make` nor recipe, these jobs skip
 * the cache and fall due when the installed file's size or time changes.
 */
#include "bake/Baker.h"
#include "bake/Steps.h"

namespace wk {

void AddFonts(Baker& baker) {
  const std::filesystem::path installed = "/usr/share/fonts/truetype";
  const std::pair<const char*, const char*> fonts[] = {
      {"fonts/title.ttf", "vollkorn/Vollkorn-Black.ttf"},
      {"fonts/body.ttf", "paratype/PTS55F.ttf"},
      {"fonts/body-bold.ttf", "paratype/PTS75F.ttf"},
      {"fonts/body-italic.ttf", "paratype/PTS56F.ttf"},
      {"fonts/fallback.ttf", "droid/DroidSansFallbackFull.ttf"},
  };
  for (const auto& [name, file] : fonts) baker.Add({.output = name, .inputs = {installed / file}});
}

}  // namespace wk
