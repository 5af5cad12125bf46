// Draws battle maps to PNG files straight from their sources, for their authors.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "battle/terrain/MapFraming.h"
#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/records/Yaml.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "scenes/battle/BattlefieldStage.h"
#include "state/config/Schema.h"

namespace wk {
namespace {

// The values here hold for whatever the command line leaves out.
struct Options {
  std::vector<std::filesystem::path> maps;
  std::filesystem::path out = ".";
  std::string biome = "valley";
  std::pair<int, int> size{1280, 720};
  bool whole = false;
};

// Needs the Assets and the Screen that main sets up. Each map gets a World of its own, which is
// gone before the next is drawn.
void Draw(const std::filesystem::path& file, const Options& options) {
  const BattleMap map = ReadMap(ContentFiles(".").Read(file.string()));
  const BiomeSetting biome = LoadBiome(ReadYaml<MissionSetting::MissionBiomType>(options.biome, "--biome"));
  World world;
  world.LoadScene({.build = [&](Object& root) { BuildBattlefieldStage(root, map, biome); }});
  // A step of no time, so the map is drawn as it stands at the start.
  world.Step(0);
  if (options.whole) {
    const Rect bounds = MapFraming(map).Bounds();
    Camera::main->Owner().SetPosition(bounds.Centre());
    // Half the height in view, so the tighter side decides: bounds of 20 by 10 at 1280x720 need a
    // height of 20 / (16 / 9) = 11.25, which gives 5.625.
    Camera::main->orthographicSize = std::max(bounds.Size().y, bounds.Size().x / Camera::main->Aspect()) / 2;
  }
  DrawList list;
  list.Reset(Screen::Get().Size());
  Camera::DrawMain(list);
  // Only the file's own name is kept, so maps/a.yaml becomes a.png in the chosen folder, and two
  // maps of one name share a path.
  Screenshot::Of(list).SavePng(options.out / file.filename().replace_extension(".png"));
}

}  // namespace
}  // namespace wk

int main(int argc, char** argv) {
  wk::Options options;
  CLI::App app("Draws battle maps as the player first sees them, a PNG for each.");
  app.add_option("maps", options.maps, "Map files")->required();
  app.add_option("--out", options.out, "The folder for the pictures")->check(CLI::ExistingDirectory);
  app.add_option("--biome", options.biome, "The biome to draw them in");
  // The delimiter splits 1920x1080 into the pair's two numbers.
  app.add_option("--size", options.size, "WIDTHxHEIGHT")->delimiter('x');
  app.add_flag("--whole", options.whole, "Show all that the camera can reach");
  CLI11_PARSE(app, argc, argv);

  wk::Assets assets;
  wk::Screen screen(options.size.first, options.size.second);
  try {
    assets.MountBakedBundles();
    // The first map that fails ends the run with exit code 1; pictures already saved stay.
    for (const auto& file : options.maps) wk::Draw(file, options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
