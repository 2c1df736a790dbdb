/*
 * Draws the land, the liquids, the supports of ledges and the back walls with cairo, and cuts each
 * picture into a stamp of tiles. A painter collects a path in map pixels, fills it with a repeated
 * texture and ends with cut(), after which it can draw no more. Later strokes cover earlier ones,
 * so the land is painted from its inside out to its edges. Hollow columns, without ground or with
 * a bog on it, borrow their height from their neighbours, and the placing of props relies on the
 * same heights.
 */
#include "tools/bake/levels/Terrain.h"

#include <algorithm>

namespace bake::levels {
namespace {

constexpr int kTallestPost = 9;  // cells; a ledge higher than that hangs on the back wall

// A canvas in map pixels with y up. Textures repeat from the map's origin, so that the same
// stretch of ground gives the same tiles wherever it lies.
class Painter {
 public:
  Painter(Theme& theme, int columns, int rows)
      : theme_(theme),
        image_(columns * kCell * kDensity, rows * kCell * kDensity),
        canvas_(image_.canvas()) {
    // In cairo y runs down from the top; moving the origin to the bottom and negating y makes
    // heights count up as in the grid.
    cairo_translate(cr(), 0, image_.height());
    cairo_scale(cr(), kDensity, -kDensity);
  }

  cairo_t* cr() { return canvas_.get(); }

  // Fills the current path.
  void fill(Piece piece, double x = 0, double y = 0) {
    const Cutout& art = theme_.piece(piece);
    // Without art the path must still be dropped, or the next fill would paint it too.
    if (art.image.empty()) return cairo_new_path(cr());
    // The surface borrows the art's pixels instead of copying them. As a source it is only read,
    // so the const_cast leads to no change in the art.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(&art.image.at(0, 0))),
        CAIRO_FORMAT_ARGB32, art.image.width(), art.image.height(),
        art.image.width() * sizeof(uint32_t));
    cairo_save(cr());
    // The path was fixed in device space when it was built, so the matrix now moves only the
    // texture. The second scale turns y down again, the way the art is stored.
    cairo_translate(cr(), x + art.box.x, y - art.box.y);
    cairo_scale(cr(), 1.0 / kDensity, -1.0 / kDensity);
    cairo_set_source_surface(cr(), surface, 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr()), CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(cairo_get_source(cr()), CAIRO_FILTER_BILINEAR);
    cairo_fill(cr());
    cairo_restore(cr());
    cairo_surface_destroy(surface);
  }

  // A level or leaning strip, from (x, y) to the right.
  void strip(Piece piece, int x, int y, int width, double lean = 0) {
    const Box& box = theme_.piece(piece).box;
    // Lifts each point by y + lean * (its x - the strip's x): with lean 0.5, the strip lies 20
    // higher 40 pixels further on. The x of a point stays as it is, so adjoining strips continue
    // one texture.
    const cairo_matrix_t shear{1, lean, 0, 1, 0, y - lean * x};
    cairo_save(cr());
    cairo_transform(cr(), &shear);
    // The box is measured downward from the line: with y -8 and height 20, the band reaches from
    // 12 below the line to 8 above it.
    cairo_rectangle(cr(), x, -box.y - box.height, width, box.height);
    fill(piece);
    cairo_restore(cr());
  }

  // One cell's worth of a strip that runs up the left (`facing` 1) or right (-1) of a wall.
  void upright(Piece piece, int x, int y, int facing) {
    const Box& box = theme_.piece(piece).box;
    // Only x moves to the wall; y stays that of the map, so the texture runs on from one cell to
    // the next.
    turned(x, 0, facing, [&] {
      cairo_rectangle(cr(), box.x, y, box.width, kCell);
      fill(piece);
    });
  }

  void single(Piece piece, int x, int y, int facing = 1) {
    const Box& box = theme_.piece(piece).box;
    turned(x, y, facing, [&] {
      cairo_rectangle(cr(), box.x, -box.y - box.height, box.width, box.height);
      fill(piece);
    });
  }

  Stamp cut() {
    canvas_.reset();
    return theme_.atlas().cut(image_);
  }

 private:
  void turned(int x, int y, int facing, auto paint) {
    cairo_save(cr());
    cairo_translate(cr(), x, y);
    cairo_scale(cr(), facing, 1);
    paint();
    cairo_restore(cr());
  }

