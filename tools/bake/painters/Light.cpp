// <spark>, <glow>, <sparkles>, <ring>, <slash>, <beam> and <lightning>.
#include <algorithm>
#include <cmath>

#include "tools/bake/painters/Brush.h"

namespace bake::paint {
namespace {

// What a random number is for.
enum Aspect { kPlace, kSize, kAngle, kKinks };

constexpr Color kWhite{1, 1, 1};

// Paints `shapeOf(thickness)` from a faint wide copy to a thin white one.
void PaintShining(Brush& brush, const auto& shapeOf) {
  // `thickness` is a factor on the shape's normal width, and 1.0 is the solid body. The copies
  // must go from wide to thin, or a wide one would cover the white core.
  const Heat heat = HeatOf(brush.color());
  brush.fill(shapeOf(2.0), heat.middle, 0.14);
  brush.fill(shapeOf(1.45), heat.middle, 0.28);
  brush.fill(shapeOf(1.0), Mix(heat.outer, heat.middle, 0.5));
  brush.fill(shapeOf(0.72), heat.inner);
  brush.fill(shapeOf(0.42), kWhite);
}

void PaintSpark(Easel& easel) {
  Brush brush(easel, "#ffb020");
  const Heat heat = HeatOf(brush.color());
  const double t = brush.time();
  // Starts at half size, is fully open at t = 0.25, and shrinks from 0.3 until it is gone at 0.85.
  const Vec radii = brush.reach() * ((0.5 + 0.5 * Burst(t * 4)) * Ramp(t, 0.85, 0.3));
  const Shape streaks = Streaks(brush, brush.amount(9), t, 0.09);
  brush.halo({}, brush.reach(), heat.middle, 0.8 * Ramp(t, 0.8, 0.2));
  // Spikes and streaks are outlined together before either is filled, so no outline runs across
  // the other's fill.
  brush.outline(Spikes(brush, {}, radii, 8) + streaks, heat.outer);
  brush.fill(Spikes(brush, {}, radii, 8) + streaks, heat.inner);
  brush.fill(Spikes(brush, {}, radii * 0.62, 8), kWhite);
}

void PaintGlow(Easel& easel) {
  Brush brush(easel, "gold");
  const Heat heat = HeatOf(brush.color());
  const Vec radii = brush.reach() * (0.92 + 0.08 * Sin(brush.phase() + 0.25));
  const int rays = brush.amount(0);
  brush.halo({}, radii, heat.middle, 1);
  Shape beams;
  for (int i = 0; i < rays; ++i) {
    // In one loop the rays move on by two places, so ray i ends where ray i + 2 began. At phase 0
    // all lengths are 0.8, so the exchange does not show; in between, odd and even rays pulse in
    // opposition.
    const double turn = i + 2 * brush.phase();
    const double length = 0.8 + 0.2 * Sin(turn / 2 + brush.phase());
    beams += Drop({}, Toward(turn / rays) * brush.reach() * length, 0.12);
  }
  brush.fill(beams, heat.core, 0.6);
  brush.halo({}, radii * (0.55 + 0.05 * Sin(brush.phase())), heat.core, brush.number("core", 1));
}

// Glints that twinkle as they drift up.
void PaintSparkles(Easel& easel) {
  Brush brush(easel, "gold");
  const int count = brush.amount(9);
  const double rise = std::clamp(brush.number("rise", 0.4), 0.0, 1.0);
  const double largest = 0.3 * brush.number("chunk", 1);
  // Leaves a margin for the largest glint, so one at the edge is not cut off.
  const Vec room = brush.reach() - Vec{largest, largest};
  for (int i = 0; i < count; ++i) {
    const double age = Fraction(brush.phase() + 1.0 * i / count);
    // Zero at age 0 and at age 1, so the jump from the top back to the bottom is unseen.
    const double radius = largest * brush.random(i, kSize, 0.55, 1) * Sin(age / 2);
    // The random part gives up as much room as the drift takes. With a rise of 0.4 it spans -0.6
    // to 0.6 and the drift runs from 0.4 to -0.4, so y stays within -1 to 1.
    const double y = brush.random(i, kPlace, -1, 1) * (1 - rise) + rise * (1 - 2 * age);
    // The random offset is drawn for item 0 whatever the glint, so it shifts the whole pattern and
    // keeps its even spacing.
    const Vec centre = Vec{2 * Fraction(i * 0.618 + brush.random(0, kAngle)) - 1, y} * room;
    brush.halo(centre, {radius, radius}, brush.color(), 0.7);
    brush.fill(Glint(centre, radius), HeatOf(brush.color()).inner);
    brush.fill(Glint(centre, radius * 0.6), kWhite);
  }
}

// A band along an ellipse from one angle to another; `widthAt` takes the share of the way.
Shape Arc(Vec radii, double from, double to, const auto& widthAt) {
  constexpr int kSteps = 64;
  std::vector<Vec> corners(2 * kSteps + 2);
  for (int i = 0; i <= kSteps; ++i) {
    const double share = 1.0 * i / kSteps;
    const Vec rim = Toward(std::lerp(from, to, share)) * radii;
    // Both are shares of the radius. An inward share above 1 stops at the centre below, where the
    // edge would otherwise come out on the far side.
    const auto [outward, inward] = widthAt(share);
    corners[i] = rim * (1 + outward);
    corners[2 * kSteps + 1 - i] = rim * std::max(1 - inward, 0.0);
  }
  return Polygon(corners);
}

// A shock wave that thins as it spreads, and breaks up at the end.
void PaintRing(Easel& easel) {
  constexpr int kPieces = 7;
  Brush brush(easel, "sky");
  const double t = brush.time();
  const double width = brush.number("thickness", 1) * (0.42 * std::pow(1 - t, 1.6) + 0.03);
  // PaintShining's widest copy has thickness 2 and reaches `width` beyond the radius, so dividing
  // by 1 + width keeps its edge inside the box.
  const Vec radii = brush.reach() * ((0.3 + 0.7 * Burst(t)) / (1 + width));
  const double gap = Ramp(t, 0.55, 1.1);
  PaintShining(brush, [&](double thickness) {
    const auto widthAt = [&](double share) {
      // Once the ring is broken, its pieces taper to points at both ends. The tiny addend keeps a
      // rounding error below zero out of the root.
      const double half = width * thickness / 2 * (gap > 0 ? std::sqrt(Sin(share / 2) + 1e-9) : 1);
      // The inward side takes the thickness twice, so glow spreads to the inside while the white
      // core hugs the outer edge. For a width of 0.2, thickness 2 gives 0.2 out and 0.4 in; 0.42
      // gives 0.042 and about 0.018.
      return std::pair{half, half * thickness};
    };
    if (gap == 0) return Arc(radii, 0, 1, widthAt);
    Shape pieces;
    for (int i = 0; i < kPieces; ++i) {
      const double middle = (i + brush.random(i, kAngle, -0.15, 0.15)) / kPieces;
      // Just after the break a piece spans 1.1 sevenths of the ring, so pieces overlap at first
      // and the gaps open gradually.
      const double half = (1 - gap) * 0.55 / kPieces;
      pieces += Arc(radii, middle - half, middle + half, widthAt);
    }
    return pieces;
  });
}

// A blade's trail: a crescent that sweeps clockwise round the right of the box.
void PaintSlash(Easel& easel) {
  Brush brush(easel, "sky");
  brush.aim("right");
  const double t = brush.time();
  const double sweep = brush.number("sweep", 220) / 360;
  // The head is at its end by about t = 0.59. The tail starts slowly and stops at 0.95 of the
  // sweep, so the crescent first stretches and then closes up behind the head.
  const double head = sweep * (Burst(0.12 + t * 1.5) - 0.5);
  const double tail = sweep * (std::pow(t, 1.8) * 0.95 - 0.5);
  const double width = 0.42 * brush.number("thickness", 1) * Ramp(t, 1.05, 0.35);
  PaintShining(brush, [&](double thickness) {
    const auto widthAt = [&](double share) {
      // Zero at both ends and widest at about 0.69 of the way, which puts the weight of the
      // crescent near its head.
      const double belly = Sin(std::pow(share, 1.9) / 2);
      // At thickness 2 the outer edge lies at 0.93 * 1.07 = 0.995 of the reach, still inside the
      // box.
      return std::pair{0.035 * thickness * belly, width * std::pow(thickness, 0.8) * belly};
    };
    const auto thinAt = [&](double share) {
      return std::pair{0.0, 0.045 * thickness * Sin(share / 2) * (1 - t)};
    };
    return Arc(brush.reach() * 0.93, tail, head, widthAt) +
           Arc(brush.reach() * (0.86 - width), std::lerp(tail, head, 0.1),
               std::lerp(tail, head, 0.62), thinAt);
  });
}

// Runs the whole length of the box, and joins up with a copy of itself.
void PaintBeam(Easel& easel) {
  constexpr int kStepsPerWave = 12;
  Brush brush(easel, "sky");
  brush.aim("right");
  const Vec reach = brush.reach();
  const double length = reach.x + 1 - std::min(reach.x, reach.y);
  // Must be a whole number, since the two ends of the beam join only if they are at the same point
  // of the wave. A reach of 4 by 1 gives 3.
  const int waves = std::max(static_cast<int>(reach.x / reach.y / 1.3), 1);
  const double half = reach.y * 0.44 * brush.number("power", 1);
  const auto wave = [&](const auto& at) {
    std::vector<Vec> corners(2 * waves * kStepsPerWave + 2);
    for (int i = 0; i <= waves * kStepsPerWave; ++i) {
      const double x = length * (2.0 * i / (waves * kStepsPerWave) - 1);
      // Subtracting the phase carries the wave to the right, by one wavelength in a loop.
      const auto [middle, width] = at(1.0 * i / kStepsPerWave - brush.phase());
      corners[i] = {x, middle - width};
      corners[corners.size() - 1 - i] = {x, middle + width};
    }
    return Polygon(corners);
  };
  PaintShining(brush, [&](double thickness) {
    return wave([&](double turn) {
      return std::pair{0.0, half * thickness * (1 + 0.1 * Sin(turn + thickness))};
    });
  });
  const auto coil = [&](double turn) {
    // The width follows the slope of the middle line and is zero while the strand climbs, so the
    // coil seems to pass behind the beam there.
    return std::pair{half * 1.6 * Sin(turn), half * 0.16 * std::max(Sin(turn + 0.25) + 0.4, 0.0)};
  };
  brush.fill(wave(coil), HeatOf(brush.color()).core, 0.9);
}

struct Bolt {
  std::vector<Vec> spine;
  double width;

