// Turns the marks of a grid into crates, traps, platforms, gates and the other map objects.
#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/levels/Groups.h"

namespace bake::levels {
namespace {

// The values are written to the map as each object's `id`, and the preview looks up its pictures
// by the same numbers, so the order must not change. The marks for gates and gas share their names
// with two of these but live in `mark`.
enum Kind {
  kGate,
  kCrate,
  kShuttle,
  kElevator,
  kFallingBlock,
  kSpikes,
  kLoopingLift,
  kDrip,
  kGas,
  kBarricade,
  kBreakableWall,
  kSinkingLift,
  kPlant,
  kCage,
  kOilCan,
  kKey,
  kDoor,
  kMedal,
  kFish,
  kSlowZone,
};

struct Size {
  int width = 0;
  int height = 0;
};

// An object that needs no more than a place: its origin, from the middle of its cell's bottom.
struct Fixture {
  char mark;
  Kind kind;
  int dx;
  int dy;
  int type = 0;
  bool needsFloor = true;
};

constexpr Fixture kFixtures[] = {
    {'!', kOilCan, 0, -4},
    {'&', kPlant, 0, 0},
    {mark::kGas, kGas, 0, 0},
    {'+', kDoor, -50, -6},
    {'w', kBreakableWall, -20, 0, 1},
    {'W', kBreakableWall, -20, 0, 2},
    {'*', kMedal, -5, 25, 0, false},
    {'@', kFish, 0, -110, 0, false},  // leaps from the depths under its mark
};

// An object that covers `cells` cells of a run, its bottom `dy` from theirs.
struct Slab {
  char mark;
  Kind kind;
  int cells;
  int width;
  int dy;
};

constexpr Slab kSlabs[] = {
    {'^', kSpikes, 2, 80, -10},
    {'o', kFallingBlock, 3, 120, 0},
    {'u', kCage, 3, 117, -15},
};

// The solid part of the platform pictures, by type; the sinking lifts are types 3 and 4.
constexpr Size kPlatforms[] = {{}, {120, 30}, {160, 30}, {130, 111}, {344, 170},
                               {}, {},        {},        {120, 30}};
// A lift's `type` property counts from here, so 0 and 1 stand for entries 3 and 4 of kPlatforms.
constexpr int kFirstSinkingType = 3;
constexpr int kSinkingDepth = 2 * kCell;
constexpr Size kCrateSize{68, 50};
constexpr int kCrateDy = -6;
constexpr int kBarricadeWidth = 100;
constexpr int kKeyDx = -40;
constexpr int kGateDy = -12;
constexpr int kDripHeads = 5;
constexpr int kBogFreeboard = 10;  // from the top of a bog's cells down to its surface

// Walks the grid once for each sort of mark and collects the objects. A misplaced mark fails the
// job, but placing goes on, so later marks are still checked. It keeps references to the job and
// the segment, which must outlive it, and placeAll() moves the result out, so it is meant to be
// called once.
class Placer {
 public:
  Placer(Job& job, const Segment& segment, int platformType, int sink)
      : job_(job), segment_(segment), grid_(segment.grid), platform_(platformType), sink_(sink) {}

  Objects placeAll() {
    placeFixtures();
    placeSlabs();
    placeCrates();
    placePlatforms();
    placeSinkingLifts();
    placeGates();
    placeKeysAndBarricades();
    placeDrips();
    // Last, because a test for solids ends at the first slow zone that it meets.
    placeBogs();
    return std::move(objects_);
  }

 private:
  // Without a size the object is a bare point; the slow zones are the ones that pass a size.
  void add(int x, int y, Numbers properties, Size size = {}) {
    objects_.push_back(MakeObject(x, y, properties, size.width, size.height));
  }

  void complain(const Run& run, const char* reason) {
    job_.fail(grid_.placeOf(run.row),
              fmt::format("the '{}' in column {} {}", run.mark, run.column, reason));
  }

  void requireFloor(const Run& cell) {
    if (!grid_.hasFloor(cell.column, cell.row)) complain(cell, "has no floor under it");
  }

  void placeFixtures() {
    for (const Fixture& fixture : kFixtures) {
      for (const Run& cell : grid_.cells({&fixture.mark, 1})) {
        if (fixture.needsFloor) requireFloor(cell);
        add(cell.middle() + fixture.dx, cell.bottom() + fixture.dy,
            {{"id", fixture.kind}, {"type", fixture.type}});
      }
    }
  }

  void placeSlabs() {
    for (const Slab& slab : kSlabs) {
      const int pitch = slab.cells * kCell;
      for (const Run& run : grid_.runs({&slab.mark, 1})) {
        if (run.length % slab.cells != 0) complain(run, "is drawn with the wrong width");
        // Six 'o' cells in a row make two falling blocks, 120 pixels apart.
        for (int x = run.left(); x < run.right(); x += pitch) {
          add(x + (pitch - slab.width) / 2, run.bottom() + slab.dy, {{"id", slab.kind}});
        }
      }
    }
  }

  void placeCrates() {
    size_t index = 0;
    for (const Run& cell : grid_.cells("$")) {
      requireFloor(cell);
      // Loot is dealt out in the order of cells(): from the left, and from the bottom within a
      // column. Crates beyond the end of the list get -1.
      const int item = index < segment_.loot.size() ? segment_.loot[index++] : -1;
      add(cell.middle() - kCrateSize.width / 2, cell.bottom() + kCrateDy,
          {{"id", kCrate}, {"type", 0}, {"item", item}});
    }
  }

