// What each kind of source bakes into, and how its mistakes are reported.
#include <json/json.h>

#include <pugixml.hpp>
#include <sstream>

#include "tests/bake/Kitchen.h"
#include "tools/bake/text/Expression.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

using testing::HasSubstr;

// Pixels are 0xAARRGGBB. Among opaque greys the larger number is therefore the lighter one, which
// the shading test relies on when it compares pixels.
constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kInk = 0xff231a24;

// Gives every test a kit of two parts. A box takes its colour from the drawing's paint, red by
// default, so a picture can change it through either paint or color. The part that uses itself
// does no harm until a picture asks for it, as one of the mistakes at the end does.
class Sources : public Kitchen {
 protected:
  Sources() {
    source("kit/shapes.svg", R"(<svg params="paint=#f00">
      <g id="box" params="w=2 h=2 color={paint}"><rect width="{w}" height="{h}" fill="{color}"/></g>
      <g id="endless"><use href="#endless"/></g></svg>)");
  }

  // Comparing parsed values instead of text makes spacing and the order of an object's members
  // irrelevant. The order within arrays still counts.
  static Json::Value json(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
  }

  // A property list on one line, without its tags' clutter: {key text key [text ]}
  static std::string brief(pugi::xml_node node) {
    const std::string name = node.name();
    // Keys and strings are the leaves, each followed by a space, so a dict with key a and string 1
    // becomes "{a 1 }". A value under any other leaf tag would leave no text at all; the expected
    // lists thus also pin down that numbers are written as strings.
    if (name == "key" || name == "string") return node.text().get() + std::string(" ");
    std::string text;
    for (const pugi::xml_node child : node.children()) text += brief(child);
    // Wrappers such as the document itself pass on the text of their children without brackets.
    return name == "dict" ? '{' + text + '}' : name == "array" ? '[' + text + ']' : text;
  }
  std::string plist(const std::string& name) const {
    pugi::xml_document document;
    document.load_string(baked(name).c_str());
    return brief(document);
  }
};

TEST(Expressions, ComputeWithNumbersTextsAndColours) {
  const std::string width = "10";
  // Null stands for an unknown name, which is what makes "{h}" a mistake below. The lookup hands
  // out a pointer, so the text it points to has to outlive it.
  const Lookup lookup = [&](std::string_view name) { return name == "w" ? &width : nullptr; };
  // With w = 10, text outside the braces is kept and w-4-3 is worked out from the left, giving 3
  // and not 9. An index of -1 picks the last choice, and -1%4 is 3, where C++ would give -1.
  // Mixing a fifth of white into black gives 0.2 * 255 = 51, or 0x33 in each channel. The ramp
  // puts 10 at a quarter of the way from 0 to 40, and cos takes degrees.
  const std::pair<const char*, const char*> cases[] = {
      {"M{w-2*3} {-w/4}z", "M4 -2.5z"},         {"{w-4-3}", "3"},
      {"{w>9 and w<=10 ? 'in' : 'out'}", "in"}, {"{!w or 'a'=='b'}", "0"},
      {"{pick(-1,1,2,3)} {-1%4}", "3 3"},       {"{mix(#000,white,0.2)}", "#333333"},
      {"{ramp(w,0,40)} {cos(90)}", "0.25 0"}};
  for (const auto& [text, value] : cases) EXPECT_EQ(Substitute(text, lookup).text, value) << text;
  // An unknown name, a division by zero, an open bracket, two values without an operator,
  // arithmetic on text, a wrong number of arguments and an open brace each have to give an error.
  for (const char* wrong : {"{h}", "{1/0}", "{(w}", "{w w}", "{'a'*2}", "{sin(1,2)}", "{w"}) {
    EXPECT_NE(Substitute(wrong, lookup).error, "") << wrong;
  }
}

