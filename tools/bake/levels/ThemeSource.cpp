// Bakes a .theme file: every level beside it, and the one tileset that they share.
#include <filesystem>

#include "tools/bake/levels/Groups.h"
#include "tools/bake/levels/Route.h"
#include "tools/bake/levels/Scenery.h"

namespace bake::levels {
namespace {

namespace fs = std::filesystem;

using NamedMaps = std::vector<std::pair<std::string, tmx::Map>>;

// Adds two maps for each segment, the playable one and its decoration, told apart by the "jg" in
// the name. They are only collected here, since their tileset does not exist yet.
void BakeLevel(Job& job, Theme& theme, const Level& level, NamedMaps& maps) {
  CheckRoute(job, level);
  for (size_t i = 0; i < level.segments.size(); ++i) {
    auto [play, decoration] = PaintSegment(job, theme, level, i);
    play.groups = Groups(job, level, level.segments[i], theme.platformType());
    maps.emplace_back(level.mapName(i) + ".tmx", std::move(play));
    maps.emplace_back(level.mapName(i) + "jg.tmx", std::move(decoration));
  }
}

void BakeTheme(Job& job) {
  Theme theme(job);
  if (job.failed()) return;

  NamedMaps maps;
  for (const std::string& path : job.list(fs::path(job.source()).parent_path())) {
    if (!path.ends_with(".level")) continue;
    if (const auto level = ReadLevel(job, path)) BakeLevel(job, theme, *level, maps);
  }
  // Asked after the loop, so every level gets to report its errors and none is written if one
  // fails.
  if (job.failed()) return;

  // Painting adds stamps to the atlas, so it can be written only once all levels are painted. Only
  // then is there a tileset to give the maps.
  const tmx::Tileset tileset = theme.atlas().write(job, theme.tileset());
  for (auto& [name, map] : maps) {
    map.tilesets = {tileset};
    // The maps land beside the tileset's picture, which they name by a relative path.
    job.write(fs::path(theme.tileset()).replace_filename(name), tmx::Write(map));
  }
}

const SourceKind kThemes(".theme", 7 + kDrawingVersion, BakeTheme);

}  // namespace
}  // namespace bake::levels
