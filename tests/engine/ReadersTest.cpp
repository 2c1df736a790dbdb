// Property lists, tile maps, layouts and armatures: sound files, then damaged ones.
#include <fmt/core.h>

#include "engine/armature/Armature.h"
#include "engine/base/Text.h"
#include "engine/layout/LayoutReader.h"
#include "engine/render/DrawList.h"
#include "engine/tilemap/TileMap.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Both layers hold the tiles 1 0 / 3 2.
constexpr std::string_view kMap = R"(<map width="2" height="2" tilewidth="20" tileheight="20">
  <tileset firstgid="1" tilewidth="20" tileheight="20"><image source="stripes.png"/></tileset>
  <layer name="plain"><data encoding="csv">1,0,
  3,2</data></layer>
  <layer name="packed" offsetx="100">
    <data encoding="base64" compression="zlib">eJxjZIAAZiBmAmIAAEAABw==</data></layer>
  <objectgroup name="things"><object name="door" x="3" y="5" width="10" height="15">
    <properties><property name="id" value="16"/></properties></object></objectgroup></map>)";

// The sheet holds a frame of its own file's name.
constexpr std::string_view kFrames = R"(<plist><dict><key>texture</key><string>stripes.png</string>
  <key>frames</key><dict>
    <key>stripes.png</key><dict><key>rect</key><string>{0,0,20,20}</string></dict>
    <key>arm.png</key><dict><key>rect</key><string>{20,0,20,20}</string>
                            <key>anchor</key><string>{-0.5,0.5}</string></dict>
    <key>sword.png</key><dict><key>rect</key><string>{40,0,20,20}</string>
                              <key>anchor</key><string>{-0.5,0.5}</string></dict>
  </dict></dict></plist>)";

// The body slides from x 0 to 100 in 10 frames while the arm keeps a keyed rotation of 45 degrees.
// The arm is a child of the body and moves along with it.
constexpr std::string_view kFigure = R"({"armatures": [{"name": "man",
  "bones": [{"name": "body", "displays": ["stripes.png"]},
            {"name": "arm", "parent": "body", "displays": ["arm.png"]}],
  "animations": [{"length": 10, "loop": true, "tracks": [
    {"bone": "body", "property": "x", "keys": [[0, 0], [10, 100]]},
    {"bone": "arm", "property": "rotation", "keys": [[0, 45]]}]}]}]})";

// The callbacks are listed out of time order on purpose of the check below, which expects "half"
// before "end". The panel's own position, (10, 0), differs from the first key of "in", so a reset
// can be told from a restart.
constexpr std::string_view kLayout = R"({"class": "Board", "autoPlay": "in",
  "children": [{"type": "node", "id": "panel", "tag": 3, "position": [10, 0], "children": [
    {"type": "button", "id": "ok", "picture": "red.png", "action": "On1", "position": [0, 50]}]}],
  "timelines": [
    {"name": "in", "duration": 1, "callbacks": [[1, "end"], [0.5, "half"]],
     "tracks": [{"node": "panel", "property": "position", "keys": [[0, [0, 0]], [1, [100, 0]]]}]},
    {"name": "hide", "duration": 1, "next": "in",
     "tracks": [{"node": "ok", "property": "visible", "keys": [[0, true], [0.5, false]]}]}]})";

struct Board : Layer, LayoutListener {
  MenuItem::Handler onResolveCCBCCMenuItemSelector(Node*, std::string_view name) override {
    // Wraps the plain callback, so button presses and timeline callbacks end up in the same list.
    return [call = onResolveCCBCCCallFuncSelector(this, name)](MenuItem*) { call(); };
  }
  std::function<void()> onResolveCCBCCCallFuncSelector(Node*, std::string_view name) override {
    // The name is copied into the callback because the view may not outlive the reading of the
    // layout.
    return [this, name = std::string(name)] {
      calls.push_back(name);
      // This comes last because it may destroy the board; no member may be touched after it.
      if (afterCall) afterCall();
    };
  }
  void onNodeLoaded(Node*) override { calls.push_back("loaded"); }

  std::vector<std::string> calls;
  std::function<void()> afterCall;
};

struct BoardLoader : LayoutLoader {
  Node* createCCNode() override { return Make<Board>(); }
};

class Readers : public Stage {
 protected:
  // The Stage part is built first, so the pack and stripes.png, which these files refer to,
  // already exist.
  Readers() {
    pack.write("map.tmx", kMap);
    pack.write("man.plist", kFrames);
    pack.write("man.json", kFigure);
    pack.write("1.ccbi", kLayout);
    reader.registerLoader("Board", Make<BoardLoader>());
  }

