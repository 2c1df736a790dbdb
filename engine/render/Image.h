// The pixels of a drawn frame.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // y up, like everything else.
  Color at(int x, int y) const { return pixels_[(height_ - 1 - y) * width_ + x]; }
  // Row by row from the top.
  Color* data() { return pixels_.data(); }

  bool savePng(const std::string& path) const;

  bool operator==(const Image&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace engine
