// A line of a picture list, and the pictures that it stands for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/drawing/Composer.h"
#include "tools/bake/text/Lines.h"

namespace bake {

// What the lines above have set.
struct Preamble {
  std::string folder;
  Parameters parameters;
  std::vector<const SvgFile*> drawings;  // where bare ids are looked for, the latest first
};

// One picture, as plain SVG documents of one cell each.
struct Picture {
  Place place;
  std::string name;
  int width = 0, height = 0;  // of a cell
  int columns = 1;
  std::vector<std::string> cells;
  std::vector<std::string> characters;  // of the cells, if chars= gave them
  bool soft = false;                    // does without an @2x
  std::vector<double> anchor;

  // Changes whenever the pixels would.
  uint64_t recipe() const;
  Image render(Job& job, int density) const;
};

// `NAME WxH [options] LAYER [+ LAYER]...`, with every member of a series and pressed state. If
// `subject` is given, it is the first layer.
std::vector<Picture> ComposePictures(Library& library, const Line& line, const Preamble& preamble,
                                     const Part& subject = {});

// Writes a .png or .jpg with its @2x, or a .fnt with its page.
void BakePicture(Job& job, const Picture& picture);

}  // namespace bake
