/*
 * Paints a segment into two maps of equal size: what lies behind the land goes to the decoration
 * map, the land and the liquids to the play map. Stamps are laid on a grid of tile stacks, one for
 * each cell, which are then sliced by depth into layers. One random generator serves all the
 * scattering of a segment, so every draw shifts those after it, and the order of calls decides
 * both what covers what and where props end up.
 */
#include "tools/bake/levels/Scenery.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "tools/bake/levels/Terrain.h"

namespace bake::levels {
namespace {

constexpr int kSkyRows = 10;  // above the grid, for tall props
constexpr int kLayersOfTallStack = 8;

// The tiles that lie over one another in each cell, the hindmost first.
class Stacks {
 public:
  Stacks(const Atlas& atlas, int columns, int rows)
      : atlas_(atlas), columns_(columns), rows_(rows), cells_(columns * rows) {}

  // Places the stamp by its bottom left cell, in front of everything so far.
  void add(const Stamp& stamp, int left = 0, int bottom = 0) {
    forEachTile(stamp, left, bottom, [&](std::vector<tmx::Gid>& stack, tmx::Gid tile) {
      // Nothing behind an opaque tile can be seen; dropping it keeps the stacks, and so the number
      // of layers, low.
      if (atlas_.isOpaque(tile)) stack.clear();
      stack.push_back(tile);
    });
  }

  // Drops what a stamp of the map in front would hide.
  void hideBehind(const Stamp& stamp) {
    forEachTile(stamp, 0, 0, [&](std::vector<tmx::Gid>& stack, tmx::Gid tile) {
      if (atlas_.isOpaque(tile)) stack.clear();
    });
  }

  size_t depth() const { return std::ranges::max(cells_, {}, &std::vector<tmx::Gid>::size).size(); }

  // The map must be as large as the stacks, since a layer takes one tile from each. A stack deeper
  // than `count` loses its foremost tiles.
  void appendLayers(tmx::Map& map, std::string_view name, size_t count, int sink) const {
    for (size_t depth = 0; depth < count; ++depth) {
      tmx::Layer& layer = map.addLayer(fmt::format("{} {}", name, depth + 1), sink);
      std::ranges::transform(cells_, layer.tiles.begin(), [&](const std::vector<tmx::Gid>& stack) {
        return depth < stack.size() ? stack[depth] : 0;
      });
    }
  }

 private:
  void forEachTile(const Stamp& stamp, int left, int bottom, auto visit) {
    // Stamps and tiles are stored from the top down, while `bottom` counts up. In 30 rows, a stamp
    // of 3 at bottom 4 starts at row 23; a stamp of 5 at bottom 28 gives -3, and the loop skips
    // its first three rows.
    const int top = rows_ - bottom - stamp.rows;
    for (int y = std::max(0, -top); y < std::min(stamp.rows, rows_ - top); ++y) {
      for (int x = std::max(0, -left); x < std::min(stamp.columns, columns_ - left); ++x) {
        if (stamp.at(x, y) != 0) visit(cells_[(top + y) * columns_ + left + x], stamp.at(x, y));
      }
    }
  }

  const Atlas& atlas_;
  int columns_;
  int rows_;
  std::vector<std::vector<tmx::Gid>> cells_;
};

// Strews props by the name of the map, so that a segment looks the same in every bake.
class Dresser {
 public:
  Dresser(Theme& theme, const Level& level, size_t segment)
      : theme_(theme),
        level_(level),
        segment_(level.segments[segment]),
        skyline_(Skyline(segment_.grid)),
        random_(Hash(level.mapName(segment))) {}

  void strew(Scatter::Footing footing, Stacks& stacks) {
    for (const Scatter& scatter : theme_.scatters()) {
      if (scatter.footing != footing) continue;
      strew(scatter, std::nullopt, stacks);
      if (footing != Scatter::Footing::kLevel || scatter.indoors != true) continue;
      for (const int storey : storeys()) strew(scatter, storey, stacks);
    }
  }

