// Plain SVG text to pixels.
#pragma once

#include <optional>
#include <string>

#include "tools/bake/image/Image.h"

namespace bake {

// Draws the document over `target`, in pixels. What it cannot draw fails the job at `place`.
void Rasterize(Job& job, const Place& place, const std::string& document, Image& image,
               const Box& target);

// A box around all that a document with a viewBox of "0 0 1 1" draws; it may be generous.
Box Measure(Job& job, const Place& place, const std::string& document);

}  // namespace bake
