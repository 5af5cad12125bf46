/*
 * Turns scores and sound recipes into jobs that give Ogg files. Scores are read only when their
 * job runs, but recipe files are parsed at once, because one file yields several assets.
 */
#include "bake/BakeFiles.h"
#include "bake/Baker.h"
#include "bake/Steps.h"
#include "bake/sound/Score.h"
#include "bake/sound/Synthesiser.h"

namespace wk {
namespace {

void AddRecipes(Baker& baker, const std::filesystem::path& file) {
  try {
    for (const sound::Recipe& recipe : sound::ReadRecipes(ReadWhole(file))) {
      // The added ".yaml" is what AssetName replaces, so a dot in the recipe's own name survives.
      // The name also goes into the job's recipe: all sounds of a file share the same input bytes
      // and would otherwise share one cache entry.
      baker.Add({.output = baker.AssetName(file.parent_path() / (recipe.name + ".yaml"), ".ogg"),
                 .inputs = {file},
                 .recipe = "sound 1 " + recipe.name,
                 .make = [recipe](const std::string&) { return sound::Synthesise(recipe).EncodeOgg(); }});
    }
  } catch (const SourceError& error) {
    // The file's sounds have no names yet, so one job stands for them all and reports the fault with the others.
    baker.Add({.output = baker.AssetName(file, ".ogg"),
               .inputs = {file},
               .recipe = "broken sounds",
               .make = [error](const std::string&) -> std::string { throw error; }});
  }
}

}  // namespace

void AddMusic(Baker& baker) {
  for (const std::filesystem::path& file : baker.Take("music", ".abc")) {
    baker.Add({.output = baker.AssetName(file, ".ogg"),
               .inputs = {file},
               .recipe = "score 1",
               .make = [](const std::string& abc) { return sound::PerformScore(abc).EncodeOgg(); }});
  }
}

void AddSounds(Baker& baker) {
  for (const char* folder : {"sounds", "ambience"}) {
    for (const std::filesystem::path& file : baker.Take(folder, ".yaml")) AddRecipes(baker, file);
  }
}

}  // namespace wk