TEST_F(Sources, SeriesStripsAndPressedStatesGetTheirOwnValues) {
  // The series keeps its leading zero and shares out the colours between its names, one each. In
  // the strip t runs from 0 in the first frame to 1 in the last, and @ gives the middle of a box.
  // The slash in front of down.png takes it out of the folder ui.
  source("a.pictures", R"(folder ui
n{09..10}.png 4x4 box color=#0f0|#00f
strip.png 4x4 frames=3 soft box
  box 2x2 @1,{1+t*2} color=#00f
b.png 4x4 paint={pressed?#0f0:#00f} box down=/down.png
)");
  ASSERT_EQ(errors(), "");
  EXPECT_EQ(image("ui/n09.png").at(3, 3), kGreen);
  // The double-sized twin of a 4x4 picture is 8x8, so this is its far corner.
  EXPECT_EQ(image("ui/n10@2x.png").at(7, 7), kBlue);
  const Image strip = image("ui/strip.png");
  ASSERT_EQ(strip.width(), 12);
  // The small blue box has its middle at 1,1 in the first frame and covers the top corner. In the
  // third, which starts at x = 8, t = 1 moves the middle to 1,3, so the red shows at the top and
  // the blue lies below.
  EXPECT_EQ(strip.at(0, 0), kBlue);
  EXPECT_EQ(strip.at(8, 0), kRed);
  EXPECT_EQ(strip.at(8, 3), kBlue);
  EXPECT_EQ(image("ui/b.png").at(0, 0), kBlue);
  EXPECT_EQ(image("down.png").at(0, 0), kGreen);
}

TEST_F(Sources, CelShadingIsLitFromTheTopLeftHoweverAShapeIsTurned) {
  // The name's number is also the angle. At 180 degrees the shape's own top lies at the bottom, so
  // light that turned with the shape would swap the bright row and the dark one.
  source("a.svg", R"(<svg><rect bake="{0,180}.png 40x40 soft rotate={n}"
    x="2" y="2" width="36" height="36" fill="#808080" toon="6"/></svg>)");
  ASSERT_EQ(errors(), "");
  for (const char* name : {"0.png", "180.png"}) {
    const Image square = image(name);
    // The square begins at row 2 with its ink line. Row 3 just inside is lit, the middle keeps the
    // plain fill, and row 35 near the bottom is in shade.
    EXPECT_EQ(square.at(20, 2), kInk) << name;
    EXPECT_GT(square.at(20, 3), square.at(20, 20)) << name;
    EXPECT_EQ(square.at(20, 20), 0xff808080) << name;
    EXPECT_LT(square.at(20, 35), square.at(20, 20)) << name;
  }
}

TEST_F(Sources, LetteringStaysInsideItsBox) {
  // One short text, one that has to shrink to fit, and the same one with wrapping allowed.
  source("a.pictures",
         R"({0..2}.png 200x100 lettering 100x40 wrap=0|0|1 "Wg|Far too long|Far too long")");
  ASSERT_EQ(errors(), "");
  for (const char* name : {"0.png", "1.png", "2.png"}) {
    const Box ink = image(name).inkBox();
    // A box of 100x40 in the middle of 200x100 spans 50 to 150 across and 30 to 70 down. The least
    // width of 30 keeps a text that was shrunk to almost nothing from passing.
    EXPECT_TRUE(ink.x >= 50 && ink.x + ink.width <= 150 && ink.width > 30) << name;
    EXPECT_TRUE(ink.y >= 30 && ink.y + ink.height <= 70) << name;
  }
}

TEST_F(Sources, ALongLineOfLetteringIsDrawnToItsEnd) {
  // The two pictures differ in their last character alone, so a line cut off before its end would
  // make them equal.
  source("a.pictures", "{1,2}.png 300x20 lettering \"" + std::string(50, 'M') + "{n}\"");
  ASSERT_EQ(errors(), "");
  EXPECT_TRUE(baked("1.png") != baked("2.png"));
}

TEST_F(Sources, EveryPainterMovesAndLeavesNoFrameBlank) {
  source("a.pictures",
         "{blast,spark,smoke,dust,splash,debris,ring,slash,flame,jet,orb,plume,lightning,beam,glow,"
         "sparkles}.png 60x40 soft frames=5 {n}");
  ASSERT_EQ(errors(), "");
  // Soft pictures have no @2x twin, so there is one file for each painter.
  ASSERT_EQ(names().size(), 16u);
  for (const std::string& name : names()) {
    std::string previous;
    for (int i = 0; i < 5; ++i) {
      const Image frame = image(name).cropped(i * 60, 0, 60, 40);
      EXPECT_GT(frame.inkBox().width, 0) << name << ' ' << i;
      // Each frame is compared with the one before it, starting from an empty text that no PNG
      // equals. A painter that stood still for even one frame would fail.
      EXPECT_TRUE(EncodePng(frame) != previous) << name << ' ' << i;
      previous = EncodePng(frame);
    }
  }
}

TEST_F(Sources, AFrameListFindsItsFramesInTheSheet) {
  // The widths are 4, 8 and 12, so a frame list that mixed up its entries would not fit the
  // colours in the sheet.
  source("a.pictures", "sheet fx/s.plist\n  f{1..3}.png {n*4}x6 box color=#f00|#0f0|#00f\n");
  ASSERT_EQ(errors(), "");
  const std::string list = plist("fx/s.plist");
  EXPECT_THAT(list, HasSubstr("texture s.png"));
  const Image sheet = image("fx/s.png");
  for (const auto& [name, color] : {std::pair{"f1", kRed}, {"f2", kGreen}, {"f3", kBlue}}) {
    int x = 0, y = 0, width = 0, height = 0;
    // The scan starts at the frame's name in the shortened list, skips the rest of that word and
    // reads the rectangle behind it. The skipped word does not count towards the 4 values.
    ASSERT_EQ(std::sscanf(list.c_str() + list.find(name), "%*s {rect {%d,%d,%d,%d}", &x, &y, &width,
                          &height),
              4);
    EXPECT_EQ(sheet.at(x, y), color);
    EXPECT_EQ(sheet.at(x + width - 1, y + height - 1), color);
    // The pixel just right of the frame has to be clear, so that neighbours do not bleed into each
    // other.
    EXPECT_EQ(sheet.at(x + width, y + height - 1), 0u);
  }
}

TEST_F(Sources, LayoutMovesBecomeKeysAroundEachNodesOwnValues) {
  source("a.pictures", "ui/{a,b}.png 2x2 box\n");
  source("a.layout", R"(layout a.ccbi Screen play=In
folder ui
box: node @10,20
  repeat 2
    b{k}: button a.png b.png On{k+1} @{k*5},0 opacity=200
timeline In 1 loop
  box slide-in 0.5..1 0,100
  box fade-out quadIn
  call 1 Done
)");
  ASSERT_EQ(errors(), "");
  const Json::Value layout = json(baked("a.ccbi"));
  // The second round of the repeat has k = 1, hence b1, On2 and the position 5,0. The pictures get
  // the folder's name in front.
  EXPECT_EQ(layout["children"][0]["children"][1],
            json(R"({"id":"b1", "type":"button", "action":"On2",
      "picture":"ui/a.png", "pressed":"ui/b.png", "position":[5,0], "opacity":200})"));
  // The slide starts at the box's own 10,20 plus 0,100 and ends at its own place; the key at 0
  // holds it at 10,120 until the move begins at 0.5. The fade of the box lands on its two buttons,
  // each going from its own opacity of 200 down to 0. A looping timeline names itself as the next.
  EXPECT_EQ(layout["timelines"][0], json(R"({"name":"In", "duration":1, "next":"In",
      "callbacks":[[1,"Done"]], "tracks":[
      {"node":"b0", "property":"opacity", "keys":[[0,200,"quadIn"], [1,0]]},
      {"node":"b1", "property":"opacity", "keys":[[0,200,"quadIn"], [1,0]]},
      {"node":"box", "property":"position",
       "keys":[[0,[10,120]], [0.5,[10,120],"backOut"], [1,[10,20]]]}]})"));
}

TEST_F(Sources, TablesAndParticlesBecomePropertyLists) {
  source("a.pictures", "dot.png 2x2 box\n");
  // A table marked "-" becomes a list of dicts, while one that starts with key becomes a dict
  // named by its first column. The "_" leaves the gun out of the heavy's entry, and boss=1 adds a
  // key that has no column.
  source("a.data", R"(plist t.plist
  prices [ 1 2 ]
  waves
    table - kind count
    scout 3
  tanks
    table key hp gun
    heavy 90 _ boss=1
particles p.plist picture=dot.png
  life=2 endColor=#f00,0.5
)");
  ASSERT_EQ(errors(), "");
  EXPECT_EQ(plist("t.plist"),
            "{prices [1 2 ]waves [{kind scout count 3 }]tanks {heavy {hp 90 boss 1 }}}");
  // A single value for life is written as a pair with 0, and the colour as fractions with the
  // given alpha.
  EXPECT_THAT(plist("p.plist"), HasSubstr("endColor {1,0,0,0.5} life {2,0}"));
}

TEST_F(Sources, MistakesAreReportedWithTheirPlace) {
  const std::string layout = "layout a.ccbi A\nn: node\ntimeline T 1\n";
  const struct {
    std::string path, text, error;
  } cases[] = {
      {"a.svg", "<svg>\n<g>\n</svg>", "a.svg:3: Start-end tags mismatch"},
      {"a.svg", "<svg bake='a.png 2x2'>\n<rect x='{x}'/></svg>",
       "a.svg:2: unknown parameter \"x\""},
      {"a.pictures", "\na.png 2x2 nothing", "a.pictures:2: there is no \"nothing\""},
      {"a.pictures", "a.png 2x2 box colour=red",
       "a.pictures:1: \"box\" has no parameter \"colour\""},
      {"a.pictures", "a.png 2x2 endless", "kit/shapes.svg:3: a part uses itself"},
      {"a.pictures", "a.png big box", "a.pictures:1: \"big\" is not a size"},
      {"a.pictures", "../a.png 2x2 box", "is not a name in the pack"},
      {"a.pictures", "a.png 2x2 box\na.png 2x2 box", "a.pictures:2: a.png is baked twice"},
      {"a.layout", "layout a.ccbi A\nnone.png", "a.layout:2: no source bakes none.png"},
      {"a.layout", "layout a.ccbi A\nnode tilt=1", "a.layout:2: unknown property \"tilt\""},
      {"a.layout", "layout a.ccbi A play=T", "a.layout:1: there is no timeline \"T\""},
      {"a.layout", layout + " m spin", "a.layout:4: there is no node \"m\""},
      {"a.layout", layout + " n scale 0:1 wobbly 1:2", "a.layout:4: \"wobbly\" is neither"},
      {"a.layout", layout + " n pop-in 0..2", "a.layout:4: \"2\" is not a time within"},
      {"a.data", "plist a.plist\n table key a b\n row 1", "a.data:3: the row does not match"},
      {"a.data", "link a.ttf /nowhere.ttf", "a.data: /nowhere.ttf is not installed"},
  };
  for (const auto& [path, text, error] : cases) {
    source(path, text);
    EXPECT_THAT(errors(), HasSubstr(error));
    // The broken source has to go before the next case, or its errors would turn up there too. The
    // place named is where the mistake lies, which for the endless part is the kit and not the
    // picture that uses it.
    std::filesystem::remove(options.sources / path);
  }
}

}  // namespace
}  // namespace bake