  void placeLandmarks(Stacks& stacks) {
    for (const Landmark& landmark : segment_.landmarks) {
      const Prop& prop = theme_.prop(landmark.prop, landmark.place);
      const int left = landmark.column - prop.originColumn;
      const int row = landmark.row.value_or(lowestGround(left, prop.stamp.columns));
      stacks.add(prop.stamp, left, row - prop.rowsBelowOrigin);
    }
  }

 private:
  // Both ends are included, and `most` must not be below `least`. The numbers of std::mt19937_64
  // are fixed by the standard but those of std::uniform_int_distribution are not, so the plain
  // remainder keeps a bake the same with any library.
  int roll(int least, int most) { return least + static_cast<int>(random_() % (most - least + 1)); }

  int skylineAt(int column) const {
    return skyline_[std::clamp(column, 0, segment_.grid.columns() - 1)];
  }

  int lowestGround(int left, int columns) const {
    int lowest = skylineAt(left);
    for (int x = left; x < left + columns; ++x) lowest = std::min(lowest, skylineAt(x));
    return lowest;
  }

  bool isLevel(int left, int columns, int row) const {
    for (int x = left; x < left + columns; ++x) {
      if (!segment_.grid.hasFloor(x, row)) return false;
    }
    return true;
  }

  std::optional<int> rowInGround(const Prop& prop, int left) {
    int lowest = segment_.grid.rows();
    for (int x = left - 1; x <= left + prop.stamp.columns; ++x) {
      lowest = std::min(lowest, segment_.grid.groundLevel(x));
    }
    // The ground is measured one column beyond the prop on both sides, so it also keeps below the
    // edge of a lower step. At ground level 12, a prop of 3 rows may start at 9 less the crust at
    // most.
    const int highest = lowest - kCrustRows - prop.stamp.rows;
    if (highest < 0) return std::nullopt;
    return roll(0, highest) + prop.rowsBelowOrigin;
  }

  // The row for the prop's origin, if it can stand there: on an upper storey, or on the ground.
  std::optional<int> rowFor(const Prop& prop, Scatter::Footing footing, int left,
                            std::optional<int> storey) {
    if (footing == Scatter::Footing::kBuried) return rowInGround(prop, left);
    const int columns = prop.stamp.columns;
    const int row = storey.value_or(lowestGround(left, columns));
    // A prop of the lowest footing needs no level floor: it starts at the lowest column under it,
    // and the land in front hides what the higher ones cover.
    const bool stands = footing == Scatter::Footing::kLowest || isLevel(left, columns, row);
    return stands && !meetsLandmark(left, columns, row) ? std::optional(row) : std::nullopt;
  }

  // The floors of the slabs of ground that hang before a back wall.
  std::vector<int> storeys() const {
    const Grid& grid = segment_.grid;
    std::vector<int> rows;
    for (const Run& slab : grid.runs({&mark::kGround, 1})) {
      // A slab in the grid's top row gives no storey, as its floor would lie above the grid.
      const bool hangs = !grid.isLand(slab.column, slab.row - 1);
      if (hangs && slab.row + 1 < grid.rows()) rows.push_back(slab.row + 1);
    }
    return rows;
  }

  // Whether a landmark, which wants its place to itself, stands there.
  bool meetsLandmark(int left, int columns, int row) {
    return std::ranges::any_of(segment_.landmarks, [&](const Landmark& landmark) {
      const Prop& prop = theme_.prop(landmark.prop, landmark.place);
      const int start = landmark.column - prop.originColumn;
      // Touching is not meeting: a prop in columns 10 to 13 is clear of a landmark that starts at
      // 14. A landmark without a row of its own meets props on any row.
      return left < start + prop.stamp.columns && start < left + columns &&
             landmark.row.value_or(row) == row;
    });
  }

  bool suits(const Scatter& scatter, int left, int columns) const {
    const auto suitsColumn = [&](int column) {
      column = std::clamp(column, 0, segment_.grid.columns() - 1);
      return *scatter.indoors == std::ranges::any_of(segment_.walls, [&](const Wall& wall) {
        return column >= wall.column && column < wall.column + wall.columns;
      });
    };
    return !scatter.indoors || (suitsColumn(left) && suitsColumn(left + columns - 1));
  }

