// Reading a map, and what each of its objects does to the hero and his attacks.

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/base/Report.h"
#include "tests/battle/BattleFixture.h"

namespace {

using enum ObjectKind;

class MapObjects : public BattleFixture {
 protected:
  static int health() { return game().vitals.health; }

  void startWith(Properties object, int level = 0) { start({.objects = {object}}, level); }

  // The first step lets the object settle before its box is read. He is then put 0.8 above its
  // top, and the second step lands him on it.
  void standOnIt() {
    step();
    placeHero(object().box().centre().x, object().top() + 0.8f);
    step();
  }

  void attackUntil(const std::function<bool()>& done) {
    hands.fire(true);
    stepUntil(done);
    hands.fire(false);
  }
};

TEST_F(MapObjects, WhatIsOutsideItsTableIsSkippedAndReported) {
  start({.objects = {ObjectAt(kHorizontalPlatform, 300, 200, {{"type", 5}}),
                     ObjectAt(kBreakableWall, 400),
                     ObjectAt(kDrip, 500, 300, {{"type", 5}}),
                     ObjectAt(kCrate, 600, kFloor, {{"item", 7}}),
                     {{"id", 77}}},
         .spawns = {{{"id", 126}, {"x", 10}}, {{"id", 26}, {"x", 2000}, {"time", 3}}}});
  // Each report names the map's file, so the four of them can be counted by that name.
  EXPECT_THAT(engine::TakeContentReports(),
              testing::Contains(testing::HasSubstr("Tile/0_0.tmx")).Times(4));
  EXPECT_EQ(game().stage.front->GetObjectNum(), 2);
  EXPECT_EQ(object().item, -1);
  ASSERT_EQ(game().stage.front->m_Monsters.size(), 1u);
  EXPECT_EQ(game().stage.front->m_Monsters[0].kind, kShambler);
  // A time of 3 becomes a delay of 150, so one unit is 50.
  EXPECT_EQ(game().stage.front->m_Monsters[0].delay, 150);
}

TEST_F(MapObjects, ACrateShowsWhenHeComesNearAndTakesOneBullet) {
  startWith(ObjectAt(kCrate, 930));
  EXPECT_FALSE(object().sprite);
  placeHero(700);
  attackUntil([] { return game().foes.drops.size() == 1; });
  EXPECT_FALSE(object().sprite);
  // Each bullet fired is either still in flight or the one that the crate took. With five fired,
  // four are in the list.
  EXPECT_EQ(game().arsenal.attacks.size() + 1, 100u - game().arsenal.ammunition);
}

TEST_F(MapObjects, PlatformsCarryHimThereAndBackAndAreNoCheckpoint) {
  for (ObjectKind kind : {kHorizontalPlatform, kVerticalPlatform}) {
    startWith(ObjectAt(kind, 300, 300, {{"type", 1}, {"max", 400}}));
    standOnIt();
    // His offset on the platform, which must stay the same if he is carried along.
    const float place = hero().x - object().x;
    for (int direction : {-1, 1}) {
      stepUntil([&] { return object().direction == direction; });
      // The other coordinate stays at 300, so the larger of the two is the moving one for both
      // kinds. He is checked at each turn, at 400 and then back at 300.
      EXPECT_EQ(std::max(object().x, object().y), direction < 0 ? 400 : 300);
      EXPECT_NEAR(hero().x - object().x, place, 0.1);
      EXPECT_NEAR(hero().y, object().top(), 3);
    }
    // Still the start of the level, or a fall could bring him back to where the platform no longer
    // is.
    EXPECT_EQ(hero().checkpoint, engine::Vec2(80, kStanding));
  }
}

TEST_F(MapObjects, ALiftLoopsAndASinkingOneStopsAtItsLowest) {
  startWith(ObjectAt(kLoopingLift, 300, 300, {{"type", 1}}));
  standOnIt();
  // The lift begins again from the bottom after it has carried him above the screen.
  stepUntil([] { return object().y == 0; });
  EXPECT_GT(hero().y, kScreenHeight);

  startWith(ObjectAt(kSinkingLift, 300, 200, {{"max", 53}}));
  // Without him on it, the lift does not move.
  step(30);
  EXPECT_EQ(object().y, 200);
  standOnIt();
  step(60);
  EXPECT_EQ(object().y, 53);
  EXPECT_NEAR(hero().y, 53 + 111, 1);
}

TEST_F(MapObjects, ABlockShakesForFifteenFramesAndThenFallsWithoutHim) {
  startWith(ObjectAt(kFallingBlock, 300, 300));
  standOnIt();
  placeHero(80);
  // standOnIt() has already spent the first of the fifteen frames. He left at once, so the fall
  // needs no more of his weight.
  EXPECT_EQ(stepUntil([] { return object().y < 300; }), 14);
  stepUntil([] { return !object().sprite; }, 60);
}

TEST_F(MapObjects, EachHazardHurtsInItsOwnRhythm) {
  struct Case {
    Properties hazard;
    int damage, period;
  };
  // Each hazard stands at a different distance from 400, where he waits, but within its own reach
  // of him. The period is the time from one hurt to the next: for gas 151 + 42 = 193 frames.
  const Case cases[]{{ObjectAt(kSpikes, 380), 10, 50},
                     {ObjectAt(kGas, 460), 10, 151 + 42},
                     {ObjectAt(kDrip, 410, 400, {{"max", kFloor}}), 10, 250 + 24},
                     {ObjectAt(kPlant, 490), 20, 184}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.hazard.at("id"));
    startWith(each.hazard);
    placeHero(400);
    stepUntil([] { return health() < 100; });
    // The first hurt leaves exactly 100 less the damage, so only a second one gets below it.
    EXPECT_NEAR(stepUntil([&] { return health() < 100 - each.damage; }), each.period, 1);
    placeHero(320);
    // Longer than the longest period, 274 frames, so a hazard that still reached him at 320 would
    // show.
    step(600);
    EXPECT_EQ(health(), 100 - 2 * each.damage);
  }
}

