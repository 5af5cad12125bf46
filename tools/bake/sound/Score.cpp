/*
 * Performs ABC notation in three steps: the text is scanned for its length, abc2midi turns it into
 * MIDI through files in memory, and Orchestra plays that. The scan comes first, because its bar
 * count decides how many seconds to record, where a loop closes and which stretch the loudness is
 * measured over.
 */
#include "bake/sound/Score.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <sstream>

#include "bake/BakeFiles.h"
#include "bake/Baker.h"
#include "bake/sound/Orchestra.h"

namespace wk::sound {
namespace {

constexpr double kRingOutSeconds = 4;
constexpr float kLoopLoudness = -17;
constexpr float kStingLoudness = -15;

// What the notation says about the piece as a whole. A score keeps one meter and tempo, and writes repeats out.
struct Outline {
  double seconds = 0;
  bool sting = false;
};

// A run of bar lines ends one bar, and Z with a number stands for that many bars of rest: "C4 | Z4
// | G4 ||" has 1 + 4 + 1 = 6.
int BarsIn(const std::string& music) {
  static const std::regex bar(R"((?:Z(\d+) *)?\|+)");
  int bars = 0;
  for (auto found = std::sregex_iterator(music.begin(), music.end(), bar); found != std::sregex_iterator(); ++found) {
    bars += (*found)[1].matched ? std::stoi((*found)[1]) : 1;
  }
  return bars;
}

Outline ReadOutline(const std::string& abc) {
  struct Voice {
    int line, bars;
  };
  std::vector<Voice> voices;
  double notesPerBar = 0, notesPerMinute = 0;
  bool sting = false;
  std::istringstream lines(abc);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    line = line.substr(0, line.find('%'));
    int over = 0, under = 0, beats = 0;
    if (std::sscanf(line.c_str(), "M:%d/%d", &over, &under) == 2 && under > 0) notesPerBar = 1.0 * over / under;
    if (std::sscanf(line.c_str(), "Q:%d/%d=%d", &over, &under, &beats) == 3 && under > 0) {
      notesPerMinute = 1.0 * beats * over / under;
    }
    sting |= line.starts_with("R:sting");
    // A V: line opens a new entry even if its name came before, so the bars of a voice must all
    // follow one such line.
    if (line.starts_with("V:")) voices.push_back({number, 0});
    if (!voices.empty()) voices.back().bars += BarsIn(line);
  }
  if (notesPerBar <= 0 || notesPerMinute <= 0 || voices.empty() || voices.front().bars == 0) {
    throw SourceError(1, "a score needs a meter (M:4/4), a tempo (Q:1/4=100) and a voice (V:) with bars in it");
  }
  const int bars = voices.front().bars;
  for (const Voice& voice : voices) {
    if (voice.bars != bars) {
      throw SourceError(voice.line, fmt::format("this voice has {} bars and the first has {}", voice.bars, bars));
    }
  }
  // Both figures are in whole notes. With M:3/4, Q:1/4=90 and 12 bars, 60 * 12 * 0.75 / 22.5 gives
  // 24 seconds.
  return {60 * bars * notesPerBar / notesPerMinute, sting};
}

// A file in memory that a child process can open by name.
class ScratchFile {
 public:
  ScratchFile() : descriptor_(memfd_create("score", 0)) {}
  ScratchFile(const ScratchFile&) = delete;
  ~ScratchFile() { close(descriptor_); }

  // The descriptor is not closed on exec, so the child finds the same number under its own
  // /proc/self. Opening it by name starts at the first byte, wherever Write left off.
  std::string Path() const { return fmt::format("/proc/self/fd/{}", descriptor_); }
  bool Write(const std::string& bytes) const {
    return write(descriptor_, bytes.data(), bytes.size()) == std::ssize(bytes);
  }

 private:
  int descriptor_;
};

std::string ToMidi(const std::string& abc) {
  const ScratchFile source, midi, report;
  const std::string command = fmt::format("abc2midi {} -o {} >{} 2>&1", source.Path(), midi.Path(), report.Path());
  // NOLINTNEXTLINE(bugprone-command-processor): the command holds nothing but the numbers of descriptors.
  const bool ran = source.Write(abc) && std::system(command.c_str()) == 0;
  // The converter only warns of a bar that is too long, and plays on out of step.
  static const std::regex complaint(R"((?:Error|Warning) in line-char (\d+)-\d+ : (.*))");
  // The report is read before the exit status counts, so that a complaint with a line number wins
  // over the general error.
  const std::string said = ReadWhole(report.Path());
  if (std::smatch found; std::regex_search(said, found, complaint)) throw SourceError(std::stoi(found[1]), found[2]);
  if (!ran) throw std::runtime_error("abc2midi failed: " + said);
  return ReadWhole(midi.Path());
}

}  // namespace

Wave PerformScore(const std::string& abc) {
  const Outline outline = ReadOutline(abc);
  // The extra seconds catch the last notes ringing out, which a loop folds over its start and a
  // sting keeps as its ending.
  Wave wave = Orchestra().Perform(ToMidi(abc), outline.seconds + kRingOutSeconds);
  if (outline.sting) {
    wave.TrimTail();
  } else {
    wave.FoldIntoLoop(FramesIn(outline.seconds));
  }
  wave.Normalise(outline.sting ? kStingLoudness : kLoopLoudness, FramesIn(outline.seconds));
  return wave;
}

}  // namespace wk::sound