  LayoutReader reader;
};

TEST(Text, NumbersAreReadFromTheFrontAndNeverOverflow) {
  for (const auto& [text, number] : {std::pair{"12abc", 12},
                                     {"abc", 0},
                                     {"", 0},
                                     {"+7", 7},
                                     {"-3.9", -3},
                                     {"99999999999", INT_MAX},
                                     {"-99999999999", INT_MIN}}) {
    // A number is read as far as it goes and its fraction is dropped, so "-3.9" gives -3. Values
    // beyond the range of int stop at its ends.
    EXPECT_EQ(ToInt(text), number) << text;
  }
  EXPECT_EQ(ToFloat("nan"), 0);
  EXPECT_THAT(ToPoint("{12, -7.5}"), IsAt(12, -7.5));
  // A byte that fits no character becomes one replacement mark. The cut-off character at the end
  // leaves two bytes and so gives two marks.
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a\xFF坦\xE5\x9D")), "a\uFFFD坦\uFFFD\uFFFD");
}

TEST_F(Readers, AMapDrawsItsLayersAndGivesObjectsWithYUpward) {
  TileMap* map = add(TileMap::create("map.tmx"));
  for (const int left : {0, 100}) {
    // The file's first row is the top one, at y 20 to 40. It holds tile 1, red, and an empty cell;
    // tile 3, blue, lies below the red one.
    EXPECT_EQ(pixel(left + 10, 30), kRed);
    EXPECT_EQ(pixel(left + 30, 30), kBlack);
    EXPECT_EQ(pixel(left + 10, 10), kBlue);
  }
  // The file counts y downward to the object's top edge. Measured upward to its bottom edge in a
  // map 40 high, that is 40 - 5 - 15 = 20.
  EXPECT_EQ(map->object("things", "door")["y"].asInt(), 20);
  EXPECT_EQ(map->objects("things")[0]["id"].asInt(), 16);
  EXPECT_FALSE(map->object("things", "window").exists());

  // Cells are addressed by column and then by row from the top. Number 0 means no tile, so there
  // is no sprite to return.
  EXPECT_EQ(map->layer("plain")->tileAt(1, 0), nullptr);
  Sprite* tile = map->layer("plain")->tileAt(1, 1);
  EXPECT_EQ(pixel(30, 10), kGreen);
  tile->setVisible(false);
  EXPECT_EQ(pixel(30, 10), kBlack);
}

TEST_F(Readers, ALongLayerIsOneBatchOfTheTilesInView) {
  const Tileset tiles{1, Texture::load("red.png"), {20, 20}};
  add(Make<TileLayer>("long", TileGrid{1000, 5, {20, 20}}, std::vector{tiles},
                      std::vector(5000, 1u)))
      ->setX(-5010);
  DrawList list;
  Director::get().draw(list);
  EXPECT_EQ(list.batches().size(), 1u);
  // At x -5010 the window shows columns 250 to 260, the outer two only in part. That makes 11
  // columns of 5 tiles with 6 vertices each, 330 out of a possible 30,000.
  EXPECT_EQ(list.vertices().size(), 11u * 5 * 6);
}

TEST_F(Readers, AnArmatureStretchesItsPassAndAddsTheGamesTurn) {
  armature_library::Add("man.plist", "man.json");
  Armature* man = add(Armature::create("man"));
  man->setPosition({20, 50});
  man->bone("arm").addDisplay("sword.png", 1);
  // The armature must keep what it needs by itself: it is drawn, played and given its second
  // display after the library and the frames are gone.
  armature_library::Purge();
  frame_cache::Purge();
  // The anchor of -0.5 starts the 20 wide arm 10 to the right of its bone. With the bone at x 20,
  // the arm's centre is at 40.
  EXPECT_EQ(pixel(40, 50), kGreen);

  man->play(0, 20);
  man->bone("arm").setRotation(45);
  man->bone("arm").showDisplay(1);
  // The pass is stretched from 10 frames to 20, so frame 30 is halfway through the second pass and
  // the body is at 20 + 50 = 70. Unstretched, it would be back at 20.
  session.step(30);
  EXPECT_EQ(pixel(70, 50), kRed);
  // The keyed 45 degrees and the game's 45 add up to a quarter turn clockwise, so the arm points
  // down and its centre is 20 below the body. Blue shows that the sword replaced the arm.
  EXPECT_EQ(pixel(70, 30), kBlue);

  man->play(0, 20, Loop::kOnce);
  man->setColor({128, 255, 255});
  session.step(30);
  EXPECT_FALSE(man->isPlaying());
  // Played once, the animation stops on its last key, x 100, and the body rests at 120 with its
  // red halved by the tint.
  EXPECT_THAT(pixel(120, 50), IsAbout(Color{128, 0, 0}));
}

