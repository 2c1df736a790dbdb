/*
 * Writes SVG elements to an easel for painters that think in a space centred on the box. The
 * constructor reads the shared settings and opens a group that maps this space to the box. aim()
 * and fade() nest further groups inside it, and the destructor closes them all, so a brush must be
 * gone before its easel takes anything meant to lie outside. What is painted first lies
 * underneath.
 */
#include "tools/bake/painters/Brush.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/text/Functions.h"

namespace bake::paint {
namespace {

// Time is squeezed between these two: a `t` of 0.5 becomes 0.485.
constexpr double kFirstMoment = 0.05, kLastMoment = 0.92;
constexpr double kStillMoment = 0.35;  // for a picture that is no frame of anything
constexpr int kMostItems = 200;
constexpr std::string_view kDirections[] = {"right", "down", "left", "up"};

Color Saturated(const Color& color, double power) {
  return {std::pow(color.r, power), std::pow(color.g, power), std::pow(color.b, power)};
}

}  // namespace

// Raising a colour's channels to a power moves it the way fire does: orange to red, or to yellow.
Heat HeatOf(const Color& color) {
  const Color outer = Mix(Saturated(color, 2), {}, 0.06);
  // The added 0.1 lifts even a channel that is 0, and the cap keeps bright ones in range: 0.5
  // becomes 0.825, and 0.7 becomes 1.
  const auto brighten = [](double channel) { return std::min(channel * 1.45 + 0.1, 1.0); };
  const Color inner{brighten(color.r), brighten(color.g), brighten(color.b)};
  return {Mix(outer, *ToColor("ink"), 0.55), outer, color, inner, Mix(inner, {1, 1, 1}, 0.8)};
}

Brush::Brush(Easel& easel, std::string_view defaultColor)
    : easel_(easel),
      color_(easel.color("color", *ToColor(defaultColor))),
      phase_(easel.inherited("phase", 0)),
      seed_(easel.number("seed", 0)) {
  // A lone picture without a `t` of its own takes the still moment, even if it could inherit a
  // `t`.
  const bool still = easel.text("t").empty() && easel.inherited("count", 0) == 1;
  const double t = still ? kStillMoment : easel.inherited("t", kStillMoment);
  time_ = std::lerp(kFirstMoment, kLastMoment, std::clamp(t, 0.0, 1.0));
  if (easel.width() <= 0 || easel.height() <= 0) easel.fail("a painter needs a size");
  // Bad sizes are reported above but painting goes on, so each side counts as at least 1 to keep
  // the divisions below from meeting 0.
  const Vec half{std::max(easel.width(), 1.0) / 2, std::max(easel.height(), 1.0) / 2};
  const double unit = std::min(half.x, half.y);
  // The width is worked out in pixels and kept in brush units. A box of 96 by 48 has a unit of 24
  // and a default outline of 1 pixel, or about 0.042, which leaves a reach of about 1.958 by
  // 0.958.
  outline_ = easel.number("outline", std::clamp(unit / 24, 0.8, 2.0)) / unit;
  reach_ = {half.x / unit - outline_, half.y / unit - outline_};
  easel.add(fmt::format(R"~(<g stroke="none" transform="translate({} {}) scale({})">)~", half.x,
                        half.y, unit / kShapeScale));
}

Brush::~Brush() {
  for (int i = 0; i < groups_; ++i) easel_.add("</g>");
}

// `natural` must be one of the four names. From "up" to "right" is -3 quarters, and turning by
// -270 degrees is the same as 90 clockwise. An odd number of quarters lays the brush's x along the
// box's y, so reach() has to be read after this call.
void Brush::aim(std::string_view natural) {
  const auto* wanted = std::ranges::find(kDirections, easel_.text("dir", natural));
  if (wanted == std::end(kDirections)) return easel_.fail("dir is right, down, left or up");
  const auto quarters = wanted - std::ranges::find(kDirections, natural);
  if (quarters % 2 != 0) std::swap(reach_.x, reach_.y);
  easel_.add(fmt::format(R"~(<g transform="rotate({})">)~", quarters * 90));
  ++groups_;
}

// The group stays open until the brush is destroyed, so a second fade multiplies with the first.
void Brush::fade(double opacity) {
  easel_.add(fmt::format(R"(<g opacity="{:.3f}">)", opacity));
  ++groups_;
}

int Brush::amount(int fallback) {
  return static_cast<int>(std::clamp<double>(number("amount", fallback), 0, kMostItems));
}

// Time plays no part, so an item keeps its values through all frames.
double Brush::random(int item, int aspect, double low, double high) const {
  return std::lerp(low, high, Noise(seed_, item, aspect));
}

void Brush::fill(const Shape& shape, const Color& color, double opacity) {
  if (shape.empty() || opacity <= 0) return;
  easel_.add(fmt::format(R"(<path d="{}" fill="{}" fill-opacity="{:.3f}"/>)", shape,
                         FromColor(color), opacity));
}

void Brush::outline(const Shape& shape, const Color& color) {
  if (shape.empty() || outline_ <= 0) return;
  // A stroke straddles its path, so it is drawn twice as wide; the fill painted next covers the
  // inner half.
  easel_.add(fmt::format(R"(<path d="{}" fill="none" stroke="{}" stroke-width="{:.2f}"/>)", shape,
                         FromColor(color), 2 * outline_ * kShapeScale));
}

void Brush::halo(Vec centre, Vec radii, const Color& color, double opacity) {
  if (opacity <= 0) return;
  // Shapes come with kShapeScale already applied, but these bare numbers do not.
  centre = centre * kShapeScale;
  radii = radii * kShapeScale;
  easel_.add(fmt::format(
      R"~(<radialGradient id="{0}"><stop stop-color="{1}"/>)~"
      R"~(<stop offset=".4" stop-color="{1}" stop-opacity=".7"/>)~"
      R"~(<stop offset=".72" stop-color="{1}" stop-opacity=".22"/>)~"
      R"~(<stop offset="1" stop-color="{1}" stop-opacity="0"/></radialGradient>)~"
      R"~(<ellipse cx="{2}" cy="{3}" rx="{4}" ry="{5}" fill="url(#{0})" fill-opacity="{6}"/>)~",
      easel_.newId(), FromColor(color), centre.x, centre.y, radii.x, radii.y, opacity));
}

}  // namespace bake::paint