TEST_F(MapObjects, ACageSinksUnderHimAndThenDrainsHim) {
  startWith(ObjectAt(kCageTrap, 300, 200));
  standOnIt();
  EXPECT_EQ(stepUntil([] { return game().vitals.imprisoned; }), 25);
  step(30);
  // Thirty frames in the cage cost four health.
  EXPECT_EQ(health(), 96);
  placeHero(80);
  step(40);
  // Once he is out, the cage goes back up to its first height.
  EXPECT_EQ(object().y, 200);
}

TEST_F(MapObjects, AFishBitesOnceALeapUnlessItIsShot) {
  startWith(ObjectAt(kFish, 500, 20));
  placeHero(350);
  // For a fish, type changes while it leaps and serves as its progress. He stays in its way until
  // 300 and is bitten only once, for 20.
  stepUntil([] { return object().type == 300; });
  EXPECT_EQ(health(), 80);

  placeHero(100);
  stepUntil([] { return object().type == 0; });
  attackUntil([] { return object().shown; });
  // A fish that is shot goes to 1000 instead, 30 frames after it showed.
  EXPECT_EQ(stepUntil([] { return object().type == 1000; }), 30);
}

TEST_F(MapObjects, AnOilCanBlowsUpAfterItsFuseAndSetsOffWhatIsNear) {
  start({.objects = {ObjectAt(kOilCan, 300), ObjectAt(kCrate, 450),
                     ObjectAt(kBreakableWall, 600, kFloor, {{"type", 1}})}});
  const MonsterInfomation& monster = dummy(480, 1000);
  hands.fire(true);
  // One frame of fire is enough to set off the can.
  step();
  hands.fire(false);
  stepUntil([] { return !object().sprite; });
  // The can's picture goes first; the blast follows about 144 frames later and takes 250 from the
  // monster, as well as breaking the crate and the wall.
  EXPECT_NEAR(stepUntil([&] { return monster.hp == 750; }), 144, 2);
  EXPECT_FALSE(object(1).sprite);
  EXPECT_FALSE(object(2).solid);
}

TEST_F(MapObjects, AWallShrugsOffBulletsAndFallsToTheFifthChop) {
  startWith(ObjectAt(kBreakableWall, 200, kFloor, {{"type", 2}}));
  attackUntil([] { return game().arsenal.ammunition == 80; });
  EXPECT_EQ(object().counter, 249);
  // Gives the bullets still in flight time to land before the blade is drawn.
  step(20);
  hands.swingLever();
  // Each attack takes the next serial number, so the difference is the number of chops.
  const int before = game().arsenal.nextSerial;
  attackUntil([] { return !object().solid; });
  EXPECT_EQ(game().arsenal.nextSerial - before, 5);
}

