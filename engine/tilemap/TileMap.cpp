/*
 * Loads a TMX map into a node with a child per tile layer and a Value that holds the object
 * groups. create passes the document's root to read, which takes the size first, then the
 * tilesets, then the layers that need both, and last the objects. The first fault ends the reading
 * and goes back as text. Lookups by name work on what was loaded and report a miss under the map's
 * file name.
 */
#include "engine/tilemap/TileMap.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "engine/base/Report.h"
#include "engine/base/Text.h"
#include "engine/resources/Content.h"
#include "engine/resources/Documents.h"

namespace engine {
namespace {

using Cells = std::vector<std::uint32_t>;

// Also keeps the arithmetic small: 2048 * 2048 is 4194304 cells, which fits an int.
constexpr int kLongestSide = 2048;  // In tiles, and in a tile's pixels.

float Number(const pugi::xml_node& element, const char* attribute) {
  return ToFloat(element.attribute(attribute).value());
}

// 0 for a value that no real map has.
int Extent(const pugi::xml_node& element, const char* attribute) {
  // A missing attribute reads as 0, so an absent margin or spacing needs no special case, while an
  // absent size is caught by the callers' tests for 0.
  const int value = element.attribute(attribute).as_int();
  return value > 0 && value <= kLongestSide ? value : 0;
}

Size TileSize(const pugi::xml_node& element) {
  return {static_cast<float>(Extent(element, "tilewidth")),
          static_cast<float>(Extent(element, "tileheight"))};
}

// Anything that is no number is stepped over one character at a time, line breaks included. A
// number too large for 32 bits is dropped, which leaves the list short, and read then rejects the
// layer.
Cells DecodeCsv(std::string_view text) {
  Cells cells;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at < end; ++at) {
    std::uint32_t cell = 0;
    const auto [after, error] = std::from_chars(at, end, cell);
    if (error == std::errc()) cells.push_back(cell);
    // Stops here because the loop's own step would move the pointer past the end.
    if (after == end) break;
    // After a number this is its separator, which the loop's step skips. After a failure
    // from_chars gives back the start, so the step passes that one character.
    at = after;
  }
  return cells;
}

std::vector<Bytef> DecodeBase64(std::string_view text) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<Bytef> bytes;
  unsigned bits = 0;
  int bitCount = 0;
  for (const char c : text) {
    const auto digit = kDigits.find(c);
    // Passes over line breaks, indentation and the closing = signs. Bits left over at the end make
    // no byte.
    if (digit == kDigits.npos) continue;
    bits = bits << 6 | digit;
    // Fewer than 8 bits wait between rounds, and older ones above them are cut off by the cast.
    // For "TW" the digits are 19 and 22: 19 * 64 + 22 = 1238 in 12 bits, shifted by 4 gives the
    // byte 77, and 4 bits wait.
    if ((bitCount += 6) >= 8) bytes.push_back(static_cast<Bytef>(bits >> (bitCount -= 8)));
  }
  return bytes;
}

// Empty when the data is damaged or in a form that is not read.
Cells ReadCells(const pugi::xml_node& data, std::size_t count) {
  const std::string_view encoding = data.attribute("encoding").value();
  if (encoding == "csv") return DecodeCsv(data.child_value());
  if (encoding != "base64" || std::string_view(data.attribute("compression").value()) != "zlib")
    return {};

  const std::vector<Bytef> packed = DecodeBase64(data.child_value());
  // Sized by the map and not by the data: uncompress fails when the data unpacks to more than
  // this, and sets length to the real size when it is less, so that read sees too few cells.
  std::vector<Bytef> bytes(count * sizeof(std::uint32_t));
  uLongf length = bytes.size();
  if (uncompress(bytes.data(), &length, packed.data(), packed.size()) != Z_OK) return {};
  Cells cells(length / sizeof(std::uint32_t));
  // The file stores each cell with its lowest byte first. Putting it together by shifts gives the
  // same number on any processor: bytes 42, 0, 0, 128 make id 42 with bit 31 set, a tile flipped
  // in x.
  for (std::size_t i = 0; i < cells.size() * 4; ++i)
    cells[i / 4] |= std::uint32_t{bytes[i]} << i % 4 * 8;
  return cells;
}

