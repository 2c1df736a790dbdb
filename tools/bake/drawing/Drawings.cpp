/*
 * Turns a part into pixels in two ways: within a given box, or cut out around its own ink. Both
 * draw the part into a Composer, take an SVG document from it and have that rasterized at a whole
 * number of pixels. The Library held here serves all calls, while each call has a Composer of its
 * own.
 */
#include "tools/bake/drawing/Drawings.h"

#include <fmt/format.h>

#include <cmath>

#include "tools/bake/drawing/Composer.h"
#include "tools/bake/drawing/Raster.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

constexpr double kLargestSide = 16384;  // pixels
constexpr double kMargin = 2;           // pixels

Image Render(Job& job, const Part& part, const Composer& composer, const Box& box, double scale) {
  const double width = std::round(box.width * scale);
  const double height = std::round(box.height * scale);
  // Negated so that a NaN side, for which every comparison is false, is refused as well. The sides
  // are already rounded: at scale 2, 100.3 units make 201 pixels, while 0.2 units make 0 and fail.
  if (!(width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide)) {
    job.fail(part.place(), fmt::format("cannot make a picture of {} x {}", width, height));
    return {};
  }
  Image image(static_cast<int>(width), static_cast<int>(height));
  Rasterize(job, part.place(), composer.document(box), image, {0, 0, width, height});
  return image;
}

// In pixels: a box with a margin, on even coordinates so that halving keeps it in place.
Box EvenBoxAround(const Box& box) {
  // A box from 5 to 15 becomes 2 to 18: floor(3 / 2) and ceil(17 / 2), doubled.
  const auto down = [](double value) { return 2 * std::floor((value - kMargin) / 2); };
  const auto up = [](double value) { return 2 * std::ceil((value + kMargin) / 2); };
  return {down(box.x), down(box.y), up(box.x + box.width) - down(box.x),
          up(box.y + box.height) - down(box.y)};
}

Box Scaled(const Box& box, double scale) {
  return {box.x * scale, box.y * scale, box.width * scale, box.height * scale};
}

}  // namespace

Drawings::Drawings(Job& job) : library_(std::make_unique<Library>(job)) {}
// Defined here, where Library is complete: the header only declares it, and unique_ptr cannot
// delete an incomplete type.
Drawings::~Drawings() = default;

Part Drawings::find(const std::string& reference, const Place& from) {
  Job& job = library_->job();
  const Part part = library_->find(reference, from.file.empty() ? job.source() : from.file, {});
  if (!part) job.fail(from, fmt::format("there is no \"{}\"", reference));
  return part;
}

bool Drawings::has(const std::string& path, const std::string& id) {
  const SvgFile* file = library_->load(path, {});
  return file && file->part(id);
}

Image Drawings::render(const Part& part, const Box& box, double scale,
                       const Parameters& parameters) {
  if (!part) return {};
  Attributes attributes = parameters;
  // Existing keys are left alone, so a `w` or `h` among the parameters wins over the box.
  attributes.insert({{"w", FromNumber(box.width)}, {"h", FromNumber(box.height)}});
  if (part.node.name() == std::string_view("symbol")) {
    attributes.insert({{"x", FromNumber(box.x)}, {"y", FromNumber(box.y)}});
  } else if (part.node.name() == std::string_view("svg")) {
    attributes = parameters;
  }
  Composer composer(*library_, part.place());
  composer.draw({part}, std::move(attributes), {nullptr, parameters});
  return Render(library_->job(), part, composer, box, scale);
}

Cutout Drawings::cutOut(const Part& part, double scale, const Parameters& parameters) {
  if (!part) return {};
  Job& job = library_->job();
  Composer composer(*library_, part.place());
  composer.draw({part}, parameters, {nullptr, parameters});
  // The extent is not known yet, so the drawing is measured first; the same Composer then gives a
  // second document for the real box.
  const Box rough =
      EvenBoxAround(Scaled(Measure(job, part.place(), composer.document({0, 0, 1, 1})), scale));
  // Render multiplies by the scale again, hence the division.
  const Image image = Render(job, part, composer, Scaled(rough, 1 / scale), scale);
  const Box ink = EvenBoxAround(image.inkBox());
  return {image.cropped(static_cast<int>(ink.x), static_cast<int>(ink.y),
                        static_cast<int>(ink.width), static_cast<int>(ink.height)),
          Scaled({rough.x + ink.x, rough.y + ink.y, ink.width, ink.height}, 1 / scale)};
}

}  // namespace bake