TEST_F(Readers, ALayoutBindsItsNamesAndATimelineResetsWhatItDoesNotKey) {
  auto* board = static_cast<Board*>(add(reader.read("1.ccbi")));
  Node* panel = board->childByTag(3);
  session.wait(0.5f);
  EXPECT_THAT(panel->position(), IsAt(50, 0));
  session.wait(0.5f);
  // The panel has reached x 100, and the button sits at (0, 50) inside it, so the tap must follow
  // the animated position.
  session.tap({100, 50});
  EXPECT_THAT(board->calls, ElementsAre("loaded", "half", "end", "On1"));

  reader.animationManager()->play("hide");
  // "hide" has no track for the panel, so starting it returns the panel to the position in the
  // file instead of leaving it at 100.
  EXPECT_THAT(panel->position(), IsAt(10, 0));
  session.wait(0.5f);
  EXPECT_EQ(session.findButton("On1"), nullptr);
  session.wait(0.5f);
  // "hide" has ended and started its successor. That one does not key the button's visibility, so
  // the button is back in its loaded, visible state.
  EXPECT_EQ(reader.animationManager()->playing(), "in");
  EXPECT_NE(session.findButton("On1"), nullptr);
}

TEST_F(Readers, ATimelinesCallbackMayRemoveItsScreen) {
  const Weak<Board> board = static_cast<Board*>(add(reader.read("1.ccbi")));
  // Lets go of the reader first, so that it cannot be what keeps the board alive.
  reader = {};
  // Runs from inside the timeline at its first callback. The wait goes on past the timeline's end,
  // so the rest of it must cope with the board being gone.
  board->afterCall = [&] { board->removeFromParent(); };
  session.wait(2);
  EXPECT_FALSE(board);
}

TEST_F(Readers, ADamagedFileIsReportedOnceByNameAndTheGameGoesOn) {
  const auto loadFigure = [] { armature_library::Add("man.plist", "man.json"); };
  const auto loadMap = [this] { add(TileMap::create("map.tmx")); };
  const auto loadLayout = [this] { add(reader.read("1.ccbi")); };
  const auto loadPicture = [this] { add(Sprite::create("green.png")); };
  struct Case {
    std::string file;
    std::function<void()> load;
    std::string from, to;  // A piece to replace; without one, the file is cut in half.
  };
  // Besides cut files there are readable ones with impossible content: a frame that ends at x 70
  // in a picture 60 wide, a bone that is its own parent, a layer with three of its four tiles, and
  // a track for an unknown node.
  const Case cases[] = {
      {"green.png", loadPicture},
      {"green.png", loadPicture, "IDAT", "IDAX"},
      {"man.plist", loadFigure},
      {"man.plist", loadFigure, "{40,0,20,20}", "{50,0,20,20}"},
      {"man.json", loadFigure},
      {"man.json", loadFigure, R"("parent": "body")", R"("parent": "arm")"},
      {"man.json", loadFigure, "[0, 45]", R"([0, "wide"])"},
      {"map.tmx", loadMap},
      {"map.tmx", loadMap, "3,2", "3"},
      {"map.tmx", loadMap, R"(width="2")", R"(width="2000000000")"},
      {"1.ccbi", loadLayout},
      {"1.ccbi", loadLayout, R"("node": "ok")", R"("node": "gone")"},
      {"1.ccbi", loadLayout, R"("tag": 3)", R"("tag": [])"},
  };
  for (const auto& [file, load, from, to] : cases) {
    const std::string whole = pack.read(file);
    std::string damaged = whole;
    // The first occurrence is replaced. A piece that is not in the file makes replace throw, so a
    // case that has gone stale fails loudly.
    pack.write(file, from.empty() ? whole.substr(0, whole.size() / 2)
                                  : damaged.replace(whole.find(from), from.size(), to));
    load();
    // The second load must fail quietly, since the check below accepts exactly one report.
    load();
    session.capture();
    EXPECT_THAT(TakeContentReports(), ElementsAre(StartsWith(file + ": "))) << from;

    pack.write(file, whole);
    // The nodes go before the caches are purged, because a texture still in use would outlive the
    // purge. The next case must read its files afresh.
    scene->removeAllChildren();
    session.step();
    armature_library::Purge();
    Texture::purgeCache();
  }
}

}  // namespace
}  // namespace engine
