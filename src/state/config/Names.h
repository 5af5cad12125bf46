#pragma once

#include <string>

namespace wk {

// Records point at pictures, sounds and object templates by name. Each kind has a type of its own so that the content
// check can look for it. A Sprite or an AudioClip is made from one implicitly; an empty name means none.
template <class Kind>
struct AssetName : std::string {
  AssetName() = default;
  AssetName(std::string name) : std::string(std::move(name)) {}
  AssetName(const char* name) : std::string(name) {}
};

using SpriteName = AssetName<struct SpriteKind>;
using SoundName = AssetName<struct SoundKind>;
using TemplateName = AssetName<struct TemplateKind>;

}  // namespace wk
