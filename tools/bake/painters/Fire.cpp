// <flame>, <jet>, <orb> and <blast>.
#include <algorithm>
#include <cmath>

#include "tools/bake/painters/Brush.h"

namespace bake::paint {
namespace {

// What a random number is for.
enum Aspect { kOffset, kHeight, kAngle, kRange, kSize, kLife };

// One layer of a fire. `tone` picks one of Heat's colours, and the sizes are shares of the full
// shape. The table runs from the outermost band to the core and is painted in that order, so a
// smaller band lies over the larger ones; PaintBlast also counts on the order to decide which band
// cools first.
struct Band {
  Color Heat::*tone;
  double width, height;
};
constexpr Band kBands[] = {{&Heat::outer, 1, 1},
                           {&Heat::middle, 0.78, 0.8},
                           {&Heat::inner, 0.54, 0.56},
                           {&Heat::core, 0.3, 0.3}};

// Asks `shapeOf` for the first band twice, to outline it and to fill it, so the function must give
// the same shape for the same band. The outline goes down first and the fills are painted over it.
void PaintBands(Brush& brush, const auto& shapeOf) {
  const Heat heat = HeatOf(brush.color());
  brush.outline(shapeOf(kBands[0]), heat.rim);
  for (const Band& band : kBands) brush.fill(shapeOf(band), heat.*band.tone);
}

// Round at its foot and pointed at its tip, with a wave that climbs it once in a loop.
struct Tongue {
  Vec foot;
  double halfWidth, height, phase;
  double lean = 0;
  double belly = 0.24;  // how far up it is widest

