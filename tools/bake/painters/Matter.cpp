// <smoke>, <plume>, <dust>, <splash> and <debris>.
#include <algorithm>
#include <cmath>

#include "tools/bake/painters/Brush.h"

namespace bake::paint {
namespace {

// What a random number is for.
enum Aspect { kAngle, kRange, kSize, kLife, kSpin, kCorner };

// Swells quickly, and has shrunk away at `life`.
double Swell(double t, double life) {
  // Starts at 0.45 of full size and has finished swelling at t = 1/3, while shrinking sets in at
  // 0.25. `life` must be greater than 0.25.
  return (0.45 + 0.55 * Burst(t * 3)) * (1 - std::pow(Ramp(t, 0.25, life), 1.7));
}

void PaintSmoke(Easel& easel) {
  constexpr int kInner = 3;
  Brush brush(easel, "#e4e0e6");
  const double t = brush.time();
  const int count = brush.amount(8);
  std::vector<Puff> puffs;
  // The inner puffs come last, so PaintCloud lays them over the outer ring. They are gone at 0.8,
  // before the ring, and leave the middle open.
  for (int i = 0; i < count + kInner; ++i) {
    const bool outer = i < count;
    const double angle = (i + brush.random(i, kAngle, -0.3, 0.3)) / (outer ? count : kInner);
    const double range = outer ? brush.random(i, kRange, 0.54, 0.68) : 0.18;
    const double life = outer ? brush.random(i, kLife, 1, 1.3) : 0.8;
    puffs.push_back(
        {Toward(angle + 0.04 * t) * brush.reach() * (range * (0.3 + 0.7 * Burst(t)) + 0.12 * t),
         brush.random(i, kSize, 0.27, 0.38) * (outer ? 1 : 1.2) * Swell(t, life), angle});
  }
  // Still 0.2 at t = 1; the outer puffs can live to 1.3 and would not have shrunk away by then.
  brush.fade(Ramp(t, 1.1, 0.6));
  PaintCloud(brush, puffs, brush.color());
}

// Smoke that keeps rising.
void PaintPlume(Easel& easel) {
  Brush brush(easel, "#8b8592");
  brush.aim("up");
  const Vec reach = brush.reach();
  const int count = brush.amount(static_cast<int>(6 * reach.y / reach.x) + 3);
  std::vector<Puff> puffs;
  for (int i = 0; i < count; ++i) {
    const double age = Fraction(brush.phase() + 1.0 * i / count);
    // Zero at both ends of a puff's life: it pops up within the first eighth and shrinks away from
    // 0.65 on. This hides the jump from the top back to the foot.
    const double size = (0.25 + 0.75 * age) * Burst(age * 8) * std::sqrt(Ramp(age, 1, 0.65));
    puffs.push_back(
        {{reach.x * 0.5 * age * Sin(i * 0.382 + age * 0.3), reach.y * (0.95 - 1.8 * age)},
         std::min(reach.x, reach.y) * size * brush.random(i, kSize, 0.6, 0.8),
         i * 0.3 + age * 0.2});
  }
  // PaintCloud paints in list order and y grows downwards, so lower, younger puffs end up over the
  // higher ones.
  std::ranges::sort(puffs, {}, [](const Puff& puff) { return puff.centre.y; });
  PaintCloud(brush, puffs, brush.color());
}

// Rolls away to both sides along the foot of the box.
void PaintDust(Easel& easel) {
  Brush brush(easel, "#e8dcc4");
  const double t = brush.time();
  const Vec reach = brush.reach();
  const int count = brush.amount(10);
  const double largest = std::min(reach.y * 0.75, reach.x * 0.27);
  std::vector<Puff> puffs;
  for (int i = 0; i < count; ++i) {
    // Puffs come in pairs of equal rank, one for each side. Ten puffs give 0.2, 0.4 and so on up
    // to 1; an odd count rounds the number of pairs up.
    const double rank = (i / 2 + 1.0) / ((count + 1) / 2);
    const double radius = largest * (0.35 + 0.65 * rank) * brush.random(i, kSize, 0.8, 1) *
                          Swell(t, 0.8 + 0.5 * rank);
    const double x = (reach.x - largest * 0.9) * std::lerp(rank * 0.3, 0.2 + 0.8 * rank, Burst(t));
    const double lift = (reach.y - radius) * t * rank * brush.random(i, kRange, 0.2, 1);
    // A puff's lobes reach 1.04 radii from its centre, so 1.05 rests it just above the foot of the
    // box.
    puffs.push_back(
        {{i % 2 == 0 ? x : -x, reach.y - radius * 1.05 - lift}, radius, rank + t * 0.2});
  }
  brush.fade(Ramp(t, 1.1, 0.55));
  PaintCloud(brush, puffs, brush.color());
}

// The path of something thrown, which stays in the box: all round from its centre, or up from the
// middle of its foot and down again.
Vec Flight(const Brush& brush, int item, int count, double t, bool fromGround) {
  const Vec room = brush.reach() - Vec{0.14, 0.14};
  // Each item keeps to its own slice of the circle, so no two share a direction.
  const double share = (item + brush.random(item, kAngle, 0.1, 0.9)) / count;
  const double range = brush.random(item, kRange, 0.85, 1) * (item % 2 == 0 ? 1 : 0.7);
  // Gravity adds up to 0.12 downwards at t = 1, and squeezing the height to 0.88 leaves just that
  // much room. The path first lifts slightly, by 0.015 at t = 0.25.
  if (!fromGround)
    return (Toward(share) * (range * Burst(t + 0.1)) * Vec{1, 0.88} +
            Vec{0, 0.24 * t * t - 0.12 * t}) *
           room;
  const double across = 2 * share - 1;
  const double height = range * (1 - 0.55 * across * across);
  // Half the flight, and so the peak, comes at t = 0.55. The last value is 0.86, so nothing lands
  // before the animation ends.
  const double flown = 0.06 + t * 0.8;
  return Vec{across * Burst(flown * 0.9), 1 - 8 * height * flown * (1 - flown)} * room;
}

void PaintSplash(Easel& easel) {
  Brush brush(easel, "goo");
  const bool fromGround = brush.number("ground", 0) != 0;
  const double t = brush.time();
  const int count = brush.amount(13);
  const Vec source = {0, fromGround ? brush.reach().y - 0.15 : 0};
  // Scales both the central blob and the arms: whole until t = 0.25, gone at 0.62.
  const double body = Ramp(t, 0.62, 0.25);
  std::vector<Puff> blobs{
      {source, (fromGround ? 0.14 : 0.36) * std::sqrt(body) * Burst(0.1 + t * 3)}};
  Shape whole = Circle(source, blobs[0].radius);
  for (int i = 0; i < count; ++i) {
    const Vec head = Flight(brush, i, count, t, fromGround);
    const double radius = brush.random(i, kSize, 0.07, 0.15) * (1 - std::pow(t, 4));
    // The tail is the same flight at an earlier time, so a drop points back along its path. At t =
    // 0.5 that is 0.37 from the ground and 0.15 from the centre.
    const Vec tail =
        Flight(brush, i, count, t * (fromGround ? 0.6 + 0.28 * t : 0.15 + 0.3 * t), fromGround);
    whole += Drop(head, tail, radius);
    // Arms of liquid follow the drops, until they snap back.
    whole +=
        Drop(source, source + (head - source) * body, blobs[0].radius * (fromGround ? 1 : 0.6));
    blobs.push_back({head, radius});
  }
  const Color& color = brush.color();
  brush.outline(whole, Mix(Shade(color, 2), *ToColor("ink"), 0.55));
  brush.fill(whole, Shade(color, 0.5));
  for (const auto& [centre, radius, turn] : blobs) {
    // Light comes from the upper left. The offset of 0.18 plus the size of 0.8 stays within the
    // blob, so a dark rim is left at the lower right.
    const Vec toLight = Vec{-0.6, -0.8} * radius;
    brush.fill(Circle(centre + toLight * 0.18, radius * 0.8), color);
    brush.fill(Circle(centre + toLight * 0.42, radius * 0.28), Light(color, 2.2));
  }
}

// Tumbling chunks of stone, wood or metal.
void PaintDebris(Easel& easel) {
  constexpr int kCorners = 5;
  Brush brush(easel, "#9a8c80");
  const bool fromGround = brush.number("ground", 0) != 0;
  const double t = brush.time();
  const int count = brush.amount(10);
  const double size = brush.number("chunk", 1);
  for (int i = 0; i < count; ++i) {
    const Vec centre = Flight(brush, i, count, t, fromGround);
    const double radius = size * brush.random(i, kSize, 0.1, 0.2) * Ramp(t, 1.05, 0.65);
    const double turn = brush.random(i, kSpin, -1.2, 1.2) * (t + 1);
    std::vector<Vec> corners;
    for (int c = 0; c < kCorners; ++c) {
      // kCorner must stay the last Aspect, because the corners use the numbers from it upwards.
      corners.push_back(centre + Toward(turn + 1.0 * c / kCorners) *
                                     (radius * brush.random(i, kCorner + c, 0.55, 1)));
    }
    brush.outline(Polygon(corners), *ToColor("ink"));
    brush.fill(Polygon(corners), brush.color());
    for (int c = 0; c < kCorners; ++c) {
      const Vec facet[] = {centre, corners[c], corners[(c + 1) % kCorners]};
      // Depends on where the facet faces after turning, so the light stays put while the chunk
      // tumbles. It is strongest at 0.65 of a turn, the upper left, as on the puffs and blobs.
      const double lit = Sin(turn + (c + 0.5) / kCorners + 0.6);
      brush.fill(Polygon(facet), lit > 0 ? Light(brush.color(), lit) : Shade(brush.color(), -lit));
    }
  }
}

const Element kSmoke("smoke", PaintSmoke);
const Element kPlume("plume", PaintPlume);
const Element kDust("dust", PaintDust);
const Element kSplash("splash", PaintSplash);
const Element kDebris("debris", PaintDebris);

}  // namespace
}  // namespace bake::paint
