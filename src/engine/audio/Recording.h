#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct OggVorbis_File;

namespace wk {

// Every clip is baked at this rate, and the device is fed at it.
inline constexpr int kSampleRate = 44100;

struct StereoFrame {
  float left = 0, right = 0;
};

// Reads sound out of the bytes of an Ogg Vorbis file, which must outlive it.
class OggStream {
 public:
  // Throws std::runtime_error when the bytes are no such file.
  explicit OggStream(const std::string& bytes);
  ~OggStream();
  OggStream(const OggStream&) = delete;
  OggStream& operator=(const OggStream&) = delete;

  std::size_t Frames() const;
  void Seek(std::size_t frame);
  // Fills `frames` and says how many there were; fewer only at the end.
  std::size_t Read(std::span<StereoFrame> frames);

 private:
  const std::string& bytes_;
  std::size_t offset_ = 0;
  std::unique_ptr<OggVorbis_File> file_;
};

// The contents of a clip. A short one is decoded when it is first heard and kept; a long one is streamed each time.
struct Recording {
  explicit Recording(std::string oggBytes) : ogg(std::move(oggBytes)), frames(OggStream(ogg).Frames()) {}

  double Seconds() const { return static_cast<double>(frames) / kSampleRate; }

  std::string ogg;
  std::size_t frames;
  std::vector<StereoFrame> decoded;
};

}  // namespace wk
