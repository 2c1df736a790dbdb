// A composed picture to its files.
#include <fmt/format.h>
#include <glib.h>

#include <cmath>

#include "tools/bake/drawing/Raster.h"
#include "tools/bake/image/Sheet.h"
#include "tools/bake/pictures/Recipe.h"

namespace bake {
namespace {

// Renders a picture's cells into a grid and writes the result under the picture's name.
// BakePicture chooses by the extension: a .fnt becomes a text table with a packed page of glyphs,
// while a .png or .jpg becomes a plain image and, unless it is soft, a dense one too. For images,
// the recipe hash is checked first, so rendering is skipped when no file needs it. Both routes
// draw through Picture::render, which reports a grid that is too large as a failure of the job.
constexpr int kLargestSide = 16384;  // pixels
constexpr double kSpaceShare = 0.3;  // of a font's cell
constexpr int kGlyphOverlap = 1;     // neighbours share their outlines

// Each cell is cut to the width of its ink.
void BakeBitmapFont(Job& job, const Picture& font) {
  const Image strip = font.render(job, kDensity);
  const int width = font.width * kDensity, height = font.height * kDensity;
  std::vector<Frame> glyphs;
  for (int i = 0; i < std::ssize(font.characters); ++i) {
    // Uses the same column and row order as Picture::render, so character i must belong to cell i.
    const Image cell =
        strip.cropped(i % font.columns * width, i / font.columns * height, width, height);
    Box ink = cell.inkBox();
    // A blank cell, such as a space, has no ink to measure; 0.3 of the cell's width stands in, 6
    // units for a cell of 20.
    if (ink.width == 0) ink.width = width * kSpaceShare;
    // Rounds up to whole units, so the crop keeps all the ink and is a multiple of kDensity wide.
    const int units = static_cast<int>(std::ceil(ink.width / kDensity));
    glyphs.push_back(
        {font.characters[i], cell.cropped(static_cast<int>(ink.x), 0, units * kDensity, height)});
  }
  const PackedSheet page = PackSheet(glyphs);
  const auto pageName = std::filesystem::path(font.name).replace_extension(".png");
  std::string text = fmt::format("common lineHeight={}\npage id=0 file=\"{}\"\n", font.height,
                                 pageName.filename().native());
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const Box& box = page.boxes[i];
    // The id is the first code point of the glyph's name, and boxes[i] has to belong to glyphs[i].
    text += fmt::format("char id={} x={} y={} width={} height={} xoffset=0 yoffset=0 xadvance={}\n",
                        g_utf8_get_char(glyphs[i].name.c_str()), box.x, box.y, box.width,
                        box.height, box.width - kGlyphOverlap);
  }
  job.write(font.name, text);
  WritePicture(job, pageName, page.image);
}

}  // namespace

uint64_t Picture::recipe() const {
  return Hash(fmt::format("{} {} {}", columns, soft, fmt::join(cells, "")));
}

Image Picture::render(Job& job, int density) const {
  // Rounds up, so a part-filled last row counts: 10 cells in 4 columns need 3 rows.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const int cellWidth = width * density, cellHeight = height * density;
  if (std::max(cellWidth * columns, cellHeight * rows) > kLargestSide) {
    job.fail(place, name + " is too large; give it fewer columns, or make it soft");
    return {};
  }
  Image image(cellWidth * columns, cellHeight * rows);
  // Each cell is drawn on its own image and pasted into its own rectangle, so the order of the
  // cells does not matter.
  job.forEach(cells.size(), [&](size_t index) {
    Image cell(cellWidth, cellHeight);
    Rasterize(job, place, cells[index], cell, {0, 0, 1.0 * cellWidth, 1.0 * cellHeight});
    const int i = static_cast<int>(index);
    image.paste(cell, i % columns * cellWidth, i / columns * cellHeight);
  });
  return image;
}

void BakePicture(Job& job, const Picture& picture) {
  const std::string& name = picture.name;
  if (name.ends_with(".fnt")) return BakeBitmapFont(job, picture);
  if (!name.ends_with(".png") && !name.ends_with(".jpg")) {
    job.fail(picture.place, fmt::format("\"{}\" is not a .png, .jpg or .fnt", name));
    return;
  }
  const uint64_t recipe = picture.recipe();
  const bool needsPlain = !job.keep(name, recipe);
  // Kept apart from the check above so that either file can be renewed alone. A soft picture does
  // not ask about a dense file.
  const bool needsDense = !picture.soft && !job.keep(DenseName(name), recipe);
  if (!needsPlain && !needsDense) return;
  // One rendering serves both files: the plain image is the dense one halved, even when the plain
  // file alone is needed.
  const Image image = picture.render(job, picture.soft ? 1 : kDensity);
  if (needsDense) WriteImage(job, DenseName(name), image, recipe);
  if (needsPlain) WriteImage(job, name, picture.soft ? image : image.halved(), recipe);
}

}  // namespace bake
