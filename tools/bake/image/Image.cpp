/*
 * Keeps a picture as a plain pixel array and lends it to cairo as a surface when something is to
 * be drawn. Copying, cropping, halving and measuring work on the array directly. WritePicture
 * sends the dense image and its half through WriteImage, where the name picks the encoder and the
 * job takes the bytes.
 */
#include "tools/bake/image/Image.h"

#include <algorithm>

namespace bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface SurfaceOver(const uint32_t* pixels, int width, int height) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels));
  // Cairo borrows this memory and neither copies nor frees it, so the pixels must stay in place
  // while the surface lives.
  return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
          cairo_surface_destroy};
}

// Two channels at a time, each with room to carry.
uint32_t Average(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  constexpr uint32_t kAlternate = 0x00ff00ff;
  // Adds 2 to each sum before the division by 4, which rounds to nearest: 1+1+0+0 gives 1, while
  // 1+0+0+0 gives 0.
  constexpr uint32_t kHalf = 0x00020002;
  const auto mean = [&](int shift) {
    const uint32_t sum = (a >> shift & kAlternate) + (b >> shift & kAlternate) +
                         (c >> shift & kAlternate) + (d >> shift & kAlternate);
    return ((sum + kHalf) >> 2 & kAlternate) << shift;
  };
  return mean(0) | mean(8);
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

Canvas Image::canvas() {
  // The context holds its own reference to the surface, so the temporary may go at the end of this
  // line.
  return {cairo_create(SurfaceOver(pixels_.data(), width_, height_).get()), cairo_destroy};
}

void Image::paintOn(cairo_t* canvas, double x, double y, double opacity) const {
  if (empty()) return;
  cairo_save(canvas);
  cairo_set_source_surface(canvas, SurfaceOver(pixels_.data(), width_, height_).get(), x, y);
  cairo_paint_with_alpha(canvas, opacity);
  cairo_restore(canvas);
}

void Image::paste(const Image& other, int x, int y) {
  // Clips to both images: 10 columns pasted at x = -3 into a width of 8 fill columns 0 to 6, from
  // source column 3 on.
  const int left = std::max(x, 0);
  const int right = std::min(x + other.width_, width_);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + other.height_, height_); ++row) {
    std::copy_n(&other.at(left - x, row - y), right - left, &at(left, row));
  }
}

Image Image::cropped(int x, int y, int width, int height) const {
  // Whatever part of the piece lies outside this image stays clear.
  Image piece(width, height);
  piece.paste(*this, -x, -y);
  return piece;
}

Image Image::halved() const {
  Image half(width_ / 2, height_ / 2);
  for (int y = 0; y < half.height_; ++y) {
    for (int x = 0; x < half.width_; ++x) {
      half.at(x, y) = Average(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                              at(2 * x + 1, 2 * y + 1));
    }
  }
  return half;
}

Box Image::inkBox() const {
  // right and bottom end up one past the last ink, so a lone pixel at (3, 4) gives the box 3, 4,
  // 1, 1; right stays 0 only if there is no ink.
  int left = width_, top = height_, right = 0, bottom = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (at(x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  return {1.0 * left, 1.0 * top, 1.0 * (right - left), 1.0 * (bottom - top)};
}

std::string DenseName(const std::string& name) {
  // Without a dot rfind gives npos, and the minimum then puts the suffix at the end.
  return std::string(name).insert(std::min(name.rfind('.'), name.size()), "@2x");
}

void WriteImage(Job& job, const std::string& name, const Image& image, uint64_t recipe) {
  if (job.failed()) return;
  const std::string bytes = name.ends_with(".jpg") ? EncodeJpeg(image) : EncodePng(image);
  if (bytes.empty()) {
    job.fail({}, "cannot encode " + name);
  } else {
    job.write(name, bytes, recipe);
  }
}

void WritePicture(Job& job, const std::string& name, const Image& dense, uint64_t recipe) {
  WriteImage(job, DenseName(name), dense, recipe);
  WriteImage(job, name, dense.halved(), recipe);
}

}  // namespace bake
