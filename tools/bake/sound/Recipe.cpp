/*
 * Turns the YAML text of a recipe file into Recipe values by looking keys up in tables that tie a
 * name to a source, a program number or a member of Layer. Control runs from the top map to one
 * sound, its layers and their fields, and ReadEntries walks the maps on each of these levels. A
 * value that does not fit throws a YAML exception with its position, which ReadRecipes turns into
 * a SourceError. Sounds are read in file order, because one may build on another above it.
 */
#include "bake/sound/Recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "bake/Baker.h"

namespace wk::sound {
namespace {

using Source = Layer::Source;

// ReadLayerField asks the tables in turn and stops at the first that knows a key, so a name may
// stand in only one of them.
const std::map<std::string, Source> kSources = {
    {"sine", Source::sine},   {"triangle", Source::triangle}, {"saw", Source::saw},         {"square", Source::square},
    {"noise", Source::noise}, {"rumble", Source::rumble},     {"crackle", Source::crackle}, {"pluck", Source::pluck},
    {"bell", Source::bell},   {"metal", Source::metal},       {"wood", Source::wood}};

// General MIDI programs.
const std::map<std::string, int> kInstruments = {{"celesta", 8},  {"glockenspiel", 9}, {"marimba", 12}, {"chimes", 14},
                                                 {"organ", 19},   {"pizzicato", 45},   {"harp", 46},    {"timpani", 47},
                                                 {"strings", 48}, {"choir", 52},       {"trumpet", 56}, {"horn", 60},
                                                 {"flute", 73},   {"war-drum", 116}};

struct NumberField {
  float Layer::*field;
  float least, most;
};
const std::map<std::string, NumberField> kNumbers = {
    {"at", {&Layer::at, 0, 120}},         {"length", {&Layer::length, 0.001f, 120}},
    {"gain", {&Layer::gain, 0, 10}},      {"pan", {&Layer::pan, -1, 1}},
    {"attack", {&Layer::attack, 0, 60}},  {"decay", {&Layer::decay, 0, 100}},
    {"rough", {&Layer::rough, 0, 12}},    {"gusts", {&Layer::gusts, 0, 100}},
    {"drive", {&Layer::drive, 0, 50}},    {"resonance", {&Layer::resonance, 0.1f, 100}},
    {"every", {&Layer::every, 0, 60}},    {"fade", {&Layer::fade, 0, 2}},
    {"scatter", {&Layer::scatter, 0, 1}}, {"detune", {&Layer::detune, 0, 24}}};
const std::map<std::string, Sweep Layer::*> kSweeps = {
    {"lowpass", &Layer::lowpass}, {"highpass", &Layer::highpass}, {"bandpass", &Layer::bandpass}};
const std::map<std::string, Layer::Wobble Layer::*> kWobbles = {
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"fm", &Layer::fm}};

[[noreturn]] void Refuse(const YAML::Node& node, const std::string& why) { throw YAML::Exception(node.Mark(), why); }

float Number(const YAML::Node& node, float least, float most) {
  float value = 0;
  // Writing the range test as a negation also refuses NaN, for which both comparisons are false.
  if (!YAML::convert<float>::decode(node, value) || !(value >= least && value <= most)) {
    Refuse(node, fmt::format("expected a number from {} to {}", least, most));
  }
  return value;
}

std::pair<float, float> Pair(const YAML::Node& node) {
  if (!node.IsSequence() || node.size() != 2) Refuse(node, "expected two numbers");
  return {Number(node[0], 0, 1000), Number(node[1], 0.001f, 1000)};
}

// Hertz, or a note such as C4 or F#5.
float Frequency(const YAML::Node& node) {
  const std::string& text = node.Scalar();
  // The place of the letter in this string is its distance from C in semitones: D is at 2, F at 5
  // and A at 9, with blanks where the sharps fall.
  const std::size_t step = std::string_view("C D EF G A B").find(text.empty() ? '?' : text[0]);
  const bool sharp = text.size() == 3 && text[1] == '#';
  // What is not a letter, an optional # and one digit must pass as plain hertz, so a misspelt note
  // is refused as a bad number.
  if (step == std::string::npos || text.size() != 2u + sharp || !std::isdigit(text.back())) {
    return Number(node, 1, 20000);
  }
  // Counts octaves from A4 at 440 Hz. F#5 gives 1 + (5 + 1 - 9) / 12 = 0.75 octaves, about 740 Hz.
  return 440 * std::exp2(text.back() - '4' + (static_cast<int>(step) + sharp - 9) / 12.f);
}

Sweep ReadSweep(const YAML::Node& node) {
  // A single value makes a sweep of one point. An empty list also goes to Frequency, which refuses
  // it, since an empty Sweep would read as unset.
  if (!node.IsSequence() || node.size() == 0) return {Frequency(node)};
  Sweep sweep;
  for (const YAML::Node& point : node) sweep.push_back(Frequency(point));
  return sweep;
}

// Calls `read(key, value)` for each entry of a map; it answers whether it knows the key.
void ReadEntries(const YAML::Node& map, auto read) {
  if (!map.IsMap()) Refuse(map, "expected names with values");
  std::set<std::string> seen;
  for (const auto& entry : map) {
    const std::string& key = entry.first.Scalar();
    if (!seen.insert(key).second) Refuse(entry.first, "'" + key + "' is given twice");
    if (!read(key, entry.second)) Refuse(entry.first, "'" + key + "' means nothing here");
  }
}

bool ReadLayerField(Layer& layer, const std::string& key, const YAML::Node& value) {
  if (kSources.contains(key)) {
    layer.source = kSources.at(key);
    // For these two the value is a cutoff rather than a pitch. A lowpass key in the same layer
    // writes the same field, and the one further down wins.
    const bool hiss = layer.source == Source::noise || layer.source == Source::rumble;
    (hiss ? layer.lowpass : layer.pitch) = ReadSweep(value);
  } else if (kInstruments.contains(key)) {
    layer.source = Source::instrument;
    layer.program = kInstruments.at(key);
    layer.pitch = {Frequency(value)};
  } else if (kNumbers.contains(key)) {
    const NumberField& number = kNumbers.at(key);
    layer.*number.field = Number(value, number.least, number.most);
  } else if (kSweeps.contains(key)) {
    layer.*kSweeps.at(key) = ReadSweep(value);
  } else if (kWobbles.contains(key)) {
    const auto [rate, depth] = Pair(value);
    layer.*kWobbles.at(key) = {rate, depth};
  } else if (key == "release") {
    layer.release = Number(value, 0.001f, 60);
  } else if (key == "repeat" || key == "phrases") {
    (key == "repeat" ? layer.repeat : layer.phrases) = static_cast<int>(Number(value, 1, 1000));
  } else if (key == "notes") {
    if (!value.IsSequence() || value.size() == 0) Refuse(value, "expected a list of semitones");
    // The default holds one note at 0 semitones, which would otherwise sound ahead of the listed
    // ones.
    layer.notes.clear();
    for (const YAML::Node& note : value) layer.notes.push_back(Number(note, -48, 48));
  } else if (key == "vowels") {
    layer.vowels = value.Scalar();
    if (layer.vowels.find_first_not_of("aeiou") != std::string::npos) Refuse(value, "the vowels are a, e, i, o and u");
  } else {
    return false;
  }
  return true;
}

Layer ReadLayer(const YAML::Node& node) {
  Layer layer;
  int sources = 0;
  ReadEntries(node, [&](const std::string& key, const YAML::Node& value) {
    // Layer starts out as a sine, so without this count a missing source would go unnoticed, as
    // would a second one that replaces the first.
    sources += kSources.contains(key) || kInstruments.contains(key);
    return ReadLayerField(layer, key, value);
  });
  if (sources != 1) Refuse(node, "a layer has exactly one source");
  return layer;
}

Recipe ReadRecipe(const YAML::Node& node, const std::vector<Recipe>& earlier) {
  Recipe recipe;
  // The model is copied before the other keys are read, so "like" may stand anywhere in the map
  // and the sound's own values still win.
  if (const YAML::Node like = node.IsMap() ? node["like"] : YAML::Node(YAML::NodeType::Undefined)) {
    const auto model = std::ranges::find(earlier, like.Scalar(), &Recipe::name);
    if (model == earlier.end()) Refuse(like, "no sound above is called '" + like.Scalar() + "'");
    recipe = *model;
  }
  ReadEntries(node, [&](const std::string& key, const YAML::Node& value) {
    if (key == "layers") {
      // Layers are added to those of the model: a sound with one layer of its own, like one with
      // two, ends up with three.
      for (const YAML::Node& layer : value) recipe.layers.push_back(ReadLayer(layer));
    } else if (key == "loudness") {
      recipe.loudness = Number(value, -60, -6);
    } else if (key == "loop") {
      // 0 cannot be written here, as it is the default for a sound that does not loop. A sound
      // modelled on a looping one therefore loops too.
      recipe.loop = Number(value, 0.1f, 120);
    } else if (key == "speed") {
      recipe.speed = Number(value, 0.25f, 4);
    } else if (key == "reverb") {
      std::tie(recipe.reverbMix, recipe.reverbSeconds) = Pair(value);
    } else {
      return key == "like";
    }
    return true;
  });
  if (recipe.layers.empty()) Refuse(node, "a sound needs layers");
  return recipe;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::string& yaml) {
  std::vector<Recipe> recipes;
  try {
    ReadEntries(YAML::Load(yaml), [&](const std::string& name, const YAML::Node& node) {
      Recipe recipe = ReadRecipe(node, recipes);
      // Set after reading, because "like" copies the model's name and line as well.
      recipe.name = name;
      recipe.line = node.Mark().line + 1;
      recipes.push_back(std::move(recipe));
      return true;
    });
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0. The msg field is the bare reason, where what() would repeat
    // the position in the text.
    throw SourceError(error.mark.line + 1, error.msg);
  }
  return recipes;
}

}  // namespace wk::sound
