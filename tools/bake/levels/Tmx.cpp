/*
 * Builds a TMX document in memory with pugixml and returns it as text. Write() sets the map's
 * attributes, then appends tilesets, layers and object groups in the order in which the map holds
 * them. That order matters: tile numbers run on from one tileset to the next, and later layers are
 * drawn over earlier ones. Objects are flipped on the way out, because the map measures y upwards
 * and TMX measures it downwards.
 */
#include "tools/bake/levels/Tmx.h"

#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

namespace bake::tmx {
namespace {

// Answers how many tiles the tileset holds.
int AppendTileset(pugi::xml_node parent, const Tileset& tileset, int tileSize, int firstGid) {
  // There is one gap fewer than there are tiles, so one spacing is added before dividing. With
  // tiles of 32, margin 1 and spacing 2, a picture 136 wide gives (136 - 2 + 2) / 34 = 4 tiles. A
  // remainder too small for a tile is dropped.
  const auto tilesAlong = [&](int pixels) {
    return (pixels - 2 * tileset.margin + tileset.spacing) / (tileSize + tileset.spacing);
  };
  const int columns = tilesAlong(tileset.pictureWidth);
  const int count = columns * tilesAlong(tileset.pictureHeight);

  pugi::xml_node node = parent.append_child("tileset");
  node.append_attribute("firstgid") = firstGid;
  node.append_attribute("name") = std::filesystem::path(tileset.picture).stem().c_str();
  node.append_attribute("tilewidth") = tileSize;
  node.append_attribute("tileheight") = tileSize;
  node.append_attribute("spacing") = tileset.spacing;
  node.append_attribute("margin") = tileset.margin;
  node.append_attribute("tilecount") = count;
  node.append_attribute("columns") = columns;
  pugi::xml_node image = node.append_child("image");
  image.append_attribute("source") = tileset.picture.c_str();
  image.append_attribute("width") = tileset.pictureWidth;
  image.append_attribute("height") = tileset.pictureHeight;
  return count;
}

void AppendLayer(pugi::xml_node parent, const Layer& layer, const Map& map) {
  pugi::xml_node node = parent.append_child("layer");
  node.append_attribute("name") = layer.name.c_str();
  node.append_attribute("width") = map.columns;
  node.append_attribute("height") = map.rows;
  if (layer.sink != 0) node.append_attribute("offsety") = layer.sink;

  std::string csv;
  for (size_t i = 0; i < layer.tiles.size(); ++i) {
    if (i > 0) csv += ',';
    // The break follows the comma, so rows are parted by a comma as CSV data in TMX needs. Tiles 1
    // to 4 in two columns become "1,2," and "3,4" on lines of their own.
    if (i % map.columns == 0) csv += '\n';
    // A mirrored tile keeps its top bit, which TMX reads as a horizontal flip: tile 5 is written
    // as 2147483653. The number has to stay unsigned for that.
    csv += std::to_string(layer.tiles[i]);
  }
  pugi::xml_node data = node.append_child("data");
  data.append_attribute("encoding") = "csv";
  data.text() = (csv + '\n').c_str();
}

void AppendObject(pugi::xml_node group, const Object& object, int mapHeight) {
  pugi::xml_node node = group.append_child("object");
  if (!object.name.empty()) node.append_attribute("name") = object.name.c_str();
  node.append_attribute("x") = object.x;
  // TMX wants the top edge, measured down from the map's top. In a map 400 high, an object at y 40
  // with height 60 is written at 300.
  node.append_attribute("y") = mapHeight - object.y - object.height;
  node.append_attribute("width") = object.width;
  node.append_attribute("height") = object.height;
  if (object.properties.empty()) return;

  pugi::xml_node properties = node.append_child("properties");
  for (const auto& [name, value] : object.properties) {
    pugi::xml_node property = properties.append_child("property");
    property.append_attribute("name") = name.c_str();
    property.append_attribute("value") = value.c_str();
  }
}

}  // namespace

// The map's columns and rows must be set first, as they fix the size of the layer, which starts
// out with no tiles. The reference lasts only until the next layer is added, since the vector may
// move its contents.
Layer& Map::addLayer(std::string name, int sink) {
  const size_t cells = static_cast<size_t>(columns) * rows;
  return layers.emplace_back(Layer{std::move(name), std::vector<Gid>(cells), sink});
}

std::string Write(const Map& map) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("map");
  root.append_attribute("version") = "1.0";
  root.append_attribute("orientation") = "orthogonal";
  root.append_attribute("width") = map.columns;
  root.append_attribute("height") = map.rows;
  root.append_attribute("tilewidth") = map.tileSize;
  root.append_attribute("tileheight") = map.tileSize;

  // 0 means no tile, so numbering starts at 1. After a first tileset of 100 tiles the second
  // starts at 101.
  int firstGid = 1;
  for (const Tileset& tileset : map.tilesets) {
    firstGid += AppendTileset(root, tileset, map.tileSize, firstGid);
  }
  for (const Layer& layer : map.layers) AppendLayer(root, layer, map);
  for (const Group& group : map.groups) {
    pugi::xml_node node = root.append_child("objectgroup");
    node.append_attribute("name") = group.name.c_str();
    // The map's height is passed in pixels, the unit that objects are placed in.
    for (const Object& object : group.objects) AppendObject(node, object, map.rows * map.tileSize);
  }

  std::ostringstream text;
  document.save(text, " ");
  return text.str();
}

}  // namespace bake::tmx
