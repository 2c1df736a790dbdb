/*
 * Cuts images into square tiles, keeps each distinct one once and answers the numbers that stand
 * for them. cut() sends every cell through add(), which finds a known tile by the hash of its
 * pixels or stores a new one. write() lays the stored tiles out in the order of their numbers, so
 * it belongs after the last cut.
 */
#include "tools/bake/levels/Atlas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace bake {
namespace {

constexpr int kGutter = 1;  // around each tile, in the game's units
constexpr uint32_t kFullAlpha = 0xff000000;
constexpr uint64_t kHashStart = 0xcbf29ce484222325;

uint64_t Mix(uint64_t hash, uint64_t value) {
  hash = (hash ^ value) * 0x9e3779b97f4a7c15;
  return hash ^ (hash >> 29);
}

void PasteExtruded(Image& sheet, const Image& tile, int left, int top) {
  constexpr int kBorder = kGutter * kDensity;
  const int last = tile.width() - 1;
  for (int y = 0; y <= last + 2 * kBorder; ++y) {
    for (int x = 0; x <= last + 2 * kBorder; ++x) {
      // Clamping repeats the edge pixels in the gutter, so that sampling just past a tile still
      // meets its own color.
      sheet.at(left + x, top + y) =
          tile.at(std::clamp(x - kBorder, 0, last), std::clamp(y - kBorder, 0, last));
    }
  }
}

}  // namespace

Stamp Stamp::mirrored() const {
  Stamp result = *this;
  for (auto row = result.tiles.begin(); row != result.tiles.end(); row += columns) {
    std::reverse(row, row + columns);
  }
  for (tmx::Gid& tile : result.tiles) {
    // An empty cell has to stay 0. Toggling the flag makes a second mirroring undo the first.
    if (tile != 0) tile ^= tmx::kMirrored;
  }
  return result;
}

Stamp Atlas::cut(const Image& image) {
  const int side = tileSize_ * kDensity;
  // Whole tiles only: a remainder at the right or bottom is left out.
  Stamp stamp{image.width() / side, image.height() / side};
  for (int row = 0; row < stamp.rows; ++row) {
    for (int column = 0; column < stamp.columns; ++column) {
      stamp.tiles.push_back(add(image, column * side, row * side));
    }
  }
  return stamp;
}

// Numbers begin at 1, and the mirror flag is no part of the index; the empty tile 0 must not be
// asked about.
bool Atlas::isOpaque(tmx::Gid tile) const { return tiles_[(tile & ~tmx::kMirrored) - 1].opaque; }

tmx::Gid Atlas::add(const Image& image, int left, int top) {
  const int side = tileSize_ * kDensity;
  const auto forEachPixel = [&](auto visit) {
    for (int y = 0; y < side; ++y) {
      const uint32_t* row = &image.at(left, top + y);
      std::for_each(row, row + side, visit);
    }
  };

  // inAny stays 0 only for a wholly clear tile, and inAll keeps its alpha bits only if each pixel
  // is fully opaque.
  uint32_t inAny = 0;
  uint32_t inAll = kFullAlpha;
  forEachPixel([&](uint32_t pixel) {
    inAny |= pixel;
    inAll &= pixel;
  });
  if (inAny == 0) return 0;

  uint64_t hash = kHashStart;
  forEachPixel([&](uint32_t pixel) { hash = Mix(hash, pixel); });
  // The number is the place in tiles_ plus one, because 0 means empty.
  const auto [entry, isNew] = byHash_.try_emplace(hash, tiles_.size() + 1);
  if (isNew) tiles_.push_back({image.cropped(left, top, side, side), inAll == kFullAlpha});
  return entry->second;
}

tmx::Tileset Atlas::write(Job& job, const std::string& name) const {
  const int count = static_cast<int>(tiles_.size());
  // About square: 10 tiles give 4 columns and 3 rows. At least one column also keeps the division
  // below from dividing by zero.
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
  const int rows = std::max(1, (count + columns - 1) / columns);
  const int pitch = tileSize_ + 2 * kGutter;

  Image sheet(columns * pitch * kDensity, rows * pitch * kDensity);
  for (int i = 0; i < count; ++i) {
    PasteExtruded(sheet, tiles_[i].image, i % columns * pitch * kDensity,
                  i / columns * pitch * kDensity);
  }
  WritePicture(job, name, sheet);
  // The first tile lies one gutter in from the edge, and neighbors are two gutters apart, one from
  // each.
  return {std::filesystem::path(name).filename(), columns * pitch, rows * pitch, kGutter,
          2 * kGutter};
}

}  // namespace bake
