// Packs many small pictures into one, with the frame list that finds them again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/image/Image.h"

namespace bake {

struct Anchor {
  double x = 0, y = 0;  // fractions of the frame, from its bottom left
};

struct Frame {
  std::string name;
  Image image;  // at kDensity
  std::optional<Anchor> anchor;
};

struct PackedSheet {
  Image image;             // at kDensity
  std::vector<Box> boxes;  // where each frame went, in the game's units
};

PackedSheet PackSheet(const std::vector<Frame>& frames);

// Writes the frame list and, beside it, the picture `pictureName` with its @2x.
void WriteSheet(Job& job, const std::string& listName, const std::string& pictureName,
                const std::vector<Frame>& frames);

}  // namespace bake
