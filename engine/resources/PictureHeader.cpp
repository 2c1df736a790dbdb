/*
 * Tells PNG from JPEG by the first two bytes and takes the size from the header, once the file's
 * last bytes show that it is whole.
 */
#include "engine/resources/PictureHeader.h"

#include <cstdint>
#include <fstream>

namespace engine {
namespace {

constexpr std::uint32_t kLargestSide = 8192;

// Big-endian numbers at any offset; 0 beyond the end. A negative offset counts from the end.
class ByteFile {
 public:
  explicit ByteFile(const std::string& path) : file_(path, std::ios::binary) {}

  std::uint32_t at(std::streamoff offset, int bytes) {
    file_.seekg(offset, offset < 0 ? std::ios::end : std::ios::beg);
    std::uint32_t number = 0;
    for (int i = 0; i < bytes; ++i) number = number << 8 | (file_.get() & 0xFF);
    // A failed read leaves the stream failed, so later calls give 0 too.
    return file_ ? number : 0;
  }

 private:
  std::ifstream file_;
};

std::optional<Size> SizeOf(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Size> PngSize(ByteFile& file) {
  constexpr std::uint32_t kEndChunk = 0x49454E44;  // "IEND"
  // The end chunk's name is followed by a checksum of 4 bytes, hence 8 from the end.
  if (file.at(-8, 4) != kEndChunk) return {};
  return SizeOf(file.at(16, 4), file.at(20, 4));
}

std::optional<Size> JpegSize(ByteFile& file) {
  constexpr std::uint32_t kEndOfImage = 0xFFD9;
  constexpr std::uint32_t kBaselineFrame = 0xFFC0;
  constexpr std::uint32_t kProgressiveFrame = 0xFFC2;
  if (file.at(-2, 2) != kEndOfImage) return {};
  // A segment is a marker of 2 bytes and a length that counts itself but not the marker: from 2, a
  // length of 16 leads to 20. Beyond the end at() gives 0, which is no marker and ends the loop.
  for (std::streamoff segment = 2;; segment += 2 + file.at(segment + 2, 2)) {
    const std::uint32_t marker = file.at(segment, 2);
    if (marker < 0xFF00) return {};
    if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
      return SizeOf(file.at(segment + 7, 2), file.at(segment + 5, 2));
    }
  }
}

}  // namespace

std::optional<Size> ReadPictureSize(const std::string& path) {
  constexpr std::uint32_t kPngStart = 0x8950;
  constexpr std::uint32_t kJpegStart = 0xFFD8;
  ByteFile file(path);
  switch (file.at(0, 2)) {
    case kPngStart: return PngSize(file);
    case kJpegStart: return JpegSize(file);
    default: return {};
  }
}

}  // namespace engine
