/*
 * Lays labelled pictures out in rows on one sheet, and offers this as a command for baked files.
 * The command picks files by the start of their names, loads and sorts them, shortens the labels
 * and writes the sheet as PNG. ContactSheet itself takes any list of exhibits: it first finds a
 * box for each, then makes an image large enough and has Show draw them.
 */
#include "tools/bake/image/ContactSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/pipeline/Command.h"
#include "tools/bake/pipeline/Files.h"

namespace bake {
namespace {

constexpr double kWidth = 1600;
constexpr double kGap = 8;
constexpr double kLabelSize = 11;
constexpr double kLabelHeight = 15;
// An estimate for reserving room, as the layout is done before there is a canvas to measure text
// on.
constexpr double kLetterWidth = 5.6;
constexpr double kTallest = 16000;

// Labels leave out the folders that all the names share.
size_t SharedFolderLength(const std::vector<Exhibit>& exhibits) {
  const std::string& first = exhibits.front().label;
  const auto differs = std::ranges::mismatch(first, exhibits.back().label).in1;
  return first.substr(0, differs - first.begin()).rfind('/') + 1;
}

Exhibit LoadExhibit(const CommandLine& line, const std::string& name) {
  // The dense picture has kDensity times the pixels, so its scale is divided by that and both
  // kinds come out equally large.
  Exhibit exhibit{name, LoadImage(line.pack / DenseName(name)), line.zoom / kDensity};
  if (exhibit.image.empty()) exhibit = {name, LoadImage(line.pack / name), line.zoom};
  // Shrinks what is wider than the sheet without its gaps: 3168 pixels at scale 1 get 1584 / 3168
  // = 0.5.
  exhibit.scale = std::min(exhibit.scale, (kWidth - 2 * kGap) / exhibit.image.width());
  return exhibit;
}

int RunSheet(const CommandLine& line) {
  std::vector<Exhibit> exhibits;
  for (const std::string& name : SourceTree(line.pack).list("")) {
    const auto begins = [&](const std::string& prefix) { return name.starts_with(prefix); };
    const bool isPicture = name.ends_with(".png") || name.ends_with(".jpg");
    // Dense files get no exhibit of their own, since LoadExhibit tries them under the plain name.
    if (isPicture && name.find("@2x.") == std::string::npos &&
        std::ranges::any_of(line.arguments, begins)) {
      exhibits.push_back(LoadExhibit(line, name));
    }
  }
  if (exhibits.empty()) {
    fmt::print(stderr, "no picture in {} has such a name\n", line.pack.native());
    return 1;
  }
  // Frame 10 comes after frame 9.
  std::ranges::sort(exhibits, [](const Exhibit& a, const Exhibit& b) {
    return strverscmp(a.label.c_str(), b.label.c_str()) < 0;
  });
  const size_t shared = SharedFolderLength(exhibits);
  for (Exhibit& exhibit : exhibits) {
    // Drops the ending too: "ui/a.png" becomes "a". This must follow loading and sorting, which
    // need the full name.
    exhibit.label = exhibit.label.substr(shared, exhibit.label.rfind('.') - shared);
  }
  if (!WriteFile(line.output, EncodePng(ContactSheet(exhibits)))) {
    fmt::print(stderr, "cannot write {}\n", line.output.native());
    return 1;
  }
  fmt::print("{} pictures on {}\n", exhibits.size(), line.output.native());
  return 0;
}

const Command kSheet("sheet", "A contact sheet of the baked pictures whose names begin so",
                     RunSheet);

void Show(cairo_t* canvas, const Exhibit& exhibit, const Box& box) {
  cairo_set_source_rgb(canvas, 0.42, 0.46, 0.52);
  cairo_rectangle(canvas, box.x, box.y, box.width, box.height);
  cairo_fill(canvas);
  cairo_set_source_rgb(canvas, 1, 1, 1);
  // Text is placed by its baseline, so the rest of kLabelHeight is left for letters that reach
  // below it.
  cairo_move_to(canvas, box.x, box.y + box.height + kLabelSize);
  cairo_show_text(canvas, exhibit.label.c_str());
  cairo_save(canvas);
  cairo_translate(canvas, box.x, box.y);
  cairo_scale(canvas, exhibit.scale, exhibit.scale);
  exhibit.image.paintOn(canvas, 0, 0);
  cairo_restore(canvas);
}

}  // namespace

Image ContactSheet(const std::vector<Exhibit>& exhibits) {
  std::vector<Box> boxes;
  double x = kGap, y = kGap, right = kGap, bottom = kGap;
  for (const Exhibit& exhibit : exhibits) {
    const double width = exhibit.image.width() * exhibit.scale;
    const double height = exhibit.image.height() * exhibit.scale;
    // A long label under a narrow picture needs room too, or it would run into the next one.
    const double room = std::max(width, static_cast<double>(exhibit.label.size()) * kLetterWidth);
    // A new row starts below the tallest box so far. An exhibit too wide for any row stands alone,
    // and the sheet grows beyond kWidth for it.
    if (x + room + kGap > kWidth) {
      x = kGap;
      y = bottom;
    }
    boxes.push_back({x, y, width, height});
    // A picture 100 wide and 50 high at 8, 8 puts the next at x = 116 and the next row at y = 81.
    // Rounding up keeps corners on whole pixels.
    x = std::ceil(x + room + kGap);
    right = std::max(right, x);
    bottom = std::max(bottom, std::ceil(y + height + kLabelHeight + kGap));
  }
  // Whatever lies below kTallest is cut off.
  Image sheet(static_cast<int>(right), static_cast<int>(std::min(bottom, kTallest)));
  const Canvas canvas = sheet.canvas();
  cairo_set_source_rgb(canvas.get(), 0.33, 0.36, 0.42);
  cairo_paint(canvas.get());
  cairo_select_font_face(canvas.get(), "Liberation Sans", CAIRO_FONT_SLANT_NORMAL,
                         CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(canvas.get(), kLabelSize);
  for (size_t i = 0; i < exhibits.size(); ++i) Show(canvas.get(), exhibits[i], boxes[i]);
  return sheet;
}

}  // namespace bake
