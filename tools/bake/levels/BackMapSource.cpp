// Bakes a .backmaps file. Each line names a back map and the drawing that it repeats.
#include <filesystem>

#include "tools/bake/drawing/Drawings.h"
#include "tools/bake/levels/Atlas.h"
#include "tools/bake/levels/Grid.h"
#include "tools/bake/text/Lines.h"

namespace bake::levels {
namespace {

constexpr int kTile = 80;
// The game scrolls a back map by up to one period, so the map goes on for one screen more.
constexpr int kPeriod = 1600;
constexpr int kHeight = 480;

void BakeBackMap(Job& job, Drawings& drawings, const Line& line) {
  if (line.words.size() != 2) {
    job.fail(line.place, "expected a map's name and a drawing");
    return;
  }
  const std::string& name = line.words[0].text;
  const Part part = drawings.find(line.words[1].text, line.place);
  if (!part) return;
  Atlas atlas(kTile);
  const Stamp stamp = atlas.cut(drawings.render(part, {0, 0, kPeriod, kHeight}, kDensity));
  if (job.failed()) return;

  tmx::Map map{(kPeriod + kScreenWidth) / kTile, stamp.rows, kTile};
  map.tilesets = {atlas.write(job, std::filesystem::path(name).replace_extension(".png"))};
  std::vector<tmx::Gid>& tiles = map.addLayer("scenery").tiles;
  for (int i = 0; i < std::ssize(tiles); ++i) {
    tiles[i] = stamp.at(i % map.columns % stamp.columns, i / map.columns);
  }
  job.write(name, tmx::Write(map));
}

void BakeBackMaps(Job& job) {
  Drawings drawings(job);
  const std::vector<Line> lines = ReadLines(job, job.source());
  job.forEach(lines.size(), [&](size_t i) { BakeBackMap(job, drawings, lines[i]); });
}

const SourceKind kBackMaps(".backmaps", 1 + kDrawingVersion, BakeBackMaps);

}  // namespace
}  // namespace bake::levels
