/*
 * Mixes mono notes into a stereo buffer, masters the result and encodes it as Ogg Vorbis. Resize
 * keeps both channels equally long, which the loops over frames count on. Notes are added first,
 * then the wave is folded or trimmed, and Normalise comes last, since folding changes the peaks
 * and the loudness it measures.
 */
#include "bake/sound/Wave.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/sound/Filters.h"

namespace wk::sound {
namespace {

// Lossy coding overshoots a little, so peaks stay 2 dB short of full scale.
constexpr float kCeiling = 0.79f;
constexpr float kInaudible = 0.002f;
constexpr float kVorbisQuality = 0.4f;

// The page points into memory of the stream that the next call may reuse, so its bytes are copied
// at once. The caller picks between flushing and waiting for full pages.
void AppendPages(ogg_stream_state& stream, std::string& file, int (*nextPage)(ogg_stream_state*, ogg_page*)) {
  ogg_page page;
  while (nextPage(&stream, &page)) {
    file.append(reinterpret_cast<const char*>(page.header), page.header_len);
    file.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

}  // namespace

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Wave::Resize(std::size_t frames) {
  for (Samples& channel : channels) channel.resize(frames);
}

float Wave::Peak() const { return std::max(sound::Peak(channels[0]), sound::Peak(channels[1])); }

void Wave::Add(const Samples& samples, std::size_t start, float gain, float pan) {
  Resize(std::max(Frames(), start + samples.size()));
  // The squares of both gains add up to the square of `gain`, so a sound keeps its power wherever
  // it is placed. In the middle each side gets 0.707 of it.
  const float left = gain * std::sqrt((1 - pan) / 2);
  const float right = gain * std::sqrt((1 + pan) / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    channels[0][start + i] += samples[i] * left;
    channels[1][start + i] += samples[i] * right;
  }
}

void Wave::FoldIntoLoop(std::size_t frames) {
  for (Samples& channel : channels) {
    // A tail longer than the loop wraps more than once: with a loop of 100, frames 130 and 230
    // both land on 30. The loop must not be 0 frames long.
    for (std::size_t i = frames; i < channel.size(); ++i) channel[i % frames] += channel[i];
  }
  Resize(frames);
}

void Wave::TrimTail() {
  // The floor is relative, about 54 dB below the peak. A silent wave has a floor of 0 and is cut
  // to nothing.
  const float floor = Peak() * kInaudible;
  std::size_t end = Frames();
  while (end > 0 && std::max(std::abs(channels[0][end - 1]), std::abs(channels[1][end - 1])) <= floor) --end;
  Resize(end);
  const std::size_t fade = std::min(end, FramesIn(0.005));
  for (Samples& channel : channels) {
    for (std::size_t i = 0; i < fade; ++i) channel[end - 1 - i] *= static_cast<float>(i) / fade;
  }
}

float Wave::Loudness(std::size_t window) const {
  // The ear's weighting as broadcasters measure it: deaf to the lowest bass, 4 dB keener above 1.5 kHz.
  std::vector<double> energy(Frames());
  for (const Samples& channel : channels) {
    Filter bass(38, 0.5f), treble(1500, 0.5f);
    for (std::size_t i = 0; i < channel.size(); ++i) {
      const float heard = bass.Step(channel[i]).high;
      const Filter::Bands bands = treble.Step(heard);
      const float weighted = bands.low + 1.26f * bands.band + 1.58f * bands.high;
      energy[i] += weighted * weighted;
    }
  }
  double sum = 0, loudest = 1e-12;
  for (std::size_t i = 0; i < energy.size(); ++i) {
    // The sum slides along: with a window of 3, frame 5 comes in as frame 2 drops out. A steady
    // sound that fills only half the window rates 3 dB lower.
    sum += energy[i] - (i >= window ? energy[i - window] : 0);
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(10 * std::log10(loudest / window) - 0.691);
}

void Wave::Normalise(float target, std::size_t window) {
  // From -24 to a target of -18 takes a gain of 2, but a peak of 0.5 allows only 0.79 / 0.5 =
  // 1.58, so the result stays near -20.
  const float gain = std::min(std::pow(10.f, (target - Loudness(window)) / 20), kCeiling / Peak());
  for (Samples& channel : channels) {
    for (float& sample : channel) sample *= gain;
  }
}

std::string Wave::EncodeOgg() const {
  const int channelCount = channels[0] == channels[1] ? 1 : 2;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channelCount, kSampleRate, kVorbisQuality) != 0) {
    throw std::runtime_error("The Vorbis encoder did not start");
  }
  vorbis_comment comment;
  vorbis_dsp_state encoder;
  vorbis_block block;
  ogg_stream_state stream;
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);
  ogg_stream_init(&stream, 1);

  std::string file;
  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  // Vorbis audio must start on a fresh page, so the headers are flushed even if they do not fill
  // theirs.
  AppendPages(stream, file, ogg_stream_flush);

  // The last round hands over no frames, which tells the encoder to finish.
  for (std::size_t done = 0, count = 1; count > 0; done += count) {
    count = std::min<std::size_t>(4096, Frames() - done);
    float** buffer = vorbis_analysis_buffer(&encoder, 4096);
    for (int c = 0; c < channelCount; ++c) std::copy_n(channels[c].begin() + done, count, buffer[c]);
    vorbis_analysis_wrote(&encoder, static_cast<int>(count));
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
      ogg_packet packet;
      vorbis_analysis(&block, &packet);
      ogg_stream_packetin(&stream, &packet);
      // Pages come out here as they fill, and the encoder's last packet, marked as the end of the
      // stream, releases the remainder.
      AppendPages(stream, file, ogg_stream_pageout);
    }
  }

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&encoder);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return file;
}

}  // namespace wk::sound
