/*
 * Loads a biome's settings from the YAML file of its type, with the WK_RECORD lists naming the
 * fields of each record.
 */
#include "state/config/BiomeSetting.h"

#include <fmt/format.h>

#include "engine/records/Yaml.h"
#include "state/config/Schema.h"

namespace wk {

WK_RECORD(ColorGrade, tint, saturation, vignette)
WK_RECORD(BiomeSetting::Palette, ground, darkPatches, lightPatches, woodsFloor, road, rock, bank, shallows, deep, foam,
          crust)
WK_RECORD(BiomeSetting, palette, grade, bankHeight, woodsShade, tile, bridge, landmarks, woods, trees, rocks, props,
          shore, swimmers, cover, verge, pebbles, floating, ripples)

BiomeSetting LoadBiome(MissionSetting::MissionBiomType type, const ContentFiles& content) {
  // The enum value's name is also the file's name, so the two have to be renamed together.
  const ContentFile file = content.Read(fmt::format("biomes/{}.yaml", EnumName(type)));
  return ReadYaml<BiomeSetting>(file.text, file.name);
}

}  // namespace wk
