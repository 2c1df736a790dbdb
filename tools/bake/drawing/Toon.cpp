#include "tools/bake/drawing/Toon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr double kLightX = 0.6, kLightY = 0.8;  // the way that light travels
constexpr double kHighlightShare = 0.42;        // of the shadow's depth
constexpr double kThinnestHighlight = 0.7;

// A transform that moves the shape with the light.
std::string Shift(const ToonShape& shape, double distance) {
  double x = kLightX, y = kLightY;
  cairo_matrix_t fromPicture = shape.toPicture;
  if (cairo_matrix_invert(&fromPicture) == CAIRO_STATUS_SUCCESS) {
    cairo_matrix_transform_distance(&fromPicture, &x, &y);
  }
  const double scale = distance / std::hypot(x, y);
  return fmt::format(R"~(transform="translate({:.3f} {:.3f})")~", x * scale, y * scale);
}

}  // namespace

// The shape is filled with its shadow. Clipped to itself, a copy moved towards the light is what
// is lit, and within that a copy moved away from the light covers all but the highlight.
std::string CelShade(const ToonShape& shape, const std::string& id) {
  const auto filled = [&](const Color& color, const std::string& transform = "") {
    return fmt::format(R"({} fill="{}" stroke="none" {}/>)", shape.geometry, FromColor(color),
                       transform);
  };
  const double hidden = shape.outline == "none" ? 0 : shape.outlineWidth / 2;
  std::string markup = filled(shape.depth > 0 ? shape.shadow : shape.fill);
  if (shape.depth > 0) {
    const std::string lit = Shift(shape, -(shape.depth + hidden));
    const double highlight = std::max(shape.depth * kHighlightShare, kThinnestHighlight);
    markup += fmt::format(
        R"~(<clipPath id="{0}a">{1}/></clipPath><clipPath id="{0}b">{1} {2}/></clipPath>)~"
        R"~(<g clip-path="url(#{0}a)">{3}<g clip-path="url(#{0}b)">{4}</g></g>)~",
        id, shape.geometry, lit, filled(shape.highlight, lit),
        filled(shape.fill, Shift(shape, highlight + hidden)));
  }
  if (hidden > 0) {
    markup += fmt::format(R"({} fill="none" stroke="{}" stroke-width="{}"/>)", shape.geometry,
                          shape.outline, shape.outlineWidth);
  }
  return markup;
}

}  // namespace bake
