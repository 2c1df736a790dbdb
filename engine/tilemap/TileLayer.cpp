/*
 * Draws a grid of tiles as quads cut from tileset pictures, and turns single tiles into sprites on
 * request. Both paths start from a cell's number: the low bits pick the tileset and the rectangle
 * in its picture, the two top bits the flips. A lifted tile's cell is set to 0, so draw passes
 * over it and the child sprite alone shows it.
 */
#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/tilemap/TileMap.h"

namespace engine {
namespace {

constexpr std::uint32_t kFlippedX = 1u << 31;
constexpr std::uint32_t kFlippedY = 1u << 30;
constexpr std::uint32_t kIdMask = (1u << 28) - 1;

Flip FlipOf(std::uint32_t cell) { return {(cell & kFlippedX) != 0, (cell & kFlippedY) != 0}; }

// With firstId 1, 8 columns, 32-pixel tiles, margin 1 and spacing 2, cell 11 has index 10: column
// 2, row 1, so x = 1 + 2 * 34 = 69 and y = 1 + 34 = 35.
Rect SourceOf(const Tileset& set, std::uint32_t cell) {
  const auto index = static_cast<int>((cell & kIdMask) - set.firstId);
  return {set.margin + index % set.columns * (set.tileSize.width + set.spacing),
          set.margin + index / set.columns * (set.tileSize.height + set.spacing),
          set.tileSize.width, set.tileSize.height};
}

// The cell that a distance falls in, held to 0..count.
int CellAt(float distance, float cellSize, int count) {
  // Clamped while still a float, because casting a float beyond int's range is undefined.
  const float cell = distance / cellSize;
  return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(count))) : 0;
}

}  // namespace

// The cells run row by row from the top, columns * rows of them, and the tilesets ascend by
// firstId. TileMap::read checks both before it makes a layer.
TileLayer::TileLayer(std::string name, TileGrid grid, std::vector<Tileset> tilesets,
                     std::vector<std::uint32_t> cells)
    : name_(std::move(name)),
      grid_(grid),
      tilesets_(std::move(tilesets)),
      cells_(std::move(cells)) {
  setSize({grid.columns * grid.tileSize.width, grid.rows * grid.tileSize.height});
  for (const Tileset& set : tilesets_) {
    largestTile_ = {std::max(largestTile_.width, set.tileSize.width),
                    std::max(largestTile_.height, set.tileSize.height)};
  }
}

Sprite* TileLayer::tileAt(int column, int row) {
  if (column < 0 || column >= grid_.columns || row < 0 || row >= grid_.rows) return nullptr;
  const int index = row * grid_.columns + column;
  if (const auto found = lifted_.find(index); found != lifted_.end()) return found->second;
  // Later calls find the sprite in lifted_, since the cell no longer tells what was there.
  const std::uint32_t cell = std::exchange(cells_[index], 0);
  const Tileset* set = tilesetOf(cell);
  if (!set) return nullptr;
  Sprite* tile = Sprite::create(SpriteFrame{set->texture, SourceOf(*set, cell)},
                                cornerOf(column, row), kCorner);
  tile->setFlipX(FlipOf(cell).x);
  tile->setFlipY(FlipOf(cell).y);
  addChild(tile, index);
  return lifted_[index] = tile;
}

void TileLayer::draw(DrawList& list, const Affine& toWorld) {
  // A tile larger than its cell reaches right and up, into the view from outside it.
  const Rect view = toWorld.inverse().bounds(list.clip());
  const Size cell = grid_.tileSize;
  const float top = size().height;
  const int firstColumn = CellAt(view.x - largestTile_.width, cell.width, grid_.columns);
  const int endColumn = CellAt(view.right() + cell.width, cell.width, grid_.columns);
  const int firstRow = CellAt(top - view.top(), cell.height, grid_.rows);
  // Row numbers grow downwards, so the view's bottom gives the last row. With top 320, cells 32
  // high, view.y 100 and a largest tile of 64, 284 / 32 gives 8: row 7 starts at y 64 and reaches
  // 128, while row 8 would end at 96, below the view.
  const int endRow = CellAt(top - view.y + largestTile_.height, cell.height, grid_.rows);

  const Paint paint = Paint::of(color(), opacity());
  for (int row = firstRow; row < endRow; ++row) {
    for (int column = firstColumn; column < endColumn; ++column) {
      const std::uint32_t tile = cells_[row * grid_.columns + column];
      const Tileset* set = tile ? tilesetOf(tile) : nullptr;
      if (!set) continue;
      const Vec2 corner = cornerOf(column, row);
      list.addQuad(set->texture, SourceOf(*set, tile),
                   {corner.x, corner.y, set->tileSize.width, set->tileSize.height}, toWorld, paint,
                   FlipOf(tile));
    }
  }
}

const Tileset* TileLayer::tilesetOf(std::uint32_t cell) const {
  // The owner is the last set whose firstId is not above the id: with first ids 1 and 65, id 64 is
  // in the first set and 65 in the second. Id 0, the empty cell, comes before them all and gives
  // null.
  const auto after = std::ranges::upper_bound(tilesets_, cell & kIdMask, {}, &Tileset::firstId);
  return after == tilesets_.begin() ? nullptr : &after[-1];
}

Vec2 TileLayer::cornerOf(int column, int row) const {
  return {column * grid_.tileSize.width, (grid_.rows - 1 - row) * grid_.tileSize.height};
}

}  // namespace engine
