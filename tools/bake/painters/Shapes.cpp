// The shapes that several painters share.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/bake/painters/Brush.h"

namespace bake::paint {
namespace {

// Turns points and radii into closed outlines written as SVG path text, which callers join by
// appending. Polygon and Circle write the text and apply kShapeScale; the other shapes are built
// from these two and stay in the painters' units. Both wind in the same direction, since
// overlapping parts of opposite direction would cut holes in each other under the nonzero fill
// rule. Angles are in turns, and y grows downwards, so a growing angle goes clockwise.
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kSmallest = 0.004;  // radii below this would only leave a speck of outline

}  // namespace

double Sin(double turns) { return std::sin(turns * kTurn); }
Vec Toward(double turns) { return {std::cos(turns * kTurn), Sin(turns)}; }
double Fraction(double value) { return value - std::floor(value); }
// Also falls when `from` is the larger: Ramp(0.85, 1.1, 0.6) is 0.5. The two must differ.
double Ramp(double value, double from, double to) {
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}
// Fast at first, then easing: 0.875 at one half. Input past 1 stays at 1, so callers can pass t *
// 3 to finish early.
double Burst(double t) { return 1 - std::pow(1 - std::clamp(t, 0.0, 1.0), 3); }

Shape Polygon(std::span<const Vec> corners) {
  const size_t count = corners.size();
  double area = 0;
  for (size_t i = 0; i < count; ++i) {
    const Vec a = corners[i], b = corners[(i + 1) % count];
    // Sums to twice the signed area; its sign tells which way the corners run, and a negative one
    // makes the loop below read them backwards.
    area += a.x * b.y - a.y * b.x;
  }
  Shape shape;
  for (size_t i = 0; i < count; ++i) {
    const Vec point = corners[area >= 0 ? i : count - 1 - i] * kShapeScale;
    shape += fmt::format("{}{:.2f} {:.2f}", i == 0 ? 'M' : 'L', point.x, point.y);
  }
  return count == 0 ? shape : shape + 'Z';
}

Shape Circle(Vec centre, double radius) {
  if (radius < kSmallest) return {};
  const Vec left = (centre - Vec{radius, 0}) * kShapeScale;
  // Two half circles, out from the leftmost point and back. Radius and diameter are rounded as a
  // pair so that one stays exactly twice the other: 10.3 becomes 10.25 and 20.5.
  return fmt::format("M{0:.2f} {1:.2f}a{2} {2} 0 0 1 {3} 0a{2} {2} 0 0 1 -{3} 0Z", left.x, left.y,
                     std::round(radius * kShapeScale * 8) / 8,
                     std::round(radius * kShapeScale * 8) / 4);
}

Shape Drop(Vec head, Vec tail, double radius) {
  const Vec along = tail - head;
  const double length = std::hypot(along.x, along.y);
  // With the tail inside the circle there are no tangents, and acos would get a value above 1.
  if (length <= radius || radius < kSmallest) return Circle(head, radius);
  const double heading = std::atan2(along.y, along.x) / kTurn;
  // The angle from the axis to the points where the tangents touch: a sixth of a turn for radius 1
  // and length 2.
  const double spread = std::acos(radius / length) / kTurn;
  const Vec corners[] = {tail, head + Toward(heading + spread) * radius,
                         head + Toward(heading - spread) * radius};
  return Circle(head, radius) + Polygon(corners);
}

Shape Glint(Vec centre, double radius) {
  constexpr int kSteps = 32;
  if (radius < kSmallest) return {};
  std::vector<Vec> corners;
  for (int i = 0; i < kSteps; ++i) {
    const Vec round = Toward(1.0 * i / kSteps);
    // Leaves the four tips at full radius and pulls the diagonals in to about 0.35 of it.
    const Vec pinch{std::pow(std::abs(round.x), 3), std::pow(std::abs(round.y), 3)};
    corners.push_back(centre + round * pinch * radius);
  }
  return Polygon(corners);
}

Shape Ribbon(std::span<const Vec> spine, std::span<const double> halfWidths) {
  const size_t count = spine.size();
  std::vector<Vec> corners(2 * count);
  for (size_t i = 0; i < count; ++i) {
    // Takes the direction from the previous point to the next, so the width turns smoothly at a
    // kink; the end points stand in for their missing neighbours.
    const Vec along = spine[std::min(i + 1, count - 1)] - spine[i == 0 ? 0 : i - 1];
    const double length = std::max(std::hypot(along.x, along.y), 1e-9);
    const Vec side = Vec{-along.y, along.x} * (halfWidths[i] / length);
    corners[i] = spine[i] + side;
    corners[2 * count - 1 - i] = spine[i] - side;
  }
  return Polygon(corners);
}

Shape Puff::shape() const {
  constexpr double kLobes[] = {0.62, 0.46, 0.56, 0.42, 0.52};
  Shape shape = Circle(centre, radius * 0.7);
  double angle = turn;
  for (const double lobe : kLobes) {
    // The larger the lobe, the nearer its centre, so all lobes reach 1.04 radii.
    shape += Circle(centre + Toward(angle) * (radius * (1.04 - lobe)), radius * lobe);
    angle += 1.0 / std::size(kLobes);
  }
  return shape;
}

void PaintCloud(Brush& brush, std::span<const Puff> puffs, const Color& color) {
  Shape whole;
  for (const Puff& puff : puffs) whole += puff.shape();
  // One outline under the whole cloud, so no lines show between puffs. Later puffs cover earlier
  // ones, which makes the list order the depth order.
  brush.outline(whole, Mix(Shade(color, 2), *ToColor("ink"), 0.4));
  for (const auto& [centre, radius, turn] : puffs) {
    const auto lit = [&](double shift, double size) {
      return Puff{centre + Vec{-0.6, -0.8} * (radius * shift), radius * size, turn}.shape();
    };
    brush.fill(lit(0, 1), Shade(color, 0.75));
    brush.fill(lit(0.14, 0.86), Light(color, 0.6));
    brush.fill(lit(0.06, 0.8), color);
  }
}

Shape Spikes(const Brush& brush, Vec centre, Vec radii, int points) {
  // Numbers apart from those in Streaks, since PaintSpark and PaintBlast use both on one brush
  // with the same items.
  constexpr int kLength = 50, kLean = 51;
  if (std::min(radii.x, radii.y) < kSmallest) return {};
  std::vector<Vec> corners;
  for (int i = 0; i < points; ++i) {
    const double angle = (i + brush.random(i, kLean, -0.2, 0.2)) / points + 0.04;
    const double length = brush.random(i, kLength, 0.85, 1) * (i % 2 == 0 ? 1 : 0.7);
    corners.push_back(centre + Toward(angle) * radii * length);
    corners.push_back(centre + Toward((i + 0.5) / points + 0.04) * radii * 0.38);
  }
  return Polygon(corners);
}

Shape Streaks(const Brush& brush, int count, double t, double thickness) {
  constexpr int kAngle = 60, kRange = 61, kSize = 62;
  Shape streaks;
  for (int i = 0; i < count; ++i) {
    const Vec way = Toward((i + brush.random(i, kAngle)) / count) * brush.reach() *
                    brush.random(i, kRange, 0.72, 0.97);
    const double radius = thickness * brush.random(i, kSize, 0.6, 1) * (1 - t * t);
    // The tail lags behind the head: at t = 0.5 they are at 0.46 and 0.875 of the way. The streak
    // has no length at t = 0 and no thickness at t = 1.
    streaks += Drop(way * Burst(t), way * (Burst(t) - 0.55 * (1 - t * t) * Burst(t * 2)), radius);
  }
  return streaks;
}

}  // namespace bake::paint