Fault ReadTilesets(std::string_view file, const pugi::xml_node& map, std::vector<Tileset>& sets) {
  for (const pugi::xml_node& element : map.children("tileset")) {
    Tileset set{.firstId = element.attribute("firstgid").as_uint(),
                .tileSize = TileSize(element),
                .margin = Extent(element, "margin"),
                .spacing = Extent(element, "spacing")};
    const pugi::xml_attribute picture = element.child("image").attribute("source");
    // Ids must rise strictly because TileLayer::tilesetOf searches by halves, and must start above
    // 0 because 0 marks an empty cell.
    const bool inOrder = set.firstId > (sets.empty() ? 0 : sets.back().firstId);
    if (!picture || !inOrder || set.tileSize.width == 0 || set.tileSize.height == 0) {
      return "a tileset lacks its picture, its tile size or its first id";
    }
    set.texture = Texture::load(ContentBeside(file, picture.value()));
    // The last column has no spacing after it, so one is added to make the division even. A
    // picture 272 wide with margin 1, spacing 2 and 32-pixel tiles has room 272, and 272 / 34 is 8
    // columns.
    const float room = set.texture->size().width - 2 * set.margin + set.spacing;
    // At least 1, since TileLayer divides by the column count.
    set.columns = std::max(static_cast<int>(room / (set.tileSize.width + set.spacing)), 1);
    sets.push_back(std::move(set));
  }
  return {};
}

Value ReadObject(const pugi::xml_node& element, float mapHeight) {
  // Numbers are kept as text, like the custom properties below. The format writes the shortest
  // digits that read back as the same float.
  const auto text = [](float number) { return Value(fmt::format("{}", number)); };
  Value object;
  object.set("name", Value(element.attribute("name").value()));
  object.set("x", text(Number(element, "x")));
  // The file measures y downwards to the object's top edge. In a map 320 high, an object at y 64
  // with height 32 has its bottom at 320 - 64 - 32 = 224.
  object.set("y", text(mapHeight - Number(element, "y") - Number(element, "height")));
  object.set("width", text(Number(element, "width")));
  object.set("height", text(Number(element, "height")));
  for (const pugi::xml_node& property : element.child("properties").children("property")) {
    object.set(property.attribute("name").value(), Value(property.attribute("value").value()));
  }
  return object;
}

}  // namespace

TileMap* TileMap::create(std::string_view file) {
  const auto empty = [file] {
    auto* map = Make<TileMap>();
    // Set before read runs, which finds the tilesets' pictures beside this file.
    map->file_ = file;
    return map;
  };
  TileMap* map = empty();
  // A failed read may have left a grid and some layers behind, so the caller gets a second,
  // untouched map instead.
  return ReadXml(file, [map](const pugi::xml_node& root) { return map->read(root); }) ? map
                                                                                      : empty();
}

std::string TileMap::read(const pugi::xml_node& root) {
  grid_ = {Extent(root, "width"), Extent(root, "height"), TileSize(root)};
  setSize({grid_.columns * grid_.tileSize.width, grid_.rows * grid_.tileSize.height});
  // Extent turns each bad value into 0, so these two products catch a wrong column count, row
  // count or tile size at once.
  if (size().width == 0 || size().height == 0) return "not a tile map of a usable size";

  std::vector<Tileset> tilesets;
  if (Fault fault = ReadTilesets(file_, root, tilesets); !fault.empty()) return fault;

  const auto cellCount = static_cast<std::size_t>(grid_.columns * grid_.rows);
  for (const pugi::xml_node& element : root.children("layer")) {
    const std::string name = element.attribute("name").value();
    Cells cells = ReadCells(element.child("data"), cellCount);
    // The layer indexes its cells by row and column without a further check, so the count has to
    // match exactly.
    if (cells.size() != cellCount) return fmt::format("layer \"{}\" is damaged", name);
    auto* layer = Make<TileLayer>(name, grid_, tilesets, std::move(cells));
    // Offsets in the file point down, and y here points up.
    layer->setPosition({Number(element, "offsetx"), -Number(element, "offsety")});
    addChild(layer, static_cast<int>(layers_.size()));
    layers_.emplace_back(layer);
  }

  for (const pugi::xml_node& element : root.children("objectgroup")) {
    Value group("");
    for (const auto& object : element.children("object"))
      group.append(ReadObject(object, size().height));
    groups_.set(element.attribute("name").value(), std::move(group));
  }
  return {};
}

TileLayer* TileMap::layer(std::string_view name) const {
  for (TileLayer* layer : layers_) {
    // Where names repeat, the first layer in the file's order wins.
    if (layer->name() == name) return layer;
  }
  ReportContent(file_, fmt::format("no tile layer \"{}\"", name));
  return nullptr;
}

const Value& TileMap::objects(std::string_view group) const {
  const Value& objects = groups_[group];
  if (!objects.exists()) ReportContent(file_, fmt::format("no object group \"{}\"", group));
  return objects;
}

const Value& TileMap::object(std::string_view group, std::string_view name) const {
  const Value& all = objects(group);
  // Ends at the array's size when no name matches, and the lookup there gives the empty value. An
  // unknown group has already been reported by objects.
  int index = 0;
  while (index < all.size() && all[index]["name"].asString() != name) ++index;
  return all[index];
}

}  // namespace engine
