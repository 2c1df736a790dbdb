// `bake level 3_1 ...`: draws baked play maps one under another, with what lies behind them and a
// mark for every object and spawn point.
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <pugixml.hpp>

#include "tools/bake/image/Image.h"
#include "tools/bake/levels/Groups.h"
#include "tools/bake/pipeline/Command.h"
#include "tools/bake/text/Lines.h"

namespace bake::levels {
namespace {

namespace fs = std::filesystem;

constexpr int kScreenHeight = 480;
constexpr int kBackMapPeriod = 1600;
// The image is anchored at the map's bottom, so what is left out comes off the top.
constexpr int kSkyMargin = 200;  // of the empty rows at a map's top, left out

// The chapter whose distance is drawn behind each tileset.
const std::map<std::string, int> kChapters = {
    {"swamp", 1}, {"lab", 2}, {"airfield", 2}, {"foundry", 3}};

// By kind, the objects whose picture stands on their position; the others show their number.
const std::map<int, const char*> kObjectPictures = {
    {0, "z0"}, {1, "xiangzi"}, {2, "a1"},  {3, "a1"},  {4, "a3"},   {5, "a4"},    {6, "a1"},
    {9, "a5"}, {10, "a7"},     {11, "b1"}, {13, "c1"}, {15, "key"}, {16, "men1"},
};

// A baked map with its tileset picture, read back from disk. loaded() is false if either the map
// or the picture could not be read, and callers test it before painting.
class MapFile {
 public:
  explicit MapFile(const fs::path& path) {
    if (!document_.load_file(path.c_str())) return;
    tileset_ =
        LoadImage(path.parent_path() / tilesetNode().child("image").attribute("source").value());
  }

  bool loaded() const { return !tileset_.empty(); }
  pugi::xml_node root() const { return document_.child("map"); }
  pugi::xml_node tilesetNode() const { return root().child("tileset"); }
  int tileSize() const { return root().attribute("tilewidth").as_int(); }
  int width() const { return root().attribute("width").as_int() * tileSize(); }
  int height() const { return root().attribute("height").as_int() * tileSize(); }

  // The canvas has its origin at the map's bottom left, and y down.
  void paint(cairo_t* canvas) const {
    const int columns = root().attribute("width").as_int();
    for (const pugi::xml_node layer : root().children("layer")) {
      // With the origin at the bottom, the first row of tiles starts a whole map height above it,
      // moved by the layer's own offset.
      const int top = layer.attribute("offsety").as_int() - height();
      int index = 0;
      for (const std::string& tile : Split(layer.child_value("data"), ',')) {
        paintTile(canvas, std::strtoul(tile.c_str(), nullptr, 10), index % columns * tileSize(),
                  top + index / columns * tileSize());
        ++index;
      }
    }
  }

 private:
  void paintTile(cairo_t* canvas, tmx::Gid gid, int x, int y) const {
    if (gid == 0) return;
    // Number 0 is an empty cell, so tiles count from 1, and the mirror flag must be masked off
    // first. With five columns, tile 7 has index 6 and lies in column 1 of row 1, both counted
    // from 0.
    const int index = static_cast<int>(gid & ~tmx::kMirrored) - 1;
    const int columns = tilesetNode().attribute("columns").as_int();
    const int margin = tilesetNode().attribute("margin").as_int();
    // Tiles in the picture lie one tile plus the spacing apart, after a margin at the edge.
    const int pitch = tileSize() + tilesetNode().attribute("spacing").as_int();
    const bool mirrored = gid & tmx::kMirrored;
    cairo_save(canvas);
    // Flipping draws to the left of the origin, so a mirrored tile is first moved right by its
    // width to land in the same cell.
    cairo_translate(canvas, x + (mirrored ? tileSize() : 0), y);
    cairo_scale(canvas, mirrored ? -1 : 1, 1);
    tileset_
        .cropped(margin + index % columns * pitch, margin + index / columns * pitch, tileSize(),
                 tileSize())
        .paintOn(canvas, 0, 0);
    cairo_restore(canvas);
  }

