// A picture's size, read without decoding its pixels.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {

// Empty when the file is no whole PNG or JPEG of a size that can be drawn.
std::optional<Size> ReadPictureSize(const std::string& path);

}  // namespace engine