  void placePlatforms() {
    const auto [width, height] = kPlatforms[platform_];
    for (const Run& track : grid_.runs("-")) {
      if (track.width() <= width) complain(track, "leaves its platform no room to move");
      // The platform's top is level with the track's top. `max` is its left edge at the far end: a
      // track from 80 to 280 with a platform 120 wide gives 160.
      add(track.left(), track.top() - height,
          {{"id", kShuttle}, {"type", platform_}, {"max", track.right() - width}});
    }
    for (const Run& track : grid_.tallRuns(':')) {
      // The lift starts in the track's lowest cell, since top() of a tall run is that of its first
      // cell. With four cells from row 2, a height of 30 and no sink, it goes from y 90 up to 210.
      // The sink comes off here because Groups() lowers y but not properties.
      const int highest = track.bottom() + track.length * kCell - height - sink_;
      add(track.left() + (kCell - width) / 2, track.top() - height,
          {{"id", kElevator}, {"type", platform_}, {"max", highest}});
    }
    for (const Run& cell : grid_.cells(";,")) {
      add(cell.middle() - width / 2, cell.top() - height,
          {{"id", kLoopingLift}, {"type", platform_}, {"to", cell.mark == ','}});
    }
  }

  void placeSinkingLifts() {
    for (const Run& run : grid_.runs("v")) {
      // The wide lift measures 344 pixels, so it takes a run of at least nine cells.
      const int type = run.width() >= kPlatforms[kFirstSinkingType + 1].width ? 1 : 0;
      const auto [width, height] = kPlatforms[kFirstSinkingType + type];
      const int y = run.top() - height;
      add(run.middle() - width / 2, y,
          {{"id", kSinkingLift}, {"type", type}, {"max", y - kSinkingDepth - sink_}});
    }
  }

  void placeGates() {
    const std::vector<Run> gates = grid_.cells({&mark::kGate, 1});
    for (size_t i = 0; i < gates.size(); ++i) {
      const Run& gate = gates[i];
      const int index = segment_.firstGate + static_cast<int>(i);
      // The twin stands one screen to the left, on the ground under its own middle. For a gate at
      // 1200 it is placed at 400, and the ground is read in column 485 / 40 = 12. Left of the map,
      // the first column's ground counts.
      const int behind = gate.left() - kGateDistance;
      const int groundBehind = grid_.groundLevel((behind + kGateWidth / 2) / kCell);
      requireFloor(gate);
      if (groundBehind == 0) complain(gate, "has no ground a screen behind it for its twin");
      add(gate.left(), gate.bottom() + kGateDy,
          {{"id", kGate}, {"index", index}, {"add", 1}, {"num", KillQuota(segment_.ambushes[i])}});
      add(behind, groundBehind * kCell + kGateDy, {{"id", kGate}, {"index", index + 1}});
    }
  }

  void placeKeysAndBarricades() {
    for (const Run& cell : grid_.cells("1234567")) {
      add(cell.middle() + kKeyDx, cell.bottom(), {{"id", kKey}, {"index", cell.mark - '0'}});
    }
    int count = 0;
    for (const Run& cell : grid_.cells("x")) {
      requireFloor(cell);
      // Barricades alternate between types 0 and 1 from the left.
      add(cell.middle() - kBarricadeWidth / 2, cell.bottom(),
          {{"id", kBarricade}, {"type", count++ % 2}});
    }
  }

  void placeDrips() {
    for (const Run& cell : grid_.cells("'")) {
      const auto floor = grid_.floorBelow(cell.column, cell.row);
      const bool underLedge = grid_.at(cell.column, cell.row + 1) == mark::kLedge;
      // A ledge fills the upper 24 pixels of its cell, so its underside is 16 above the top of the
      // cell below. A drip in row 5 under a ledge therefore has its ceiling at 256 instead of 240.
      const int ceiling = cell.top() + (underLedge ? kCell - kLedgeThickness : 0);
      if (!floor) complain(cell, "has no floor to drip on");
      add(cell.middle(), ceiling - kCell,
          {{"id", kDrip},
           {"type", cell.column % kDripHeads},
           {"max", floor.value_or(0) * kCell - sink_}});
    }
  }

  void placeBogs() {
    for (const Run& run : grid_.runs({&mark::kBog, 1})) {
      // A deep bog has a run in every row, and the top one makes the zone for all of them. With
      // bog in rows 1 and 2 over ground in row 0, the zone starts at 40 and is 120 - 10 - 40 = 70
      // high.
      if (grid_.at(run.column, run.row + 1) == mark::kBog) continue;
      const int bed = grid_.groundLevel(run.column + run.length / 2) * kCell;
      add(run.left(), bed, {{"id", kSlowZone}}, {run.width(), run.top() - kBogFreeboard - bed});
    }
  }

  Job& job_;
  const Segment& segment_;
  const Grid& grid_;
  int platform_;
  int sink_;
  Objects objects_;
};

}  // namespace

Objects MapObjects(Job& job, const Segment& segment, int platformType, int sink) {
  // Placer indexes kPlatforms unchecked, so unknown types must stop here. Entries without a width
  // are gaps in the numbering.
  if (platformType < 0 || platformType >= std::ssize(kPlatforms) ||
      kPlatforms[platformType].width == 0) {
    job.fail({job.source()}, fmt::format("there is no platform of type {}", platformType));
    return {};
  }
  return Placer(job, segment, platformType, sink).placeAll();
}

}  // namespace bake::levels
