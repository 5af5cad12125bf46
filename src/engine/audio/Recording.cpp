/*
 * Decodes Ogg Vorbis from memory through vorbisfile. The callbacks make bytes_ and offset_ act as
 * an open file, and the decoder holds a pointer to this object, so the stream must stay where it
 * was built.
 */
#include "engine/audio/Recording.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace wk {

OggStream::OggStream(const std::string& bytes) : bytes_(bytes), file_(std::make_unique<OggVorbis_File>()) {
  ov_callbacks callbacks{};
  callbacks.read_func = [](void* into, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<OggStream*>(source);
    // Copies no more than is left, and nothing at the end, which the decoder takes as the end of
    // the file.
    const std::size_t copied = self.bytes_.copy(static_cast<char*>(into), size * count, self.offset_);
    self.offset_ += copied;
    return copied / size;
  };
  callbacks.seek_func = [](void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<OggStream*>(source);
    // Negative offsets wrap around and still come out right: -20 from the end of 100 bytes gives
    // 80. A place before the start becomes a huge number and is refused below.
    const std::size_t to = offset + (whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.offset_ : self.bytes_.size());
    if (to > self.bytes_.size()) return -1;
    self.offset_ = to;
    return 0;
  };
  callbacks.tell_func = [](void* source) { return static_cast<long>(static_cast<OggStream*>(source)->offset_); };
  if (ov_open_callbacks(this, file_.get(), nullptr, 0, callbacks) != 0) {
    throw std::runtime_error("it is not an Ogg Vorbis file");
  }
}

OggStream::~OggStream() { ov_clear(file_.get()); }

std::size_t OggStream::Frames() const { return static_cast<std::size_t>(ov_pcm_total(file_.get(), -1)); }

void OggStream::Seek(std::size_t frame) { ov_pcm_seek(file_.get(), static_cast<ogg_int64_t>(frame)); }

std::size_t OggStream::Read(std::span<StereoFrame> frames) {
  std::size_t done = 0;
  while (done < frames.size()) {
    float** channels = nullptr;
    // One call often gives fewer frames than asked for, hence the loop. Both the end and an error
    // stop it.
    const long count = ov_read_float(file_.get(), &channels, static_cast<int>(frames.size() - done), nullptr);
    if (count <= 0) break;
    // A mono file plays on both sides. The channel count is asked for after each read because it
    // can change between the parts of a chained file.
    const float* right = channels[ov_info(file_.get(), -1)->channels > 1 ? 1 : 0];
    for (long i = 0; i < count; ++i) frames[done++] = {channels[0][i], right[i]};
  }
  return done;
}

}  // namespace wk
