/*
 * Turns a test's short description of a map into the map files that the game loads, and runs a
 * battle on them. The constructor builds a content folder out of links to the baked pack and
 * launches the game from it. Then start() swaps the level's maps for the test's own, goes through
 * loading and steps until the hero stands. The remaining helpers write straight into the state of
 * the running battle, so they need start() to have been called; the exception is equip(), which
 * sets values that the battle starts with.
 */
#include "tests/battle/BattleFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr int kTileSize = 40;

Properties Placed(Properties properties, int id, float x, float y) {
  // An insert leaves keys that are already there alone, so a test's own "id", "x" or "y" wins over
  // the arguments.
  properties.insert({{"id", id}, {"x", x}, {"y", y}});
  return properties;
}

Properties Shaped(const Rect& box, Properties properties = {}) {
  properties.insert({{"x", box.x}, {"y", box.y}, {"width", box.width}, {"height", box.height}});
  return properties;
}

// Writes one named group of objects. Position and size become attributes and are taken out of the
// object on the way; whatever is left over becomes its properties. That uses up the objects, hence
// the list by value. A spawn point has no width or height and gets 0 for both.
std::string GroupXml(std::string_view name, std::vector<Properties> objects, int mapHeight) {
  std::string xml = fmt::format(R"(<objectgroup name="{}">)", name);
  for (Properties& object : objects) {
    const auto take = [&object](const std::string& key) {
      const auto entry = object.extract(key);
      return entry ? entry.mapped() : 0.0f;
    };
    const Rect box{take("x"), take("y"), take("width"), take("height")};
    // Tests measure y upwards from the bottom of the map, the file downwards from its top to the
    // object's upper edge. A floor from 0 to 120 in a map 480 high is written as y = 360.
    xml += fmt::format(R"(<object x="{}" y="{}" width="{}" height="{}"><properties>)", box.x,
                       mapHeight - box.top(), box.width, box.height);
    for (const auto& [key, value] : object) {
      xml += fmt::format(R"(<property name="{}" value="{}"/>)", key, value);
    }
    xml += "</properties></object>";
  }
  return xml + "</objectgroup>";
}

std::string MapXml(const TestMap& map) {
  std::vector<Properties> solids;
  std::vector<Properties> slopes;
  for (const Rect& solid : map.solids) solids.push_back(Shaped(solid));
  for (const Slope& slope : map.slopes)
    slopes.push_back(Shaped(slope, {{"poid", slope.risesLeft}}));
  // The file gives the map's size in tiles and the division drops any remainder, so a height
  // should be a multiple of 40: 480 makes 12 rows.
  return fmt::format(
      R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="{}" tileheight="{}">)"
      "{}{}{}{}</map>",
      map.screens * kScreenWidth / kTileSize, map.height / kTileSize, kTileSize, kTileSize,
      GroupXml("pengzhuang", solids, map.height), GroupXml("zuobiao3", slopes, map.height),
      GroupXml("zuobiao1", map.objects, map.height), GroupXml("zuobiao2", map.spawns, map.height));
}

// Fills the folder with links to the baked pack, such that maps can be replaced one by one.
std::string LinkContent(const fs::path& folder) {
  // The pack has to be baked before these tests run; iterating over a missing folder throws.
  const fs::path pack = ROTFALL_SOURCE_DIR "/build/content";
  fs::create_directory(folder / "Tile");
  // The top folder and Tile are linked entry by entry. Were Tile a link itself, replacing a map in
  // it would change the pack.
  for (const char* part : {"", "Tile"}) {
    for (const fs::path& entry : fs::directory_iterator(pack / part)) {
      if (entry.filename() != "Tile") fs::create_symlink(entry, folder / part / entry.filename());
    }
  }
  return folder;
}

void Replace(const fs::path& file, const std::string& text) {
  // Opening the file while it is still a link would write through it into the baked pack.
  fs::remove(file);
  std::ofstream(file) << text;
}

}  // namespace

