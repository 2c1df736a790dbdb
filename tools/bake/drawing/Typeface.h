// The outlines of a line of text.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct Point {
  double x = 0, y = 0;
};

// At a font size of 1, starting at the origin on the baseline; y runs down.
struct TextOutline {
  struct Segment {
    char command;  // M, L, C or Z
    std::vector<Point> points;
  };

  std::vector<Segment> segments;
  double left = 0, right = 0, top = 0;  // of the ink
};

// `font` is a family and a weight, such as "League Spartan Bold". Any thread may ask.
const TextOutline& Outline(const std::string& text, const std::string& font, double spacing);

}  // namespace bake
