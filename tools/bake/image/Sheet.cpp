/*
 * Places frames on shelves in whole game units, then pastes their pixels into one image at
 * kDensity. WriteSheet packs first, because the list it builds needs the finished boxes, and then
 * hands the list and the picture to the job. Boxes and frames share their indexes throughout,
 * whatever order the packing takes.
 */
#include "tools/bake/image/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

#include "tools/bake/text/Lines.h"
#include "tools/bake/text/PropertyList.h"

namespace bake {
namespace {

constexpr double kGap = 2;
constexpr double kSlack = 1.15;  // of the width, for the room that shelves waste

}  // namespace

// Shelves of frames, the tallest first, in a sheet that comes out about square.
PackedSheet PackSheet(const std::vector<Frame>& frames) {
  PackedSheet sheet;
  double area = 0;
  double widest = 0;
  for (const Frame& frame : frames) {
    // Rounding up to whole units keeps every pixel position exact: an image 5 pixels wide takes 3
    // units, or 6 pixels.
    const Box& box = sheet.boxes.emplace_back(0, 0, std::ceil(1.0 * frame.image.width() / kDensity),
                                              std::ceil(1.0 * frame.image.height() / kDensity));
    area += (box.width + kGap) * (box.height + kGap);
    widest = std::max(widest, box.width);
  }
  std::vector<size_t> order(frames.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts indexes and not boxes, so that boxes[i] still belongs to frames[i]; equal heights keep
  // the order of the input.
  std::ranges::stable_sort(order, std::greater(), [&](size_t i) { return sheet.boxes[i].height; });

  // The widest frame must fit on a shelf with a gap on both sides, even if the square root asks
  // for less.
  const double limit = std::max(widest + 2 * kGap, std::sqrt(area) * kSlack);
  double x = kGap, y = kGap, right = kGap, bottom = kGap;
  for (const size_t i : order) {
    Box& box = sheet.boxes[i];
    if (x + box.width + kGap > limit) {
      x = kGap;
      // The first frame of a shelf is its tallest, and bottom already includes the gap below it.
      y = bottom;
    }
    box.x = x;
    box.y = y;
    x += box.width + kGap;
    right = std::max(right, x);
    bottom = std::max(bottom, y + box.height + kGap);
  }

  const auto pixels = [](double units) { return static_cast<int>(units) * kDensity; };
  // Without frames this is still a clear image of 4 by 4 pixels, from the first gap alone.
  sheet.image = Image(pixels(right), pixels(bottom));
  for (size_t i = 0; i < frames.size(); ++i) {
    sheet.image.paste(frames[i].image, pixels(sheet.boxes[i].x), pixels(sheet.boxes[i].y));
  }
  return sheet;
}

void WriteSheet(Job& job, const std::string& listName, const std::string& pictureName,
                const std::vector<Frame>& frames) {
  const PackedSheet sheet = PackSheet(frames);
  const std::filesystem::path picture = std::filesystem::path(pictureName).filename();
  PropertyList list;
  const pugi::xml_node root = list.addRoot("dict");
  PropertyList::addString(root, "texture", picture);
  const pugi::xml_node entries = PropertyList::add(root, "frames", "dict");
  std::set<std::string> names;
  for (size_t i = 0; i < frames.size(); ++i) {
    const Frame& frame = frames[i];
    if (!names.insert(frame.name).second) {
      job.fail({}, fmt::format("{} has two frames named {}", listName, frame.name));
    }
    const pugi::xml_node entry = PropertyList::add(entries, frame.name, "dict");
    const Box& box = sheet.boxes[i];
    PropertyList::addString(entry, "rect",
                            fmt::format("{{{},{},{},{}}}", box.x, box.y, box.width, box.height));
    if (!frame.anchor) continue;
    PropertyList::addString(
        entry, "anchor",
        fmt::format("{{{},{}}}", FromNumber(frame.anchor->x), FromNumber(frame.anchor->y)));
  }
  job.write(listName, list.text());
  // Only the file name of the picture counts: list ui/a.plist with picture x/b.png writes
  // ui/b.png.
  WritePicture(job, std::filesystem::path(listName).replace_filename(picture), sheet.image);
}

}  // namespace bake
