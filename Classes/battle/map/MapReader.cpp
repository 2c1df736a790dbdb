/*
 * Reads terrain, map objects and spawn points from parsed map values. ReadMapObject builds a
 * record in layers: the defaults of its kind, then the properties of its own, then a size from its
 * picture, and a later layer may overwrite an earlier one. The general fields are filled here with
 * the meaning that the code of each kind gives them, so both have to change together. Where a kind
 * has a table, an object with a type outside it is dropped, so later code can use the type as an
 * index.
 */
#include "battle/map/MapReader.h"

#include <algorithm>

#include "battle/monsters/MonsterKind.h"
#include "core/AssetTables.h"

using namespace engine;
using enum ObjectKind;

namespace {

constexpr float kPlatformSpeed = 2;
constexpr float kPictureRim = 24;  // The top of a picture that the hero's feet sink into.

// What every object of a kind starts with. A picture gives the size.
struct KindDefaults {
  ObjectKind kind;
  Size size;
  bool solid = false;
  bool state = false;
  std::string_view picture = {};
};

// Looked up by kind, so the order is free. Crates, drips, gas, plants and slow zones have no row
// and start with no size and not solid.
constexpr std::array<KindDefaults, 15> kDefaults{{
    {kGate, {170, 800}},
    {kHorizontalPlatform, {}, true},
    {kVerticalPlatform, {}, true},
    {kFallingBlock, {}, true, false, "Tile/a3.png"},
    {kSpikes, {}, false, false, "Tile/a4.png"},
    {kLoopingLift, {}, true},
    {kBarricade, {100, 40}, true, true},
    {kBreakableWall, {500, 800}, true, true},
    {kSinkingLift, {}, true},
    {kCageTrap, {117, 63}, true},
    {kOilCan, {49, 80}, false, true},
    {kKey, {20, 20}, false, true},
    {kDoor, {100, 200}, true, true},
    {kMedal, {10, 10}},
    {kFish, {56, 42}},
}};

Rect ReadRect(const Value& object) {
  return {object["x"].asFloat(), object["y"].asFloat(), object["width"].asFloat(),
          object["height"].asFloat()};
}

void Resize(MapObject& object, Size size) {
  object.width = size.width;
  object.height = size.height;
}

template <std::size_t N>
bool HasPicture(const NameTable<N>& table, int type) {
  return IsRow(table, type) && !table[type].empty();
}

bool ReadPlatform(MapObject& platform, const Value& source, int type) {
  // The map counts types from 1 and the table from 0: type 3 is row 2.
  if (type < 1 || !HasPicture(s_PlatformImages, type - 1)) return false;
  const bool loops = platform.kind == kLoopingLift;
  platform.type = type - 1;
  platform.picture = s_PlatformImages[platform.type];
  platform.speed = kPlatformSpeed;
  // value1 keeps the start on the axis of travel; value2 takes its limit from `to` for a loop and
  // from `max` otherwise.
  platform.value1 = platform.kind == kVerticalPlatform ? platform.y : platform.x;
  platform.value2 = source[loops ? "to" : "max"].asFloat();
  if (loops && platform.value2 != 0) platform.direction = -1;
  return true;
}

// False when the object's type is outside its table.
bool ReadOwnProperties(MapObject& object, const Value& source, int level) {
  constexpr std::array<Size, 2> kSinkingLiftSizes{{{130, 111}, {344, 170}}};
  const int type = source["type"].asInt();

  switch (object.kind) {
    case kGate:
      object.direction = type;
      object.type = source["index"].asInt();
      object.counter = source["add"].asInt();
      object.item = source["num"].asInt();
      return true;
    case kCrate:
      if (!HasPicture(s_BoxImages, type)) return false;
      object.picture = s_BoxImages[type];
      // With a level of 0 or more the item stays at -1.
      if (level < 0) object.item = source["item"].asInt();
      return true;
    case kHorizontalPlatform:
    case kVerticalPlatform:
    case kLoopingLift: return ReadPlatform(object, source, type);
    case kDrip:
      object.type = type;
      object.value1 = source["max"].asFloat();
      object.value2 = object.y;
      return type >= 0 && type < kDripTypes;
    case kBarricade:
      object.type = type;
      object.value1 = kBarricadeHealth;
      return HasPicture(s_HpWallImages, type);
    case kBreakableWall:
      object.type = type;
      object.counter = 249;
      return HasPicture(s_WallImages, type);
    case kSinkingLift:
      if (!HasPicture(s_BlockImages, type)) return false;
      object.type = type;
      object.counter = source["max"].asInt();
      // The sizes go by the same type, so a type with a picture needs a row here as well.
      Resize(object, kSinkingLiftSizes[type]);
      return true;
    case kPlant: object.item = 0; return true;
    case kKey: object.type = source["index"].asInt(); return true;
    case kSlowZone:
      Resize(object, Size(source["width"].asInt(), source["height"].asInt()));
      return true;
    default: return true;
  }
}

}  // namespace

Terrain ReadTerrain(const Value& rects, const Value& slopes) {
  Terrain terrain;
  for (const Value& rect : rects.items()) terrain.rects.push_back(ReadRect(rect));
  for (const Value& slope : slopes.items()) {
    const Rect box = ReadRect(slope);
    // riseAt divides by the width, so a slope without one is left out.
    if (box.width > 0) terrain.slopes.push_back({box, slope["poid"].asInt() != 0});
  }
  return terrain;
}

std::optional<MapObject> ReadMapObject(const Value& source, int level) {
  MapObject object{{.kind = static_cast<ObjectKind>(source["id"].asInt()),
                    .x = source["x"].asFloat(),
                    .y = source["y"].asFloat()}};
  // An unknown id is kept: it finds no defaults and takes the default case above, and ObjectRun
  // passes over it.
  const auto defaults = std::ranges::find(kDefaults, object.kind, &KindDefaults::kind);
  if (defaults != kDefaults.end()) {
    Resize(object, defaults->size);
    object.solid = defaults->solid;
    object.state = defaults->state;
    object.picture = defaults->picture;
  }
  if (!ReadOwnProperties(object, source, level)) return std::nullopt;

  if (!object.picture.empty()) {
    const Size size = Texture::load(object.picture)->size();
    // A picture 100 high gives a height of 76, so top() lies 24 below the picture's upper edge.
    Resize(object, {size.width, size.height - kPictureRim});
  }
  return object;
}

MonsterObject ReadSpawnPoint(const Value& source) {
  constexpr int kFramesPerUnit = 50;
  static constexpr int kLongestWait = 1'000'000;
  const auto wait = [&source](std::string_view key) {
    // The cap keeps the delay in range: 1,000,000 times 50 is 50,000,000, which fits an int.
    return std::clamp(source[key].asInt(), 0, kLongestWait);
  };
  MonsterObject point{.x = source["x"].asFloat(),
                      .y = source["y"].asFloat(),
                      .kind = MonsterKindOfId(source["id"].asInt()),
                      .delay = wait("time") * kFramesPerUnit,
                      .count = source["num"].asInt(),
                      .part = source["z"].asInt()};
  if (point.kind == kRockZombie) point.dist = source["dist"].asFloat();
  // No monster follows the first when the count is 0, so the range and the two times stay 0.
  if (point.count != 0) {
    point.range = source["range"].asInt();
    point.timeMax = wait("timemax");
    point.timeMin = wait("timmin");
  }
  return point;
}

int WaveMonsters(const Value& point) {
  // A negative number gives 0 here, though in a spawn point's count it means no end; 250 gives
  // 100.
  return std::clamp(point["num"].asInt(), 0, kMostMonstersOfAWavePoint);
}