  pugi::xml_document document_;
  Image tileset_;
};

void PaintDistance(cairo_t* canvas, const fs::path& folder, const MapFile& play, int variant) {
  const auto known = kChapters.find(play.tilesetNode().attribute("name").value());
  // A tileset without an entry counts as chapter 0, which uses beijing1.png and the back maps that
  // start with "a".
  const int chapter = known == kChapters.end() ? 0 : known->second;
  const Image sky = LoadImage(folder / fmt::format("beijing{}.png", chapter + 1));
  for (int x = 0; x < play.width(); x += kScreenWidth) sky.paintOn(canvas, x, -kScreenHeight);

  const MapFile back(folder / fmt::format("{:c}{}levmg.tmx", 'a' + chapter, variant));
  for (int x = 0; back.loaded() && x < play.width(); x += kBackMapPeriod) {
    cairo_save(canvas);
    cairo_translate(canvas, x, 0);
    // A baked back map runs one screen past its period. The clip cuts that part off, so it does
    // not show through the next copy.
    cairo_rectangle(canvas, 0, -kScreenHeight, kBackMapPeriod, kScreenHeight);
    cairo_clip(canvas);
    back.paint(canvas);
    cairo_restore(canvas);
  }
}

// The square stands on the point, centred over it: red for a spawn point, blue for an object.
void PaintMark(cairo_t* canvas, double x, double y, int number, bool isSpawn) {
  constexpr double kSide = 22;
  cairo_set_source_rgb(canvas, isSpawn ? 0.9 : 0.1, 0.2, isSpawn ? 0.1 : 0.9);
  cairo_rectangle(canvas, x - kSide / 2, y - kSide, kSide, kSide);
  cairo_fill(canvas);
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_set_font_size(canvas, kSide * 0.7);
  cairo_move_to(canvas, x - kSide * 0.45, y - kSide * 0.25);
  cairo_show_text(canvas, std::to_string(number).c_str());
  // Showing text leaves a current point behind, which is cleared so that later drawing starts with
  // an empty path.
  cairo_new_path(canvas);
}

void PaintObjects(cairo_t* canvas, const fs::path& folder, const MapFile& play, const char* group) {
  // The view makes this compare the text of the names, not their addresses.
  const bool spawns = group == std::string_view(kSpawnGroup);
  for (const pugi::xml_node object : play.root().find_child_by_attribute("name", group)) {
    const double x = object.attribute("x").as_double();
    // The file counts y from the map's top, while the canvas has its origin at the bottom, so the
    // map's height comes off.
    const double y = object.attribute("y").as_double() - play.height();
    const int id = object.child("properties")
                       .find_child_by_attribute("name", "id")
                       .attribute("value")
                       .as_int();
    const auto name = kObjectPictures.find(id);
    if (name == kObjectPictures.end()) {
      // Spawn ids start at 101, above every id in kObjectPictures, so they always get a mark. It
      // shows the monster kind: 101 becomes 0.
      PaintMark(canvas, x, y, spawns ? id - kFirstSpawnId : id, spawns);
    } else {
      const Image picture = LoadImage(folder / fmt::format("{}.png", name->second));
      picture.paintOn(canvas, x, y - picture.height());
    }
  }
}

Image DrawMap(const fs::path& folder, const std::string& name) {
  const MapFile play(folder / (name + ".tmx"));
  const MapFile decoration(folder / (name + "jg.tmx"));
  // An empty image tells Preview that the play map or its decoration is missing.
  if (!play.loaded() || !decoration.loaded()) return {};

  // A map 960 high gives an image of 760, and one of 600 still gives a full screen of 480.
  Image image(play.width(), std::max(kScreenHeight, play.height() - kSkyMargin));
  const Canvas canvas = image.canvas();
  // Cairo's default source is opaque black, so this fills the background before anything is drawn.
  cairo_paint(canvas.get());
  cairo_translate(canvas.get(), 0, image.height());
  // The back map's variant follows the number before the underscore: 3_1 gives 2 and 4_0 gives 1.
  // A name that does not start with a number counts as 0 and gives 1. From here the layers are
  // painted from back to front, with the marks on top.
  PaintDistance(canvas.get(), folder, play, 1 + std::atoi(name.c_str()) % 2);
  decoration.paint(canvas.get());
  play.paint(canvas.get());
  PaintObjects(canvas.get(), folder, play, kObjectGroup);
  PaintObjects(canvas.get(), folder, play, kSpawnGroup);
  return image;
}

int Preview(const CommandLine& line) {
  std::vector<Image> maps;
  int width = 0;
  int height = 0;
  for (const std::string& name : line.arguments) {
    // The reference holds until the next emplace_back may move the images, so it is used within
    // this pass alone.
    const Image& map = maps.emplace_back(DrawMap(line.pack / "Tile", name));
    if (map.empty()) {
      // One missing map ends the command before any output is written.
      fmt::print(stderr, "The pack has no map \"{}\".\n", name);
      return 1;
    }
    width = std::max(width, map.width());
    height += map.height();
  }

  // The sheet is as wide as the widest map, and narrower ones are placed at its left edge.
  Image sheet(width, height);
  int top = 0;
  for (const Image& map : maps) {
    sheet.paste(map, 0, top);
    top += map.height();
  }
  // The stream is tested after the write, so a file that cannot be opened also gives exit code 1.
  return std::ofstream(line.output, std::ios::binary) << EncodePng(sheet) ? 0 : 1;
}

const Command kPreview("level", "Draws baked play maps, such as 3_1, with their objects", Preview);

}  // namespace
}  // namespace bake::levels
