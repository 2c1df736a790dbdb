// Bakes an .arenas file: a terrain's tileset, and the maps that use it.
#include "tools/bake/arenas/Arena.h"
#include "tools/bake/drawing/Drawings.h"
#include "tools/bake/levels/Atlas.h"
#include "tools/bake/text/Lines.h"

namespace bake::arenas {
namespace {

struct Terrain {
  tmx::Tileset tileset;
  ObstacleTiles tiles{};
};

Terrain BakeTerrain(Job& job, const Line& line) {
  Drawings drawings(job);
  const Part part = drawings.find(line.words[2].text, line.place);
  Terrain terrain;
  Atlas atlas(kTile);
  // An empty part ends the loop before it starts. Tile i belongs to kObstacles[i], which is the
  // order that Arena::addLayer counts on.
  for (size_t i = 0; i < kObstacles.size() && part; ++i) {
    const Image image =
        drawings.render(part, {0, 0, kTile, kTile}, kDensity, {{"tile", kObstacles[i].name}});
    if (!job.failed()) terrain.tiles[i] = atlas.cut(image).at(0, 0);
  }
  if (!job.failed()) terrain.tileset = atlas.write(job, line.words[1].text);
  return terrain;
}

// What stands between the bars, if the line is a row of a grid.
std::optional<std::string> RowOf(const Line& line) {
  const std::string& text = line.words[0].text;
  // Two characters at least, or a lone bar would count as both ends.
  if (text.size() < 2 || !text.starts_with('|') || !text.ends_with('|')) return std::nullopt;
  return text.substr(1, text.size() - 2);
}

void BakeArenas(Job& job) {
  const std::vector<Line> lines = ReadLines(job, job.source());
  if (lines.empty() || !lines[0].words[0].is("terrain") || lines[0].words.size() != 3) {
    job.fail({job.source()}, "expected `terrain PICTURE PART` first");
    return;
  }
  const Terrain terrain = BakeTerrain(job, lines[0]);

  // Each round takes one heading and the grid rows after it, and moves the iterator itself. A row
  // with no heading before it lands in head and is refused.
  for (auto line = lines.begin() + 1; line != lines.end() && !job.failed();) {
    const Line& head = *line++;
    std::vector<std::string> rows;
    for (; line != lines.end() && RowOf(*line); ++line) rows.push_back(*RowOf(*line));
    const Arena arena(std::move(rows));

    // The heading is judged before the grid, and toMap() is reached only by an arena without a
    // fault.
    if (!head.words[0].is("arena") || head.words.size() != 2) {
      job.fail(head.place, "expected `arena NAME`");
    } else if (const auto fault = arena.fault()) {
      job.fail(head.place, *fault);
    } else {
      job.write(head.words[1].text, tmx::Write(arena.toMap(terrain.tileset, terrain.tiles)));
    }
  }
}

// The version moves with that of the drawings, since the tiles are rendered from them.
const SourceKind kArenas(".arenas", 1 + kDrawingVersion, BakeArenas);

}  // namespace
}  // namespace bake::arenas
