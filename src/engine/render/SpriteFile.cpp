/*
 * Writes and reads baked pictures through one set of Transfer functions, which take a Writer or a
 * Reader as their archive, so both directions share one field order. Encode puts the measures
 * behind their length and appends the packed pixels. ReadMeasures fetches only the front part, and
 * ReadPixels a single level by the offset and length found there.
 */
#include "engine/render/SpriteFile.h"

#include <fmt/format.h>
#include <zstd.h>

#include <cstring>

#include "engine/assets/Assets.h"

// The file: the length of the measures, the measures, then the compressed levels, whose offsets count from there.
namespace wk {
namespace {

using Length = std::uint32_t;

constexpr int kCompression = 6;

class Writer {
 public:
  void Bytes(const void* data, std::size_t size) { bytes.append(static_cast<const char*>(data), size); }
  void Expect(std::size_t) const {}

  std::string bytes;
};

class Reader {
 public:
  void Bytes(void* data, std::size_t size) {
    Expect(size);
    std::memcpy(data, bytes.data(), size);
    bytes.remove_prefix(size);
  }
  void Expect(std::size_t size) const {
    if (size > bytes.size()) throw std::runtime_error("A baked picture is cut short");
  }

  std::string_view bytes;
};

// Copies values as they lie in memory, so changing the layout of a type passed here, such as
// Picture, changes the file format.
template <class... Plain>
void TransferPlain(auto& archive, Plain&... values) {
  static_assert((std::is_trivially_copyable_v<Plain> && ...));
  (archive.Bytes(&values, sizeof values), ...);
}

void TransferSize(auto& archive, auto& list) {
  auto size = static_cast<Length>(list.size());
  TransferPlain(archive, size);
  // When reading, `size` now comes from the file. An element takes at least one byte, so a count
  // above the bytes left is refused before resize can allocate for it.
  archive.Expect(size);
  list.resize(size);
}

void TransferText(auto& archive, std::string& text) {
  TransferSize(archive, text);
  archive.Bytes(text.data(), text.size());
}

// The order of these calls is the file's layout; baked files must match it.
void TransferMeasures(auto& archive, SpriteFile& file) {
  TransferPlain(archive, file.whole);
  TransferText(archive, file.clipSet);
  TransferSize(archive, file.parts);
  for (SpriteFile::Part& part : file.parts) {
    TransferText(archive, part.name);
    TransferPlain(archive, part.parent, part.pivot, part.alpha, part.blend, part.picture);
  }
}

Length MeasuresLength(const std::string& assetName) {
  Length length;
  std::memcpy(&length, Assets::Get().ReadPart(assetName, 0, sizeof length).data(), sizeof length);
  return length;
}

}  // namespace

std::string SpriteFile::AssetName(std::string_view spriteName) {
  return fmt::format("art/{}.sprite", spriteName.substr(0, spriteName.find(kPartSeparator)));
}

// Fills in the level's offset and length, which are part of the measures. A level packed after
// Encode would therefore be missing from the encoded file.
void SpriteFile::PackPixels(PictureLevel& level, std::span<const std::uint8_t> rgba) {
  std::string packed(ZSTD_compressBound(rgba.size()), '\0');
  level.offset = packedPixels.size();
  level.length = ZSTD_compress(packed.data(), packed.size(), rgba.data(), rgba.size(), kCompression);
  packedPixels.append(packed, 0, level.length);
}

std::string SpriteFile::Encode() {
  Writer measures;
  TransferMeasures(measures, *this);
  Writer file;
  // Writes the length in front of the text, which is the number MeasuresLength reads back.
  TransferText(file, measures.bytes);
  return file.bytes + packedPixels;
}

SpriteFile SpriteFile::ReadMeasures(const std::string& assetName) {
  const std::string measures = Assets::Get().ReadPart(assetName, sizeof(Length), MeasuresLength(assetName));
  Reader reader{measures};
  SpriteFile file;
  TransferMeasures(reader, file);
  return file;
}

std::vector<std::uint8_t> SpriteFile::ReadPixels(const std::string& assetName, const PictureLevel& level) {
  // With 300 bytes of measures, a level at offset 1000 starts at 4 + 300 + 1000 = 1304.
  const std::size_t start = sizeof(Length) + MeasuresLength(assetName) + level.offset;
  const std::string packed = Assets::Get().ReadPart(assetName, start, level.length);
  std::vector<std::uint8_t> pixels(std::size_t{4} * level.width * level.height);
  // Zstandard returns the unpacked size or an error code, so one comparison catches both broken
  // data and a wrong size.
  if (ZSTD_decompress(pixels.data(), pixels.size(), packed.data(), packed.size()) != pixels.size()) {
    throw std::runtime_error(fmt::format("The pixels of '{}' are damaged", assetName));
  }
  return pixels;
}

}  // namespace wk