  Theme& theme_;
  Image image_;
  // Draws into image_, so it is declared after it and destroyed before it.
  Canvas canvas_;
};

std::vector<Run> RunsOf(const Grid& grid, char mark) { return grid.runs({&mark, 1}); }

// Only adds to the current path; the caller then fills it or clips to it, and either one uses it
// up.
void TraceLand(cairo_t* cr, const Grid& grid) {
  for (const Run& run : RunsOf(grid, mark::kGround)) {
    cairo_rectangle(cr, run.left(), run.bottom(), run.width(), kCell);
  }
  for (const Run& slope : grid.runs("/\\")) {
    cairo_move_to(cr, slope.left(), slope.bottom());
    cairo_line_to(cr, slope.right(), slope.bottom());
    cairo_line_to(cr, slope.mark == mark::kRise ? slope.right() : slope.left(), slope.top());
    cairo_close_path(cr);
  }
}

void PaintSurfaces(Painter& painter, const Grid& grid, Piece piece) {
  for (const Run& cell : grid.cells("#")) {
    // Under a bog the ground keeps its crust but gets no top.
    const bool drowned = piece == Piece::kTop && grid.at(cell.column, cell.row + 1) == mark::kBog;
    if (drowned || grid.isLand(cell.column, cell.row + 1)) continue;
    painter.strip(piece, cell.left(), cell.top(), kCell);
  }
  for (const Run& slope : grid.runs("/\\")) {
    const bool rises = slope.mark == mark::kRise;
    // A slope 3 cells long climbs one cell, a lean of 1/3. A falling one starts at its upper left
    // corner and leans by -1/3.
    painter.strip(piece, slope.left(), rises ? slope.bottom() : slope.top(), slope.width(),
                  (rises ? 1.0 : -1.0) / slope.length);
  }
}

// Calls paint(cell, x, facing) for each side of a ground cell that is open to the air.
void ForEachFace(const Grid& grid, auto paint) {
  for (const Run& cell : grid.cells("#")) {
    if (!grid.isLand(cell.column - 1, cell.row)) paint(cell, cell.left(), 1);
    if (!grid.isLand(cell.column + 1, cell.row)) paint(cell, cell.right(), -1);
  }
}

void PaintEdges(Painter& painter, const Grid& grid) {
  ForEachFace(grid, [&](const Run& cell, int x, int facing) {
    painter.upright(Piece::kSide, x, cell.bottom(), facing);
    // At the foot of a step the face goes on down, to give the lower ground's crust an end.
    for (int row = cell.row - 1; row >= cell.row - kCrustRows; --row) {
      // For a left face, `facing` 1, the column beside it is the one before the cell. The face
      // ends at the first row where either column is not ground, so it never runs on into open
      // air.
      if (!grid.isGround(cell.column, row) || !grid.isGround(cell.column - facing, row)) break;
      painter.upright(Piece::kSide, x, row * kCell, facing);
    }
  });
  for (const Run& cell : grid.cells("#")) {
    if (grid.isLand(cell.column, cell.row - 1)) continue;
    painter.strip(Piece::kUnder, cell.left(), cell.bottom(), kCell);
  }
  PaintSurfaces(painter, grid, Piece::kTop);
  // Corners come last, to cover the joint between side and top. A face with more land above it has
  // no corner.
  ForEachFace(grid, [&](const Run& cell, int x, int facing) {
    if (grid.isLand(cell.column, cell.row + 1)) return;
    painter.single(Piece::kCorner, x, cell.top(), facing);
  });
}

void PaintLedges(Painter& painter, const Grid& grid) {
  for (const Run& ledge : RunsOf(grid, mark::kLedge)) {
    painter.strip(Piece::kLedge, ledge.left(), ledge.top(), ledge.width());
    painter.single(Piece::kLedgeEnd, ledge.left(), ledge.top());
    painter.single(Piece::kLedgeEnd, ledge.right(), ledge.top(), -1);
  }
}

void PaintPost(Painter& painter, const Grid& grid, int column, int ledgeRow) {
  int foot = ledgeRow;
  while (foot > 0 && !grid.hasFloor(column, foot) && !grid.isGround(column, foot - 1)) --foot;
  // A ledge in row 12 over a foot in row 4 is 8 above it and gets a post through rows 4 to 12;
  // with the foot in row 2 it would be 10, and there is none.
  if (ledgeRow - foot > kTallestPost) return;
  cairo_rectangle(painter.cr(), column * kCell, foot * kCell, kCell, (ledgeRow + 1 - foot) * kCell);
  painter.fill(Piece::kPost);
}

bool IsHollow(const Grid& grid, int column) {
  const int level = grid.groundLevel(column);
  return level == 0 || grid.at(column, level) == mark::kBog;
}

}  // namespace

