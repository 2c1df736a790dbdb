/*
 * Writes attribute lists as SVG text, takes single attributes out of such lists, and folds a
 * transform attribute into a Cairo matrix. Format passes each value through Escape, so a value can
 * hold quotes or ampersands without ending its attribute early; keys are written as they are.
 */
#include "tools/bake/drawing/Markup.h"

#include <numbers>

#include "tools/bake/text/Lines.h"

namespace bake {

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string Format(const Attributes& attributes) {
  std::string text;
  for (const auto& [key, value] : attributes) text += ' ' + key + "=\"" + Escape(value) + '"';
  return text;
}

std::optional<std::string> Take(Attributes& attributes, std::string_view key) {
  const auto found = attributes.find(key);
  if (found == attributes.end()) return std::nullopt;
  return std::move(attributes.extract(found).mapped());
}

void ApplyTransform(std::string_view transform, cairo_matrix_t& matrix) {
  // Steps apply from left to right as in SVG, the last one nearest to the shape: the Cairo calls
  // here all put the new step before what `matrix` already does.
  for (const std::string& step : Split(transform, ')')) {
    const size_t open = step.find('(');
    if (open == std::string::npos) continue;
    const std::string_view name = std::string_view(step).substr(0, open);
    const std::vector<double> n = ToNumbers(step.substr(open + 1));
    if (n.empty()) continue;
    // ends_with, as separators may still stand before the name. Only the angle counts; a centre
    // given after it would merely shift the shape.
    if (name.ends_with("rotate")) cairo_matrix_rotate(&matrix, n[0] * std::numbers::pi / 180);
    // A single number serves both axes: scale(2) has the same front and back.
    if (name.ends_with("scale")) cairo_matrix_scale(&matrix, n.front(), n.back());
    if (name.ends_with("matrix") && n.size() == 6) {
      const cairo_matrix_t given{n[0], n[1], n[2], n[3], 0, 0};
      cairo_matrix_multiply(&matrix, &given, &matrix);
    }
  }
}

}  // namespace bake
