// Cel shading: a base tone, one shadow, one highlight and an ink outline, lit from the top left.
#pragma once

#include <string>

#include "tools/bake/drawing/Markup.h"
#include "tools/bake/text/Color.h"

namespace bake {

struct ToonShape {
  std::string geometry;  // an element that is left open, such as `<circle r="4"`
  Color fill;
  Color shadow;
  Color highlight;
  double depth = 0;  // of the shadow
  std::string outline;
  double outlineWidth = 0;
  cairo_matrix_t toPicture;  // so that the light stays where it is when the shape is turned
};

// `id` is the beginning of the ids that the markup needs.
std::string CelShade(const ToonShape& shape, const std::string& id);

}  // namespace bake
