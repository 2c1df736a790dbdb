// A picture in memory, and the files that it is written to.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tools/bake/pipeline/Job.h"

namespace bake {

// Pictures are drawn this many times larger than the game measures them.
constexpr int kDensity = 2;

// y runs down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;
};

using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Premultiplied ARGB, rows from the top, clear to begin with.
class Image {
 public:
  Image() = default;
  Image(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }
  uint32_t& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const uint32_t& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Draws into the image, which must outlive it.
  Canvas canvas();
  // Blends the image onto a canvas, its top left at (x, y).
  void paintOn(cairo_t* canvas, double x, double y, double opacity = 1) const;
  // Replaces pixels with those of `other`, its top left at (x, y).
  void paste(const Image& other, int x, int y);
  Image cropped(int x, int y, int width, int height) const;
  Image halved() const;
  // The smallest box around all that is not clear.
  Box inkBox() const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

std::string EncodePng(const Image& image);
std::string EncodeJpeg(const Image& image);
// A PNG or JPEG file; empty if it cannot be read.
Image LoadImage(const std::filesystem::path& path);

// "a/b.png" -> "a/b@2x.png"
std::string DenseName(const std::string& name);
// Writes one file, PNG or JPEG as the name says.
void WriteImage(Job& job, const std::string& name, const Image& image, uint64_t recipe = 0);
// Writes an image drawn at kDensity as the @2x of `name`, and halved as `name`.
void WritePicture(Job& job, const std::string& name, const Image& dense, uint64_t recipe = 0);

}  // namespace bake
