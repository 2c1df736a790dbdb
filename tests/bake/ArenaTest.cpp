// The tank game's maps: what the baker refuses, and where the marks of a grid end up.
#include "tools/bake/arenas/Arena.h"

#include <gmock/gmock.h>

namespace bake::arenas {
namespace {

// Sixteen columns by eleven rows, the top row first. The exit is walled in until ArenaWith adds
// the gate.
std::vector<std::string> SoundRows() {
  return {"...........#....",  //
          ".E.........#.X..",  //
          "...........#####",  //
          "..NN............",  //
          "..NN............",  //
          ".1...x..2.......",  //
          "................",  //
          "..ooooooooo.....",  //
          "................",  //
          "................",  //
          "P..............."};
}

// The exit's pen has a gate of crates.
Arena ArenaWith(int column = 0, int row = 0, char mark = '.') {
  std::vector<std::string> rows = SoundRows();
  rows[2][13] = 'o';
  // Written after the gate, so a mark can replace it, as the first case does. The defaults put a
  // '.' over a '.' and change nothing.
  rows[row][column] = mark;
  return Arena(rows);
}

TEST(Arena, RefusesWhatCouldNotBePlayed) {
  const struct {
    int column, row;
    char mark;
    const char* fault;
  } cases[] = {
      {13, 2, '@', "X is walled off"}, {6, 5, '#', "through a wall"}, {9, 6, '3', "askew"},
      {0, 10, '.', "one P"},           {14, 9, 'E', "fire button"},   {0, 0, '?', "marks"},
  };
  for (const auto& [column, row, mark, fault] : cases) {
    // A map without a fault reads as an empty text and so fails its case.
    EXPECT_THAT(ArenaWith(column, row, mark).fault().value_or(""), testing::HasSubstr(fault));
  }
}

TEST(Arena, LiesRightOfThePanelAndBelowTheDisplay) {
  ASSERT_EQ(ArenaWith().fault(), std::nullopt);
  const tmx::Map map = ArenaWith().toMap({}, {1, 2, 3, 4});
  // Map rows are 20 tiles long. The grid starts at column 4 and row 1, so column 9 of row 6 is the
  // 'x' in column 5 of row 5.
  EXPECT_EQ(map.layers[0].tiles[6 * 20 + 9], 4u);
  EXPECT_EQ(map.layers[1].tiles[1 * 20 + 15], 1u);

  std::map<std::string, std::pair<double, double>> places;
  for (const tmx::Group& group : map.groups) {
    for (const tmx::Object& object : group.objects) places[object.name] = {object.x, object.y};
  }
  EXPECT_EQ(places["tankpoint"], std::pair(256.0, 0.0));
  EXPECT_EQ(places["building1"], std::pair(384.0, 384.0));
  // A cell is 64 wide and y counts up from the bottom row: the '2' in column 8 of row 5 lies at (4
  // + 8) * 64 = 768 and (10 - 5) * 64 = 320.
  EXPECT_EQ(places["p2"], std::pair(768.0, 320.0));
  EXPECT_EQ(places["boss1"], places["endpoint"]);
}

}  // namespace
}  // namespace bake::arenas
