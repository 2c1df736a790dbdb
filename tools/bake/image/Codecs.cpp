// PNG and JPEG files.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <png.h>

#include <algorithm>
#include <array>

#include "tools/bake/image/Image.h"

namespace bake {
namespace {

constexpr int kPngCompression = 2;  // flat colours pack well enough, and higher levels are slow
// Text, because gdk-pixbuf takes its options for saving as strings.
constexpr const char* kJpegQuality = "92";

using Pixel = std::array<uint8_t, 4>;  // straight RGBA
using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// Undoes the multiplication by alpha, rounding to the nearest: 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 must be left out, as it would divide by zero, and 255 changes nothing.
// The limit of 255 catches a colour that is larger than its alpha.
Pixel Straighten(uint32_t argb) {
  const uint32_t alpha = argb >> 24;
  const auto channel = [&](int shift) {
    const uint32_t value = argb >> shift & 0xff;
    if (alpha == 0 || alpha == 255) return static_cast<uint8_t>(value);
    return static_cast<uint8_t>(std::min((value * 255 + alpha / 2) / alpha, 255u));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// A clear pixel takes the colour of its most solid neighbour, or filtering would darken the edge.
Pixel ClearPixel(const Image& image, int x, int y) {
  // Alpha is the top byte, so the largest number is the most solid pixel. At the border the pixel
  // stands in for the missing neighbour and, being 0, never wins against colour.
  const uint32_t neighbour =
      std::max({image.at(std::max(x - 1, 0), y), image.at(std::min(x + 1, image.width() - 1), y),
                image.at(x, std::max(y - 1, 0)), image.at(x, std::min(y + 1, image.height() - 1))});
  Pixel pixel = Straighten(neighbour);
  pixel[3] = 0;
  return pixel;
}

// Called by libpng for each piece of output; the pointer is the string that EncodePng hands over.
void AppendBytes(png_structp png, png_bytep data, size_t size) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), size);
}

}  // namespace

std::string EncodePng(const Image& image) {
  std::string bytes;
  if (image.empty()) return bytes;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // The last function would flush a file; a string has nothing to flush.
  png_set_write_fn(png, &bytes, AppendBytes, [](png_structp) {});
  png_set_compression_level(png, kPngCompression);
  png_set_filter(png, 0, PNG_FILTER_UP);
  png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<Pixel> row(image.width());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // Colours are stored multiplied by alpha, so a clear pixel is 0 as a whole.
      row[x] = image.at(x, y) == 0 ? ClearPixel(image, x, y) : Straighten(image.at(x, y));
    }
    // Pixels are four bytes without gaps, so the row can pass as plain bytes.
    png_write_row(png, row.front().data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// Whatever is not solid comes out as if it lay on black.
std::string EncodeJpeg(const Image& image) {
  if (image.empty()) return {};
  const Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, false, 8, image.width(), image.height()),
                      g_object_unref);
  for (int y = 0; y < image.height(); ++y) {
    // Found anew for each row, since a row may be padded beyond three bytes a pixel.
    guchar* out = gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int x = 0; x < image.width(); ++x) {
      // Drops alpha and keeps the multiplied colour, which is just what black behind it would
      // give.
      for (const int shift : {16, 8, 0}) *out++ = image.at(x, y) >> shift & 0xff;
    }
  }
  gchar* data = nullptr;
  gsize size = 0;
  if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &data, &size, "jpeg", nullptr, "quality",
                                 kJpegQuality, nullptr)) {
    // An empty string stands for failure here, as it does for an empty image.
    return {};
  }
  const std::string bytes(data, size);
  // The buffer belongs to the caller and is freed once its bytes are copied.
  g_free(data);
  return bytes;
}

// The inverse of Straighten: colours are multiplied by alpha on the way in. A file that cannot be
// read gives an empty image, which callers have to check for.
Image LoadImage(const std::filesystem::path& path) {
  const Pixbuf pixbuf(gdk_pixbuf_new_from_file(path.c_str(), nullptr), g_object_unref);
  if (!pixbuf) return {};
  Image image(gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get()));
  const int channels = gdk_pixbuf_get_n_channels(pixbuf.get());
  for (int y = 0; y < image.height(); ++y) {
    const guchar* in =
        gdk_pixbuf_read_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int x = 0; x < image.width(); ++x, in += channels) {
      const uint32_t alpha = channels == 4 ? in[3] : 255;
      // Rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Without an
      // alpha channel, 255 leaves the colour unchanged.
      const auto scaled = [&](int channel) { return (in[channel] * alpha + 127) / 255; };
      image.at(x, y) = alpha << 24 | scaled(0) << 16 | scaled(1) << 8 | scaled(2);
    }
  }
  return image;
}

}  // namespace bake
