/*
 * Bakes a two-part doll and checks its bones and motions, a picture that poses it, and the
 * messages for faulty lines. The fixture writes the drawing and some shared motions. Each test
 * adds a doll.figure and calls errors(), which does the baking, before it reads a result.
 */
#include <json/json.h>

#include <sstream>

#include "tests/bake/Kitchen.h"

namespace bake {
namespace {

using testing::HasSubstr;

// The arm comes before its parent, since it is drawn behind it.
constexpr const char* kDrawing = R"(<svg>
  <g id="arm" parent="body" pivot="10 -30" game-scale="1.25">
    <rect display="red" frame="red.png" fill="#ff0000" x="10" y="-32" width="20" height="4"/>
    <rect display="blue" fill="#0000ff" x="10" y="-32" width="20" height="4"/>
  </g>
  <g id="body" pivot="0 -10"><rect fill="#00ff00" x="-4" y="-40" width="8" height="40"/></g>
</svg>)";

class FigureTest : public Kitchen {
 protected:
  FigureTest() {
    source("doll.svg", kDrawing);
    // The doll has no tail, yet including this is no mistake, while the same name in doll.figure
    // itself is one.
    source("shared.motions", "motion wave 20 loop\n  arm,tail r 10 -10\n  body y 0 3\n");
  }

  Json::Value armature() const {
    Json::Value file;
    std::istringstream(baked("doll.json")) >> file;
    return file["armatures"][0];
  }
};

TEST_F(FigureTest, BakesBonesAndLayeredMotions) {
  source("doll.figure",
         "scale 2\narmature doll doll.json\nsheet doll\ninclude shared.motions\n"
         "motion swap 5\n  arm show red 50:blue\nanimation 1 wave*2 + swap\n");
  ASSERT_EQ(errors(), "");
  EXPECT_THAT(baked("doll.plist"), HasSubstr("red.png"));

  const Json::Value arm = armature()["bones"][1];
  EXPECT_EQ(arm["parent"].asString(), "body");
  // The arm's pivot lies 10 across and 20 up from the body's, and the figure's scale doubles both.
  EXPECT_EQ(arm["x"].asDouble(), 20);
  EXPECT_EQ(arm["y"].asDouble(), 40);
  // The inverse of game-scale: 1 / 1.25.
  EXPECT_EQ(arm["scaleX"].asDouble(), 0.8);
  EXPECT_LT(arm["z"].asInt(), armature()["bones"][0]["z"].asInt());

  const Json::Value animation = armature()["animations"][1];
  EXPECT_EQ(animation["length"].asInt(), 20);
  EXPECT_TRUE(animation["loop"].asBool());
  Json::Value keys;
  for (const Json::Value& track : animation["tracks"]) {
    // The property alone is the key, which works because wave and swap move each property on one
    // bone.
    keys[track["property"].asString()] = track["keys"];
  }
  EXPECT_EQ(keys["rotation"][2][0].asDouble(), 20) << "the loop closes by itself";
  // The 10 of the wave times its weight of 2. An angle does not take the figure's scale, while y
  // below does: 3 * 2 * 2 = 12.
  EXPECT_EQ(keys["rotation"][2][1].asDouble(), 20);
  EXPECT_EQ(keys["y"][1][1].asDouble(), 12) << "moves grow with the figure";
  // The 50 is a percentage: half of the length of 20, though swap alone is 5 long.
  EXPECT_EQ(keys["display"][1][0].asDouble(), 10);
}

TEST_F(FigureTest, PosesWithinAnotherPicture) {
  source("doll.figure", "recolor #0000ff #ffffff\nmotion bow 10\n  body r 0/linear 180\n");
  source("card.svg", R"(<svg bake="card.png" viewBox="0 0 60 60">
    <figure src="doll.figure" motion="bow" at="50" show="arm=blue" x="10" y="30"/></svg>)");
  ASSERT_EQ(errors(), "");
  const Image card = image("card.png");
  // Halfway through the motion the body has turned 90 degrees about (10, 20), so the 30 units
  // above its pivot now reach from x = 10 to 40.
  EXPECT_EQ(card.at(35, 20), 0xff00ff00) << "the body lies forward from its pivot";
  // The arm's pivot has swung to (30, 30) and its 20 units run down to y = 50; the recolor line
  // turns its blue white.
  EXPECT_EQ(card.at(30, 40), 0xffffffff) << "and its arm points down";
}

TEST_F(FigureTest, NamesTheLineOfAMistake) {
  const std::pair<const char*, const char*> cases[] = {
      {"  tail r 1 2", "no bone \"tail\""},     {"  arm show green", "no display \"green\""},
      {"  arm r 60:1 30:2", "times must rise"}, {"  arm r 1/wobbly 2", "unknown ease"},
      {"  arm r 1 2 @50", "only in a loop"},    {"animation 0 dance", "unknown motion"},
      {"include doll.figure", "circle"},
  };
  for (const auto& [line, reason] : cases) {
    source("doll.figure", std::string("motion nod 10\n") + line);
    EXPECT_THAT(errors(), testing::AllOf(HasSubstr("doll.figure:2"), HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace bake