  // Needs a spine of two points or more, because `along` divides by the size less one; Zigzag
  // gives at least four. Widths alternate between 0.75 and 1.25 and taper to zero at the tip.
  Shape shape(double thickness) const {
    std::vector<double> halves;
    for (size_t i = 0; i < spine.size(); ++i) {
      const double along = static_cast<double>(i) / static_cast<double>(spine.size() - 1);
      halves.push_back(width * thickness * std::sqrt(1 - along) * (i % 2 == 0 ? 0.75 : 1.25));
    }
    return Ribbon(spine, halves);
  }
};

Bolt Zigzag(const Brush& brush, int item, Vec from, Vec to, double sway, double width) {
  const Vec along = to - from;
  const double length = std::max(std::hypot(along.x, along.y), 1e-9);
  const Vec side = Vec{-along.y, along.x} * (sway / length);
  // The wider the sway, the fewer the kinks: a length of 2 with a sway of 0.24 gives 7.
  const int kinks = std::clamp(static_cast<int>(length / sway / 1.1), 3, 40);
  Bolt bolt{{from}, width};
  for (int i = 1; i < kinks; ++i) {
    // A shift of at most 0.3 of a step cannot make two kinks change places.
    const double share = (i + brush.random(item, kKinks + 2 * i, -0.3, 0.3)) / kinks;
    // A kink uses two random numbers, counted up from kKinks. That must stay the last Aspect, or
    // kinks would share numbers with the other uses.
    const double swing = brush.random(item, kKinks + 2 * i + 1, -0.2, 1);
    bolt.spine.push_back(from + along * share + side * ((i + item) % 2 == 0 ? swing : -swing));
  }
  bolt.spine.push_back(to);
  return bolt;
}

// A different bolt in every frame: down the box with forks, or out from its centre.
void PaintLightning(Easel& easel) {
  constexpr int kItemsPerFrame = 997;
  Brush brush(easel, "sky");
  brush.aim("down");
  const Vec reach = brush.reach();
  // Spreads frames far apart, so that frame + i does not run into the next frame's items. At phase
  // 1/8 it is 124251.
  const int frame = static_cast<int>(brush.phase() * kItemsPerFrame * kItemsPerFrame);
  const double power = brush.number("power", 1);
  std::vector<Bolt> bolts;
  if (brush.number("ball", 0) != 0) {
    const int count = brush.amount(6);
    brush.halo({}, reach * 0.8, brush.color(), 0.8);
    for (int i = 0; i < count; ++i) {
      const Vec end = Toward((i + brush.random(frame + i, kAngle)) / count) * reach;
      bolts.push_back(Zigzag(brush, frame + i, {}, end * brush.random(frame + i, kSize, 0.7, 0.97),
                             0.17, 0.07 * power));
    }
  } else {
    const double sway = std::min(reach.x * 0.5, reach.y * 0.24);
    const Bolt trunk = Zigzag(brush, frame, {0, -reach.y}, {0, reach.y}, sway, sway * 0.36 * power);
    bolts.push_back(trunk);
    const int forks = brush.amount(3);
    for (int i = 1; i <= forks; ++i) {
      // With 8 spine points and 3 forks this picks points 1, 3 and 4. The last two points are out
      // of reach, so forks leave before the tip.
      const Vec root = trunk.spine[i * (trunk.spine.size() - 2) / (forks + 1)];
      const Vec end{reach.x * brush.random(frame + i, kPlace, 0.6, 0.9) * (root.x > 0 ? 1 : -1),
                    std::min(root.y + sway * brush.random(frame + i, kSize, 2, 4), reach.y)};
      bolts.push_back(Zigzag(brush, frame + i, root, end, sway * 0.4, trunk.width * 0.42));
    }
  }
  // Gathers all bolts into one shape per layer, so the glow of one does not cover the white core
  // of another.
  PaintShining(brush, [&](double thickness) {
    Shape shape;
    for (const Bolt& bolt : bolts) shape += bolt.shape(thickness);
    return shape;
  });
}

const Element kSpark("spark", PaintSpark);
const Element kGlow("glow", PaintGlow);
const Element kSparkles("sparkles", PaintSparkles);
const Element kRing("ring", PaintRing);
const Element kSlash("slash", PaintSlash);
const Element kBeam("beam", PaintBeam);
const Element kLightning("lightning", PaintLightning);

}  // namespace
}  // namespace bake::paint
