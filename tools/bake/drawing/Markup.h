// Small helpers for writing SVG text.
#pragma once

#include <cairo.h>

#include <string>
#include <string_view>

#include "tools/bake/drawing/Drawings.h"

namespace bake {

using Attributes = Parameters;

std::string Escape(std::string_view text);
// ` key="value"` for each of them.
std::string Format(const Attributes& attributes);
// Removes an attribute, and answers its value.
std::optional<std::string> Take(Attributes& attributes, std::string_view key);

// The turning and scaling in a `transform` attribute, applied to `matrix`.
void ApplyTransform(std::string_view transform, cairo_matrix_t& matrix);

}  // namespace bake
