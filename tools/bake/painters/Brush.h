// What the effect painters paint with.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/bake/drawing/Element.h"

namespace bake::paint {

struct Vec {
  double x = 0, y = 0;

  friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec operator*(Vec a, double factor) { return {a.x * factor, a.y * factor}; }
  friend Vec operator*(Vec a, Vec b) { return {a.x * b.x, a.y * b.y}; }
};

// Angles are in turns, clockwise from the right; y runs down.
constexpr double kUp = -0.25;
double Sin(double turns);
Vec Toward(double turns);
double Fraction(double value);
// From 0 to 1 as `value` goes from `from` to `to`.
double Ramp(double value, double from, double to);
// Fast at first, and slowing down.
double Burst(double t);

// Shapes are SVG path data, all wound one way, so adding two makes their union.
using Shape = std::string;
constexpr double kShapeScale = 100;  // path units to one of the brush
Shape Polygon(std::span<const Vec> corners);
Shape Circle(Vec centre, double radius);
// Round at its head and pointed at its tail.
Shape Drop(Vec head, Vec tail, double radius);
// A four-pointed glint.
Shape Glint(Vec centre, double radius);
// A stroke of changing width through the points.
Shape Ribbon(std::span<const Vec> spine, std::span<const double> halfWidths);

// The tones of something that shines, from its outline to its core.
struct Heat {
  Color rim, outer, middle, inner, core;
};
Heat HeatOf(const Color& color);

// Paints in a space whose origin is the centre of the box, and whose unit is half its shorter side.
class Brush {
 public:
  Brush(Easel& easel, std::string_view defaultColor);
  Brush(const Brush&) = delete;
  ~Brush();

  // Turns the space so that what is painted towards `natural` goes where `dir` says.
  void aim(std::string_view natural);

  // How far the box reaches from its centre, less room for an outline.
  Vec reach() const { return reach_; }
  // How far along a single run is; never quite 0 or 1, so that no frame is blank.
  double time() const { return time_; }
  // How far round a loop is.
  double phase() const { return phase_; }
  const Color& color() const { return color_; }
  double number(std::string_view name, double fallback) { return easel_.number(name, fallback); }
  int amount(int fallback);
  // From `low` to `high`, fixed by the seed and the two numbers.
  double random(int item, int aspect, double low = 0, double high = 1) const;

  void fill(const Shape& shape, const Color& color, double opacity = 1);
  // Whatever is painted from now on shows only so much, as a whole.
  void fade(double opacity);
  // Goes under a fill of the same shape.
  void outline(const Shape& shape, const Color& color);
  // Soft light that fades towards the edge of an ellipse.
  void halo(Vec centre, Vec radii, const Color& color, double opacity);

 private:
  Easel& easel_;
  Color color_;
  Vec reach_;
  double outline_ = 0;
  double time_ = 0;
  double phase_ = 0;
  double seed_ = 0;
  int groups_ = 1;
};

struct Puff {
  Vec centre;
  double radius;
  double turn = 0;  // of its lobes

  Shape shape() const;
};

// A cloud of shaded puffs with one outline around them all.
void PaintCloud(Brush& brush, std::span<const Puff> puffs, const Color& color);
// A jagged star of impact, as large as `radii`.
Shape Spikes(const Brush& brush, Vec centre, Vec radii, int points);
// Streaks that fly from the centre to the edge of the box as `t` runs.
Shape Streaks(const Brush& brush, int count, double t, double thickness);

}  // namespace bake::paint
