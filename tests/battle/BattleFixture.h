// The real battle, with the real content pack, on a small map that the test describes.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "battle/CGameControler.h"
#include "core/GameApp.h"
#include "tests/support/ScratchFolder.h"
#include "tools/playtest/shooter/Hands.h"

constexpr float kFloor = 120;
constexpr float kStanding = kFloor + 0.8f;  // The y of whoever stands on the floor.

// The properties of a map object or a spawn point, its "x" and "y" among them.
using Properties = std::map<std::string, float>;

Properties ObjectAt(ObjectKind kind, float x, float y = kFloor, Properties more = {});
Properties SpawnAt(MonsterKind kind, float x, float y = kStanding, Properties more = {});

struct TestMap {
  int screens = 3;
  std::vector<engine::Rect> solids{{-200, 0, 20000, kFloor}};
  std::vector<Slope> slopes;
  std::vector<Properties> objects;
  std::vector<Properties> spawns;
  int height = kScreenHeight;
};

// The game is launched with a new player's save; change GameApp's values before `start`.
class BattleFixture : public testing::Test {
 protected:
  BattleFixture();

  // Skips the loading screen and the fly-in, and steps until the hero stands. Every segment of the
  // level is this map. May be called again for another battle.
  void start(const TestMap& map = {}, int level = 0);
  // Chooses the hero, and gives him the two weapons with 100 rounds.
  static void equip(HeroType hero, WeaponId blade, WeaponId gun);

  static CGameControler& game() { return *CGameControler::GetGameControler(); }
  static HeroMotion& hero() { return game().hero; }
  static MapObject& object(int index = 0) { return game().stage.front->GetMapObjects().at(index); }

  void step(int frames = 1) { session.step(frames); }
  // The frames that it took; fails the test when the limit passes first.
  int stepUntil(const std::function<bool()>& condition, int limit = 1000);
  // Puts the hero there at once, with the view where walking would have left it.
  static void placeHero(float x, float y = kStanding);
  // Takes one frame. The place must be on screen; the monster acts from the next frame on.
  MonsterInfomation& spawn(MonsterKind kind, float x, float y = kStanding);
  // A monster that stands still and has this much health.
  MonsterInfomation& dummy(float x, int health = 100000, float y = kStanding);

 private:
  support::ScratchFolder content_;

 protected:
  playtest::Session session;
  playtest::Hands hands{session};
};