  // Stores the left edge from the front of the array and the right edge from the back, so the 74
  // corners make one closed loop.
  Shape shape(const Band& band) const {
    constexpr int kSteps = 36;
    if (halfWidth <= 0 || height <= 0) return {};
    std::vector<Vec> corners(2 * kSteps + 2);
    for (int i = 0; i <= kSteps; ++i) {
      // The power packs the steps towards the foot, where the outline turns fastest: the first
      // step covers 1/216 of the way, the last about 1/24.
      const double s = std::pow(1.0 * i / kSteps, 1.5);
      // Smaller bands start a little above the foot: the core, with a height of 0.3, runs from
      // 0.042 to 0.342 of the tongue.
      const double up = s * band.height + (1 - band.height) * 0.06;
      // A quarter circle up to the belly, then a falling cosine up to the tip; both are 1 where
      // they meet. The tiny addend keeps a rounding error below zero out of the power, which would
      // give NaN.
      const double profile = s < belly ? std::sqrt(1 - std::pow(1 - s / belly, 2))
                                       : std::pow(Sin(0.25 + Ramp(s, belly, 1) / 4) + 1e-9, 1.5);
      const double half = halfWidth * band.width * profile * (1 + 0.2 * s * Sin(2 * up - phase));
      // The sway grows with `up`, so the foot stays put while the tip swings. Taking `up` and not
      // `s` makes all bands bend alike at the same height.
      const double x = foot.x + up * (lean + 0.42 * halfWidth * Sin(1.1 * up - phase));
      corners[i] = {x - half, foot.y - up * height};
      corners[2 * kSteps + 1 - i] = {x + half, foot.y - up * height};
    }
    return Polygon(corners);
  }
};

// Scraps of fire that break off and shrink as they rise.
void AddLicks(const Brush& brush, int count, double spread, double size, double top,
              std::vector<Tongue>& tongues) {
  const double height = brush.reach().y - top;
  for (int i = 0; i < count; ++i) {
    const double age = Fraction(brush.phase() + (i + brush.random(i, kLife) / 2) / count);
    // Scatters neighbours in the list: the first three licks land at -0.6, 0.636 and -0.128 of the
    // spread.
    const double side = (Fraction(i * 0.618 + 0.2) * 2 - 1) * spread;
    // Falls to nothing at age 1, which hides the jump back to the start.
    const double half = size * brush.random(i, kSize, 0.7, 1) * (1 - age * age);
    const double length = std::min(half * 4.2, height * 0.3);
    // The tip is `length` above this foot, so it ends at `top` and does not pass it on the way.
    const double y = std::lerp(brush.reach().y - height * 0.36, top + length, age);
    tongues.push_back({{side * (1 - 0.25 * age), y}, half, length, age + brush.random(i, kOffset)});
  }
}

void PaintFlame(Easel& easel) {
  Brush brush(easel, "orange");
  brush.aim("up");
  const Vec reach = brush.reach();
  // The lower limit keeps the height and the square roots above zero.
  const double power = std::clamp(brush.number("power", 1), 0.01, 1.0);
  const double height = 2 * reach.y * power;
  const int count = brush.amount(2 * static_cast<int>(reach.x / reach.y * 1.7 + 0.3) + 3);
  const double half = std::min(reach.x * 0.5, reach.y * 0.42) * std::sqrt(power);
  std::vector<Tongue> tongues;
  for (int i = 0; i < count; ++i) {
    // Runs from -1 to 1. A lone tongue stands in the middle, which also avoids a division by zero.
    const double across = count > 1 ? 2.0 * i / (count - 1) - 1 : 0;
    const double phase = brush.phase() + i * 0.382 + brush.random(i, kOffset) * 0.2;
    // With the largest random factor and the pulse of 1.14 below, the middle tongue gets to 0.86 *
    // 1.14 = 0.98 of the height, so it still fits.
    const double tall = (0.86 - 0.3 * across * across) * brush.random(i, kHeight, 0.85, 1);
    const double width = half * (1.25 - 0.4 * std::abs(across));
    tongues.push_back({{across * (reach.x - half * 1.3) * std::sqrt(power), reach.y},
                       width,
                       height * tall * (1 + 0.14 * Sin(phase)),
                       phase,
                       across * half * 0.55});
  }
  // Has to follow the loop above: the first `count` entries are the standing tongues, and the
  // painting below tells licks apart by their index.
  AddLicks(brush, count, reach.x * 0.7 * power, half * 0.36, reach.y - height, tongues);
  PaintBands(brush, [&](const Band& band) {
    Shape shape;
    for (int i = 0; i < std::ssize(tongues); ++i) {
      // Licks get the outer and middle bands but no inner or core.
      if (i < count || band.width > 0.7) shape += tongues[i].shape(band);
    }
    return shape;
  });
}

// A flamethrower's jet: balls of fire that swell as they leave the nozzle, and cool at the far end.
void PaintJet(Easel& easel) {
  Brush brush(easel, "orange");
  brush.aim("right");
  const Vec reach = brush.reach();
  const double length = 2 * reach.x * std::clamp(brush.number("power", 1), 0.01, 1.0);
  const int count = brush.amount(static_cast<int>(10 * reach.x / reach.y) + 12);
  PaintBands(brush, [&](const Band& band) {
    const Vec nozzle{-reach.x, 0};
    Shape shape = Drop(nozzle + Vec{length * 0.4 * std::sqrt(band.height), 0}, nozzle,
                       reach.y * 0.3 * band.width * length / (2 * reach.x));
    for (int i = 0; i < count; ++i) {
      const double age = Fraction(brush.phase() + 1.0 * i / count);
      // The share of the way at which a band's balls have shrunk to nothing: 1 for the outer band,
      // 0.475 for the core. The hot colours therefore stay near the nozzle.
      const double end = 0.25 + 0.75 * band.height;
      const double radius = reach.y * (0.05 + 0.62 * age) * brush.random(i, kSize, 0.7, 1) *
                            band.width * std::sqrt(Ramp(age, end, end - 0.28)) * length /
                            (2 * reach.x);
      const Vec centre{length * (0.03 + age * 0.93), reach.y * 0.52 * age * Sin(i * 0.382)};
      // The ball's point lies 2.2 radii behind it on the line from the nozzle, and no further back
      // than the nozzle itself. At a distance of 1 with radius 0.2 it sits at 0.56 of the way.
      shape += Drop(nozzle + centre, nozzle + centre * Ramp(centre.x - radius * 2.2, 0, centre.x),
                    radius);
    }
    return shape;
  });
}

// A fireball that flies to the right with its tail behind it.
void PaintOrb(Easel& easel) {
  Brush brush(easel, "orange");
  brush.aim("right");
  const Vec reach = brush.reach();
  const double radius = std::min(reach.x, reach.y) * 0.7;
  // In a square or tall box the head is in the centre, and the loop below then adds no tail.
  const Vec head{std::max(reach.x - reach.y, 0.0), 0};
  const double tail = head.x + reach.x;
  brush.halo(head, {1, 1}, brush.color(), 0.9);
  PaintBands(brush, [&](const Band& band) {
    const double swell = 1 + 0.06 * Sin(brush.phase() + band.width);
    Shape shape = Circle(head, radius * (0.25 + 0.75 * band.width) * swell);
    for (int i = -1; i <= 1 && head.x > 0; ++i) {
      const double phase = brush.phase() + i * 0.35;
      // The middle flame peaks at 0.88 + 0.12 = 1 times `tail` in the outer band, which is just
      // the left edge of the box.
      const double length = tail * band.height * (0.88 - 0.25 * i * i + 0.12 * Sin(phase));
      const Vec root = head + Vec{0, i * radius * 0.42 * band.width};
      shape += Drop(root, root + Vec{-length, radius * (0.2 * i + 0.14 * Sin(phase + 0.3))},
                    radius * band.width * (i == 0 ? 0.9 : 0.56));
    }
    return shape;
  });
}

std::vector<Puff> BlastPuffs(Brush& brush, double t, double ground) {
  constexpr int kInner = 5;
  const int count = brush.amount(11);
  const Vec reach = brush.reach();
  const double growth = 0.3 + 0.7 * Burst(t * 1.5);
  std::vector<Puff> puffs;
  for (int i = 0; i < count + kInner; ++i) {
    const bool outer = i < count;
    const double angle = (i + brush.random(i, kAngle, -0.25, 0.25)) / (outer ? count : kInner);
    const double range = outer ? brush.random(i, kRange, 0.46, 0.6) : 0.2;
    // Inner puffs are gone by 0.95 at the latest, while outer ones may outlast the animation and
    // depend on the fade. A life must stay above 0.4, where the shrinking starts.
    const double life =
        outer ? brush.random(i, kLife, 0.95, 1.25) : brush.random(i, kLife, 0.8, 0.95);
    const double radius = brush.random(i, kSize, 0.25, 0.36) * (outer ? 1 : 1.2) * growth *
                          std::sqrt(std::sqrt(reach.x * reach.y)) *
                          (1 - std::pow(Ramp(t, 0.4, life), 1.6));
    Vec centre = Toward(angle) * reach * (range * growth + 0.16 * t * t) - Vec{0, 0.08 * t * t};
    // With `ground` at 1 the fireball starts near the foot of the box and rises to the centre as
    // it grows.
    centre.y += ground * (reach.y * (1 - growth) + 0.12 * (1 - t));
    // Limits of at least and at most zero keep the range valid when a puff is wider than the box.
    // Radius 0.5 in a reach of 0.4 would give 0.1 to -0.1, which std::clamp does not allow; here
    // both become 0.
    centre.x =
        std::clamp(centre.x, std::min(radius - reach.x, 0.0), std::max(reach.x - radius, 0.0));
    centre.y =
        std::clamp(centre.y, std::min(radius - reach.y, 0.0), std::max(reach.y - radius, 0.0));
    puffs.push_back({centre, radius, angle + t * 0.1});
  }
  return puffs;
}

// A flash, then a ball of fire whose hot bands shrink one after the other and leave smoke.
void PaintBlast(Easel& easel) {
  constexpr double kFlashEnds = 0.3;
  Brush brush(easel, "orange");
  const Heat heat = HeatOf(brush.color());
  const double t = brush.time();
  const Vec reach = brush.reach();
  const double ground = brush.number("ground", 0);
  const std::vector<Puff> puffs = BlastPuffs(brush, t, ground);
  const Vec heart{0, ground * reach.y * 0.4};

  brush.halo(heart, reach - heart, heat.middle, 0.8 * Ramp(t, 0.6, 0.1));
  if (t < kFlashEnds) {
    // Full size is reached at t = 0.2, before the flash ends.
    const Vec radii = (reach - heart) * (0.55 + 0.45 * Burst(t / kFlashEnds * 1.5));
    brush.outline(Spikes(brush, heart, radii, 14), heat.outer);
    brush.fill(Spikes(brush, heart, radii, 14), heat.inner);
    brush.fill(Spikes(brush, heart, radii * 0.75, 14), heat.core);
  }
  const Shape embers = t < kFlashEnds / 2 ? Shape() : Streaks(brush, 12, t, 0.045);
  brush.outline(embers, heat.outer);
  brush.fill(embers, heat.inner);

  const Color smoke = easel.color("smoke", *ToColor("#6f6672"));
  brush.fade(Ramp(t, 1.1, 0.7));
  PaintCloud(brush, puffs, Mix(heat.outer, smoke, Ramp(t, 0.3, 0.45)));
  // The outer band vanishes at 0.76, then the middle at 0.68, the inner at 0.6 and the core at
  // 0.52, baring the smoke painted beneath.
  double coolsAt = 0.76;
  for (const Band& band : kBands) {
    const double size = (0.3 + 0.68 * band.width) * std::pow(Ramp(t, coolsAt, 0.2), 0.4);
    Shape shape;
    for (const auto& [centre, radius, turn] : puffs) {
      // Scales the distance from the heart along with the radius, so a band shrinks as one ball.
      // The added turn keeps the lobes of different bands from lining up.
      shape += Puff{heart + (centre - heart) * size, radius * size, turn + band.width}.shape();
    }
    brush.fill(shape, heat.*band.tone);
    coolsAt -= 0.08;
  }
}

const Element kFlame("flame", PaintFlame);
const Element kJet("jet", PaintJet);
const Element kOrb("orb", PaintOrb);
const Element kBlast("blast", PaintBlast);

}  // namespace
}  // namespace bake::paint