  // A prop is drawn from the front of the queue and goes to its back, so none comes again soon.
  void strew(const Scatter& scatter, std::optional<int> storey, Stacks& stacks) {
    // The level's own list replaces the theme's, and an empty one switches the scatter off.
    const auto own = level_.scatters.find(scatter.name);
    std::vector<std::string> queue = own != level_.scatters.end() ? own->second : scatter.props;
    const int last = static_cast<int>(queue.size()) - 1;
    if (last < 0) return;
    for (int i = last; i > 0; --i) std::swap(queue[i], queue[roll(0, i)]);

    for (int left = roll(-1, scatter.mostGap / 2); left < segment_.grid.columns();) {
      // Drawn from about the first third: with 7 props, from places 0 to 2. A prop sent back to
      // place 6 needs four others placed before it can be drawn again.
      const auto next = queue.begin() + roll(0, last / 3);
      const Prop& prop = theme_.prop(*next, segment_.place);
      const auto row = rowFor(prop, scatter.footing, left, storey);
      if (!row || !suits(scatter, left, prop.stamp.columns)) {
        ++left;
        continue;
      }
      std::rotate(next, next + 1, queue.end());
      // The roll is made only for props that may be mirrored, so changing that flag on one prop
      // moves the ones that follow.
      const bool mirrored = prop.mayMirror && roll(0, 1) == 1;
      stacks.add(mirrored ? prop.stamp.mirrored() : prop.stamp, left, *row - prop.rowsBelowOrigin);
      // A negative gap lets props overlap; the step of at least 1 keeps the loop from standing
      // still.
      left += std::max(1, prop.stamp.columns + roll(scatter.leastGap, scatter.mostGap));
    }
  }

  Theme& theme_;
  const Level& level_;
  const Segment& segment_;
  // Built from segment_, so it must be declared after it.
  std::vector<int> skyline_;
  std::mt19937_64 random_;
};

}  // namespace

SegmentMaps PaintSegment(Job& job, Theme& theme, const Level& level, size_t index) {
  const Segment& segment = level.segments[index];
  const Grid& grid = segment.grid;
  const tmx::Map blank{grid.columns(), level.rows > 0 ? level.rows : grid.rows() + kSkyRows, kCell};
  SegmentMaps maps{blank, blank};
  Dresser dresser(theme, level, index);
  const Stamp land = PaintGround(theme, grid);

  Stacks behind(theme.atlas(), blank.columns, blank.rows);
  behind.add(PaintWalls(theme, segment, blank.rows));
  dresser.strew(Scatter::Footing::kLowest, behind);
  dresser.placeLandmarks(behind);
  behind.add(PaintSupports(theme, grid));
  dresser.strew(Scatter::Footing::kLevel, behind);
  // Must follow the last add: a prop added later would keep tiles that the land covers, and these
  // could cost extra layers.
  behind.hideBehind(land);
  behind.appendLayers(maps.decoration, "scenery", std::max<size_t>(behind.depth(), 1), level.sink);

  // The game draws the last layer of four, or the last two of eight, over the figures.
  if (level.tileLayers != kLayersOfTallStack && level.tileLayers != kLayersOfTallStack / 2) {
    job.fail({segment.place.file}, "a play map has 4 or 8 tile layers");
    return maps;
  }
  Stacks ground(theme.atlas(), blank.columns, blank.rows);
  ground.add(land);
  dresser.strew(Scatter::Footing::kBuried, ground);
  // Of 4 layers the ground gets three, of 8 seven; the last is left for the liquids, which are
  // thus drawn over the figures.
  ground.appendLayers(maps.play, "ground", level.tileLayers - 1, level.sink);
  Stacks front(theme.atlas(), blank.columns, blank.rows);
  front.add(PaintLiquids(theme, grid));
  front.appendLayers(maps.play, "front", 1, level.sink);
  return maps;
}

}  // namespace bake::levels