Stamp PaintGround(Theme& theme, const Grid& grid) {
  Painter painter(theme, grid.columns(), grid.rows() + 1);
  TraceLand(painter.cr(), grid);
  painter.fill(Piece::kFill);

  // The fill used up the first path, so the land is traced again. The clip keeps the crust inside
  // the land, and must be lifted before the edges and ledges, which may reach beyond it.
  TraceLand(painter.cr(), grid);
  cairo_clip(painter.cr());
  PaintSurfaces(painter, grid, Piece::kCrust);
  cairo_reset_clip(painter.cr());

  PaintEdges(painter, grid);
  PaintLedges(painter, grid);
  for (const Run& vent : grid.cells({&mark::kGas, 1})) {
    painter.single(Piece::kVent, vent.middle(), vent.bottom());
  }
  return painter.cut();
}

Stamp PaintLiquids(Theme& theme, const Grid& grid) {
  const std::vector<int> skyline = Skyline(grid);
  Painter painter(theme, grid.columns(), std::ranges::max(skyline) + 2);
  for (int column = 0; column < grid.columns(); ++column) {
    const int bed = grid.groundLevel(column);
    int surface = bed;
    while (grid.at(column, surface) == mark::kBog) ++surface;
    if (surface > bed) {
      // The clip starts at the bed, so that the strip of a shallow bog does not paint over the
      // ground below it.
      cairo_rectangle(painter.cr(), column * kCell, bed * kCell, kCell, grid.rows() * kCell);
      cairo_clip(painter.cr());
      painter.strip(Piece::kBog, column * kCell, surface * kCell, kCell);
      cairo_reset_clip(painter.cr());
    } else if (bed == 0) {
      painter.strip(Piece::kPit, column * kCell, 0, kCell);
    }
  }
  return painter.cut();
}

Stamp PaintSupports(Theme& theme, const Grid& grid) {
  Painter painter(theme, grid.columns(), grid.rows() + 1);
  const std::vector<int> skyline = Skyline(grid);
  for (int column = 0; column < grid.columns(); ++column) {
    if (!IsHollow(grid, column)) continue;
    // The strip is set at the height of the lower bank, not at the bed, so it lines up with the
    // land beside the hollow.
    painter.strip(Piece::kChasm, column * kCell, skyline[column] * kCell, kCell);
  }
  for (const Run& ledge : RunsOf(grid, mark::kLedge)) {
    PaintPost(painter, grid, ledge.column, ledge.row);
    // A ledge of one cell has both ends in the same column and needs just the one post.
    if (ledge.length > 1) PaintPost(painter, grid, ledge.column + ledge.length - 1, ledge.row);
  }
  return painter.cut();
}

Stamp PaintWalls(Theme& theme, const Segment& segment, int mapRows) {
  if (segment.walls.empty()) return {};
  Painter painter(theme, segment.grid.columns(), mapRows);
  for (const auto [column, columns, rows] : segment.walls) {
    cairo_rectangle(painter.cr(), column * kCell, 0, columns * kCell, rows * kCell);
    painter.fill(Piece::kWall);
    for (int row = 0; row < rows; ++row) {
      painter.upright(Piece::kPillar, column * kCell, row * kCell, 1);
      painter.upright(Piece::kPillar, (column + columns) * kCell, row * kCell, 1);
    }
    if (rows <= segment.grid.rows()) continue;  // the grid itself draws this wall's roof
    // The roof is one cell wider than the wall on both sides: a wall in columns 5 to 8 gets one
    // from 4 to 9.
    painter.strip(Piece::kUnder, (column - 1) * kCell, rows * kCell, (columns + 2) * kCell);
  }
  return painter.cut();
}

std::vector<int> Skyline(const Grid& grid) {
  std::vector<int> skyline;
  for (int column = 0; column < grid.columns(); ++column) {
    int left = column;
    int right = column;
    while (left > 0 && IsHollow(grid, left)) --left;
    while (right < grid.columns() - 1 && IsHollow(grid, right)) ++right;
    // Ground levels 5, 0, 0, 3 give 5, 3, 3, 3; a solid column keeps its own level. Where a hollow
    // reaches the map's edge, the edge column stands in for the bank, so 0, 0, 4 stays as it is.
    skyline.push_back(std::min(grid.groundLevel(left), grid.groundLevel(right)));
  }
  return skyline;
}

}  // namespace bake::levels
