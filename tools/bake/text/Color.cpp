/*
 * Converts colours between text and channels of 0..1, and derives blends, shadows and highlights
 * from them. Palette names are first turned into their hex text, so one parser serves both
 * spellings. Shade and Light treat each channel by itself, but with strengths taken from the whole
 * colour. Clamping is left to FromColor.
 */
#include "tools/bake/text/Color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {
namespace {

constexpr std::pair<std::string_view, std::string_view> kPalette[] = {
    {"ink", "#231a24"},        {"steel", "#3d4659"},      {"steelDark", "#2b3140"},
    {"steelLight", "#5a667e"}, {"silver", "#c3ccd9"},     {"hazard", "#ffc428"},
    {"hazardDark", "#e08a12"}, {"cream", "#fff1cf"},      {"danger", "#e5432e"},
    {"goo", "#8fd42a"},        {"sky", "#46c4e8"},        {"olive", "#5d6b34"},
    {"oliveDark", "#39421f"},  {"oliveLight", "#87964d"}, {"brass", "#d9a845"},
    {"sand", "#ead9a6"},       {"wood", "#a5683a"},       {"gold", "#ffc428"},
    {"yellow", "#ffc428"},     {"orange", "#ff8a1f"},     {"red", "#e5432e"},
    {"green", "#6cc22b"},      {"blue", "#2f9fe0"},       {"purple", "#9a55d8"},
    {"gray", "#8a92a3"},       {"white", "#ffffff"},      {"black", "#000000"},
};

// What is left of each channel in shadow, and what each gains of its headroom in light.
constexpr Color kShadowFilter{0.74, 0.66, 0.76};
constexpr Color kLightGain{0.46, 0.44, 0.34};

double Brightness(const Color& color) { return 0.3 * color.r + 0.59 * color.g + 0.11 * color.b; }

}  // namespace

std::optional<std::string_view> PaletteColor(std::string_view name) {
  for (const auto& [known, color] : kPalette) {
    if (known == name) return color;
  }
  return std::nullopt;
}

std::optional<Color> ToColor(std::string_view text) {
  // An unknown name becomes an empty text, which the length check then refuses.
  if (!text.starts_with('#')) text = PaletteColor(text).value_or("");
  if (text.size() != 4 && text.size() != 7) return std::nullopt;
  unsigned value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  const unsigned bits = text.size() == 4 ? 4 : 8;
  const unsigned full = (1u << bits) - 1;
  const auto channel = [&](unsigned index) {
    // A channel is divided by its own maximum, so "#f80" gives 15/15, 8/15 and 0, the same as
    // "#ff8800".
    return (value >> (index * bits) & full) / 1.0 / full;
  };
  return Color{channel(2), channel(1), channel(0)};
}

std::string FromColor(const Color& color) {
  // Without the clamp, a channel above 1 would print more than two digits.
  const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
  return fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

Color Mix(const Color& from, const Color& to, double share) {
  return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
          std::lerp(from.b, to.b, share)};
}

// A colour's strongest channel loses least, so that shadows stay saturated and yellow turns orange.
Color Shade(const Color& color, double amount) {
  // The floor of 0.01 keeps black from dividing by zero here and in `shade`.
  const double strongest = std::max({color.r, color.g, color.b, 0.01});
  const double saturation = 1 - std::min({color.r, color.g, color.b}) / strongest;
  const double warmth = std::max(color.r - color.b, 0.0);
  const auto shade = [&](double channel, double filter) {
    // Pure red has a saturation and a warmth of 1, so it keeps 0.74 + 0.1 + 0.04 = 0.88 of its
    // red. As the amount is an exponent, 0 changes nothing and 2 applies the same loss twice.
    const double kept = filter + 0.04 * saturation * (channel / strongest);
    return channel * std::pow(kept, amount);
  };
  return {shade(color.r, kShadowFilter.r + 0.1 * warmth), shade(color.g, kShadowFilter.g + 0.03),
          shade(color.b, kShadowFilter.b + 0.04)};
}

// Dark colours are brightened more than whitened, or their highlights would look like chalk.
Color Light(const Color& color, double amount) {
  // For an amount of 1, black is whitened by 0.1 and white by 1.2, while the brightening below
  // runs the other way, from 1.5 down to 1.
  const double whitening = amount * (0.1 + 1.1 * Brightness(color));
  const double brightening = std::pow(1.5 - 0.5 * std::max({color.r, color.g, color.b}), amount);
  const auto light = [&](double channel, double gain) {
    // Takes a share of the headroom left above the channel, so for positive amounts the result
    // cannot pass 1.
    return 1 - (1 - std::min(channel * brightening, 1.0)) * std::pow(1 - gain, whitening);
  };
  return {light(color.r, kLightGain.r), light(color.g, kLightGain.g), light(color.b, kLightGain.b)};
}

}  // namespace bake