Properties ObjectAt(ObjectKind kind, float x, float y, Properties more) {
  return Placed(std::move(more), static_cast<int>(kind), x, y);
}

Properties SpawnAt(MonsterKind kind, float x, float y, Properties more) {
  return Placed(std::move(more), 101 + kind, x, y);
}

// The scratch folder has to exist before the session takes its path, which holds because the
// header declares content_ ahead of session.
BattleFixture::BattleFixture() : session({.contentDirectory = LinkContent(content_.path())}) {
  session.launch([] { return std::make_unique<GameApp>(); });
}

void BattleFixture::start(const TestMap& map, int level) {
  // A level that has no maps yet still starts on its first.
  for (int segment = 0; segment < std::max(1, levels::SegmentCount(level)); ++segment) {
    const std::string name = level < 0 ? "yindao" : fmt::format("{}_{}", level, segment);
    const std::string stem = fs::path(content_.path()) / "Tile" / name;
    Replace(stem + ".tmx", MapXml(map));
    // The second map beside each one is a default TestMap: a floor, without slopes, objects or
    // spawns. The test's own things are therefore not there twice.
    Replace(stem + "jg.tmx", MapXml({}));
  }

  // Buttons still held from an earlier battle would act in the new one.
  hands.letGo();
  Scene* scene = Scene::create();
  CGameControler* battle = CGameControler::NewGameControler(scene, level, 0);
  battle->GameLoadingSecond();
  battle->GameStart();
  GameApp::ChangeScene(scene);
  // One frame runs before the wait, because stepUntil() tests its condition first and would
  // otherwise judge a battle that has not moved yet.
  step();
  stepUntil([] { return hero().vy == 0 && !hero().inAir && !game().limit.intro; });
}

void BattleFixture::equip(HeroType hero, WeaponId blade, WeaponId gun) {
  GameApp::s_HeroType = hero;
  GameApp::s_WeaponUse = {blade, gun, -1};
  GameApp::s_BulletNum[gun] = 100;
}

// Returns 0 without a step when the condition already holds. It is asked before each frame and
// once more at the end, so a condition met by the very last frame still passes, and one with side
// effects runs an extra time. A failure does not stop the test.
int BattleFixture::stepUntil(const std::function<bool()>& condition, int limit) {
  int frames = 0;
  for (; !condition() && frames < limit; ++frames) step();
  EXPECT_TRUE(condition()) << "not within " << limit << " frames";
  return frames;
}

void BattleFixture::placeHero(float x, float y) {
  const float lastView = game().level.lastScreenLeft();
  hero().x = x;
  hero().y = y;
  // The view's left edge follows the hero but stays between 0 and lastView. Left of kScreenCentreX
  // his place on screen equals x; further on he stays in the centre until the view can go no
  // further.
  hero().screenX = x - std::clamp(x - kScreenCentreX, 0.0f, lastView);
  game().SetLocation();
}

MonsterInfomation& BattleFixture::spawn(MonsterKind kind, float x, float y) {
  std::vector<MonsterObject>& points = game().stage.front->m_Monsters;
  // The point belongs to the gate now in progress, so that the next frame can bring its monster.
  // That monster joins the end of the list, at the index that was the size before.
  points.insert(points.begin(), {.x = x, .y = y, .kind = kind, .part = game().progress.gate});
  const int before = game().foes.monsters.size();
  step();
  if (game().foes.monsters.size() <= before) {
    ADD_FAILURE() << "no monster of kind " << kind << " came at " << x;
    // The failure does not end the test, so the caller still needs a monster to refer to.
    return game().foes.monsters.add();
  }
  MonsterInfomation& monster = game().foes.monsters[before];
  monster.appearDelay = 0;
  return monster;
}

MonsterInfomation& BattleFixture::dummy(float x, int health, float y) {
  MonsterInfomation& monster = spawn(kShambler, x, y);
  monster.hp = health;
  // It waits to appear for far longer than a test lasts, and so neither moves nor attacks.
  monster.appearDelay = 1'000'000;
  return monster;
}
