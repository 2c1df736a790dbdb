// Colours, the game's palette, and the tones that cel shading derives from a colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bake {

struct Color {
  double r = 0, g = 0, b = 0;  // 0..1
};

// "#rgb", "#rrggbb" or a name from the palette.
std::optional<Color> ToColor(std::string_view text);
std::string FromColor(const Color& color);
std::optional<std::string_view> PaletteColor(std::string_view name);

Color Mix(const Color& from, const Color& to, double share);
// Darker and cooler; an `amount` of 1 is the shadow of cel shading.
Color Shade(const Color& color, double amount = 1);
// Lighter and warmer; an `amount` of 1 is its highlight.
Color Light(const Color& color, double amount = 1);

}  // namespace bake
