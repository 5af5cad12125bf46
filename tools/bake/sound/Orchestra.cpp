/*
 * Renders sampled instruments through one FluidSynth synthesiser that lives as long as the object.
 * Perform plays a whole MIDI song and Note a single key; both draw their audio through Record,
 * which moves the synthesiser's time forward. What one call leaves sounding or switched over
 * carries into the next, so calls must not overlap.
 */
#include "bake/sound/Orchestra.h"

#include <fluidsynth.h>

#include <cmath>
#include <stdexcept>

namespace wk::sound {
namespace {

constexpr const char* kBank = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr float kRingOutSeconds = 1.5f;

}  // namespace

Orchestra::Orchestra() : settings_(new_fluid_settings()) {
  fluid_settings_setnum(settings_, "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings_, "synth.lock-memory", 0);
  fluid_settings_setint(settings_, "synth.chorus.active", 0);
  fluid_settings_setnum(settings_, "synth.reverb.room-size", 0.7);
  fluid_settings_setnum(settings_, "synth.reverb.damp", 0.35);
  fluid_settings_setnum(settings_, "synth.reverb.width", 1);
  fluid_settings_setnum(settings_, "synth.reverb.level", 0.7);
  fluid_settings_setint(settings_, "player.reset-synth", 0);
  synth_ = new_fluid_synth(settings_);
  if (fluid_synth_sfload(synth_, kBank, 0) == FLUID_FAILED) {
    // The destructor does not run when a constructor throws, so both are freed here, the
    // synthesiser before the settings that it was built from.
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    throw std::runtime_error(std::string("Cannot read the instrument bank ") + kBank);
  }
}

Orchestra::~Orchestra() {
  delete_fluid_synth(synth_);
  delete_fluid_settings(settings_);
}

Wave Orchestra::Perform(const std::string& midi, double seconds) {
  fluid_player_t* player = new_fluid_player(synth_);
  fluid_player_add_mem(player, midi.data(), midi.size());
  // The player's clock follows the rendered samples, so the song advances only while Record runs,
  // and is cut off if it lasts longer than `seconds`.
  fluid_player_play(player);
  Wave wave = Record(seconds);
  delete_fluid_player(player);
  return wave;
}

Samples Orchestra::Note(int program, float hertz, float seconds) {
  // Rounds to the nearest semitone: 440 Hz is key 69, and 450 Hz, 0.39 of a semitone higher, is
  // still 69.
  const int key = static_cast<int>(std::lround(69 + 12 * std::log2(hertz / 440)));
  // Reverb goes off for every effects group and stays off for later calls.
  fluid_synth_reverb_on(synth_, -1, 0);
  fluid_synth_program_change(synth_, 0, program);
  fluid_synth_noteon(synth_, 0, key, 100);
  Wave wave = Record(seconds);
  fluid_synth_noteoff(synth_, 0, key);
  const Wave ring = Record(kRingOutSeconds);
  fluid_synth_all_sounds_off(synth_, 0);
  // Renders a moment and discards it, so that the remains of the silenced voices do not open the
  // next recording.
  Record(0.01);

  Samples note;
  for (const Wave* part : {static_cast<const Wave*>(&wave), &ring}) {
    for (std::size_t i = 0; i < part->Frames(); ++i) note.push_back(part->channels[0][i] + part->channels[1][i]);
  }
  const std::size_t fade = ring.Frames();
  // Counts back from the end: the last sample is multiplied by 0, the middle of the ring by 0.5
  // and its start by almost 1.
  for (std::size_t i = 0; i < fade; ++i) note[note.size() - 1 - i] *= static_cast<float>(i) / fade;
  return note;
}

Wave Orchestra::Record(double seconds) {
  Wave wave;
  wave.Resize(FramesIn(seconds));
  fluid_synth_write_float(synth_, static_cast<int>(wave.Frames()), wave.channels[0].data(), 0, 1,
                          wave.channels[1].data(), 0, 1);
  return wave;
}

}  // namespace wk::sound
