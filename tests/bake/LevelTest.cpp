/*
 * Bakes small levels drawn as text and checks the maps that come out, or the message that refuses
 * them. bakeLevel writes the level beside a minimal theme and bakes it; load and objects then read
 * the map's XML from the pack. A cell of the drawing is 40 pixels wide and high, so the expected
 * positions can be counted off it.
 */
#include <fmt/format.h>

#include <pugixml.hpp>

#include "tests/bake/Kitchen.h"

namespace bake {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Levels : public Kitchen {
 protected:
  Levels() {
    // Only the fill has a shape. The other parts are empty groups, there for their ids.
    std::string parts = R"(<rect id="fill" width="320" height="120" fill="#804020"/>)";
    for (const char* id :
         {"crust", "side", "under", "top", "corner", "ledge", "ledgeEnd", "post", "chasm", "pit"}) {
      parts += fmt::format(R"(<g id="{}"/>)", id);
    }
    source("land/art.svg", "<svg><defs>" + parts + "</defs></svg>");
    source("land/land.theme", "tileset Tile/land.png\nterrain art.svg\nprops art.svg\n");
  }

  std::string bakeLevel(const std::string& text) {
    source("land/7.level", "level 7\n" + text);
    return errors();
  }

  pugi::xml_node load(const std::string& map) {
    // Loading replaces the document, so nodes from an earlier load must not be used after it. A
    // map missing from the pack gives an empty node, which tests as false.
    document_.load_string(baked("Tile/" + map + ".tmx").c_str());
    return document_.child("map");
  }

  // Each object of a group as the values of `keys`, y counted up to its bottom as the game does.
  std::vector<std::string> objects(const std::string& map, const char* group,
                                   std::vector<std::string> keys) {
    const pugi::xml_node root = load(map);
    std::vector<std::string> found;
    for (const pugi::xml_node object : root.find_child_by_attribute("name", group)) {
      const auto valueOf = [&](const std::string& key) {
        if (key == "y") {
          return root.attribute("height").as_int() * 40 - object.attribute("y").as_int() -
                 object.attribute("height").as_int();
        }
        const auto own = object.child("properties").find_child_by_attribute("name", key.c_str());
        // A property goes before an attribute of the same name, and a key that is neither counts
        // as 0.
        return (own ? own.attribute("value") : object.attribute(key.c_str())).as_int();
      };
      std::vector<int> values;
      for (const std::string& key : keys) values.push_back(valueOf(key));
      found.push_back(fmt::format("{}", fmt::join(values, " ")));
    }
    return found;
  }

 private:
  pugi::xml_document document_;
};

// The sink of 10 puts the ground's solids at y = -10. Columns 6 and 7 span 240 to 320 and stand
// two cells high; with ground touching on both sides, their solid grows by a pixel each way, to x
// = 239 and a width of 82.
TEST_F(Levels, SolidsAndTilesComeFromTheOneGrid) {
  ASSERT_THAT(bakeLevel(R"(sink 10
segment
|              ===   |
|                    |
|    //##\           |
|##########  ########|
)"),
              IsEmpty());

  // Solids that touch overlap by a pixel, so that the hero cannot slip between them.
  EXPECT_THAT(objects("7_0", "pengzhuang", {"x", "y", "width", "height"}),
              UnorderedElementsAre("-1 -10 242 40", "239 -10 82 80", "319 -10 81 40",
                                   "480 -10 321 40", "560 126 120 24"));
  // The two rising marks make one slope, 80 wide with poid 0; the single falling one is 40 wide
  // with poid 1.
  EXPECT_THAT(objects("7_0", "zuobiao3", {"x", "y", "width", "height", "poid"}),
              ElementsAre("160 30 80 40 0", "320 30 40 40 1"));

  const pugi::xml_node ground = load("7_0").child("layer");
  EXPECT_EQ(ground.attribute("offsety").as_int(), 10);
  // The last two rows of the drawing: 4 empty cells and 5 tiles, slopes included, then 10 tiles, a
  // gap of 2 and 8 more.
  EXPECT_THAT(
      ground.child_value("data"),
      testing::ContainsRegex("\n(0,){4}([1-9],){5}(0,){11}\n([1-9],){10}0,0,([1-9],?){8}\n$"));
  EXPECT_EQ(load("7_0").select_nodes("layer").size(), 4u);
  EXPECT_TRUE(load("7_0jg"));
}

TEST_F(Levels, GatesAreCountedThroughTheLevelAndCanAlwaysBeOpened) {
  const std::string segment = R"(segment
|     b                        ]    d    |
|########################################|
gate a3,h2,r1
)";
  // The same segment comes twice and 7_1 is the second, so its gate in column 30, at x = 1200, has
  // index 1.
  ASSERT_THAT(bakeLevel(segment + segment + "boss 8\n"), IsEmpty());

  EXPECT_THAT(objects("7_1", "zuobiao1", {"x", "index", "add", "num"}),
              ElementsAre("1200 1 1 3", "400 2 0 0"));
  // The num of an ambush is one less than the count in the gate line: a3 gives 2, h2 gives 1 and
  // r1 gives 0.
  const auto spawns = objects("7_1", "zuobiao2", {"id", "z", "num"});
  EXPECT_THAT(spawns, UnorderedElementsAre("103 1 0",                        // before the gate
                                           "101 2 2", "107 2 1", "105 2 0",  // the ambush
                                           "101 2 -1",                       // its reserves
                                           "108 2 0", "109 2 0"));           // after it, the boss
}

TEST_F(Levels, AFaultyLevelIsRefusedWithItsLineAndTheReason) {
  // Each row is one screen of 20 cells. Stacked six high on flat ground, wall is a step up at
  // column 10 and well is a pit in columns 7 to 9.
  const std::string flat = "|####################|\n";
  const std::string air = "|                    |\n";
  const std::string wall = "|          ##########|\n";
  const std::string well = "|#######   ##########|\n";
  const std::pair<std::string, const char*> cases[] = {
      {"|#####|\n", "7.level:3: a row is whole screens"},
      {"|  ?                 |\n" + flat, "7.level:3: '?' is not a mark"},
      {flat + "boss many\n", "7.level:4: cannot read"},
      {"|#####     ##########|\n|#####       ########|\n" + flat + "gate a1\n", "one `gate` line"},
      {"|    $               |\n" + air + flat, "7.level:3: the '$' in column 4 has no floor"},
      {"|      a             |\n" + well, "7.level:3: the 'a' in column 6 needs level floor"},
      {"|#####        #######|\n", "column 4: the hero gets no further"},
      {wall + wall + wall + wall + wall + wall + flat, "column 9: the hero gets no further"},
      {well + well + well + well + well + well + flat, "the hero can get stuck"},
      {"|    *               |\n" + air + air + air + air + air + air + flat, "cannot reach this"},
      {flat + "segment\n" + flat + flat, "7.level:4: a segment must start"},
  };
  for (const auto& [segment, reason] : cases) {
    EXPECT_THAT(bakeLevel("segment\n" + segment), HasSubstr(reason)) << segment;
    // The cases share one pack, so this also shows that no earlier one left a map behind.
    EXPECT_THAT(names(), testing::Not(Contains("Tile/7_0.tmx")));
  }
}

}  // namespace
}  // namespace bake
