/*
 * Reads particle effects from YAML and finds them by name. A file is parsed when an effect of it
 * is first asked for, then kept in a static map for the rest of the run, so the references handed
 * out stay valid.
 */
#include "engine/particles/ParticleEmitter.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/records/Yaml.h"

namespace wk {

WK_RECORD(ParticleEmitter, sprite, additive, delay, burst, rate, duration, loop, prewarm, maxParticles, offset, radius,
          rim, box, flatten, trail, lifetime, size, aspect, speed, direction, spread, radialSpeed, gravity, drag,
          rotation, spin, aligned, colors, scales)

using Effects = OrderedMap<std::string, ParticleEffect>;

Effects ParseParticleEffects(std::string_view text, std::string_view file) { return ReadYaml<Effects>(text, file); }

const ParticleEffect& FindParticleEffect(std::string_view name) {
  static std::map<std::string, Effects> files;
  // Without a slash, npos makes both parts the whole name: "sparks" is the effect "sparks" of
  // particles/sparks.yaml.
  const std::size_t slash = name.rfind('/');
  const std::string file = "particles/" + std::string(name.substr(0, slash)) + ".yaml";
  if (!files.contains(file)) files.emplace(file, ParseParticleEffects(Assets::Get().Read(file), file));

  const Effects& effects = files.at(file);
  const auto found = effects.find(std::string(name.substr(slash + 1)));
  if (found == effects.end()) throw std::out_of_range("There is no particle effect '" + std::string(name) + "'");
  return found->second;
}

}  // namespace wk