TEST_F(MapObjects, GatesShutHimInUntilTheQuotaIsKilled) {
  start({.objects = {ObjectAt(kGate, 700, 0, {{"add", 1}, {"num", 1}}),
                     ObjectAt(kGate, 0, 0, {{"index", 1}})}});
  // The gate behind him stands open until he reaches the one in front.
  EXPECT_FALSE(object(1).solid);
  hands.walk(1);
  step(200);
  EXPECT_NEAR(hero().x, 698, 2.2);
  EXPECT_EQ(game().progress.gate, 1);
  EXPECT_TRUE(object(1).solid);

  // Fills the quota of one. He is still walking right, so he passes the gate as soon as it opens.
  game().MonsterBeAttack(&dummy(600, 1), 1, AttackKind::kShot);
  step(10);
  EXPECT_GT(hero().x, 710);
  EXPECT_FALSE(object(1).solid);
}

TEST_F(MapObjects, TheDoorOpensToTheThreeChosenKeys) {
  TestMap map{.screens = 6, .objects = {ObjectAt(kDoor, 600)}};
  for (float key : {1, 2, 3, 4}) {
    // Key 1 lies behind his start and the others on his way to the door. Only two of those three
    // count, so he has to go back for the first.
    map.objects.push_back(ObjectAt(kKey, key == 1 ? 0 : 100 * key, kFloor, {{"index", key}}));
  }
  start(map, 52);
  hands.walk(1);
  step(150);
  EXPECT_EQ(game().progress.keys, 2);
  EXPECT_LT(hero().x, 600);
  EXPECT_TRUE(game().progress.keyHint);

  hands.walk(-1);
  step(150);
  // The hint goes away once he has left the door.
  EXPECT_FALSE(game().progress.keyHint);
  hands.walk(1);
  step(200);
  EXPECT_GT(hero().x, 700);
}

TEST_F(MapObjects, ALevelsMedalIsFoundOnlyOnce) {
  // The second play finds the medal in the same place, but neither count may rise again.
  for (int play = 0; play < 2; ++play) {
    startWith(ObjectAt(kMedal, 200, kFloor + 30), 3);
    hands.walk(1);
    step(60);
    EXPECT_EQ(GameApp::s_LevelKey[3], 1);
    EXPECT_EQ(GameApp::s_AchieveNum[53], 1);
  }
}

// A casing loses a third of its speed at each bounce, and lies still once it is slow.
TEST_F(MapObjects, ACasingBouncesUntilItIsSlowAndThenLiesStill) {
  struct Case {
    float fall;  // As it meets the floor.
    float bounce;
    bool rests;
  };
  for (const Case& each : {Case{-6, 4, true}, Case{-9, 6, false}}) {
    SCOPED_TRACE(each.fall);
    start();
    std::vector<std::string> heard;
    // The listener holds a reference to the local list, so it must be removed before the list goes
    // out of scope.
    engine::audio::SetEffectListener([&](std::string_view name) { heard.emplace_back(name); });
    engine::Sprite* picture = engine::Sprite::create("shells.png", {300, kFloor + 2});
    game().playMap()->addChild(picture, z::kShots);
    // Gravity is taken off the speed before the casing meets the floor, so it is added here to
    // arrive at the speed in the table.
    game().arsenal.casings.push_back({.sprite = picture,
                                      .x = 300,
                                      .y = kFloor + 2,
                                      .vx = 3,
                                      .vy = each.fall + kGravity,
                                      .rotation = 60,
                                      .life = 100});
    step();
    engine::audio::SetEffectListener({});

    const Shells& casing = game().arsenal.casings.at(0);
    // A fall of 6 comes back as 4 and one of 9 as 6. The slower casing then stops moving sideways,
    // lies flat and makes no sound.
    EXPECT_FLOAT_EQ(casing.vy, each.bounce);
    EXPECT_EQ(casing.vx == 0, each.rests);
    EXPECT_EQ(picture->rotation(), each.rests ? 0 : 60);
    EXPECT_EQ(std::ranges::count(heard, "MS/Sound/ShellDrop.mp3"), each.rests ? 0 : 1);
    // With the step above, these make up its life of 100 frames.
    step(99);
    EXPECT_TRUE(game().arsenal.casings.empty());
  }
}

}  // namespace
