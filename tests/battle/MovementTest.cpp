// The hero on the map: walking, jumping, steps, slopes, bogs, and the view that follows him.

#include "tests/battle/BattleFixture.h"

namespace {

// Moves the hero through the buttons, as a player would, and measures what the game makes of it.
class Movement : public BattleFixture {
 protected:
  // The highest that he gets with a tap on the jump button at the top of every jump.
  float highestJump(int taps) {
    float highest = 0;
    for (int tap = 0; tap < taps; ++tap) {
      hands.tap(Button::kJump);
      // The top is where vy stops being positive. A tap with no jump left does not lift him, so
      // extra taps leave the result unchanged.
      stepUntil([] { return hero().vy <= 0; });
      highest = std::max(highest, hero().y - kStanding);
    }
    // Lands him before returning, so that the next measurement starts from the ground with his
    // jumps restored.
    stepUntil([] { return hero().jumps == 0; });
    return highest;
  }

  float distanceWalked(int frames) {
    const float from = hero().x;
    hands.walk(1);
    step(frames);
    hands.walk(0);
    return hero().x - from;
  }
};

// The map is 1600 wide and the window 800, so viewLeft runs from 0 to 800. The hero stays in the
// middle of the window until the view reaches an end, and then walks on to within 20 of its edge.
TEST_F(Movement, TheViewScrollsOnlyBetweenTheEndsOfTheMap) {
  start({.screens = 2}, 7);
  hands.walk(-1);
  step(60);
  EXPECT_NEAR(hero().screenX, 20, 4.3);
  EXPECT_EQ(hero().facing, -1);

  hands.walk(1);
  stepUntil([] { return hero().x > 800; });
  EXPECT_NEAR(hero().screenX, 400, 4.3);
  EXPECT_NEAR(game().stage.front->x(), -hero().viewLeft() * 1.6f, 0.01);
  EXPECT_NEAR(game().stage.back->x(), -hero().viewLeft() * 0.8f, 1.6);

  step(300);
  EXPECT_NEAR(hero().screenX, 780, 4.3);
  EXPECT_NEAR(hero().viewLeft(), 800, 4.3);
}

// The second jump adds another 115.6, and the soldier's third tap adds nothing. The robot's third
// jump is lower, 81.2, and his fourth tap is ignored.
TEST_F(Movement, OnlyTheRobotJumpsAThirdTime) {
  start();
  EXPECT_NEAR(highestJump(1), 115.6, 0.5);
  EXPECT_NEAR(highestJump(3), 231.2, 1);

  equip(kRobot, kRocketFist, kTriBlaster);
  start();
  EXPECT_NEAR(highestJump(4), 231.2 + 81.2, 1.5);
}

// The first step rises 24 and is climbed. The second rises 26 from there and stops him at its
// edge, at 400.
TEST_F(Movement, LowStepsAreClimbedAndHighOnesBlock) {
  TestMap map;
  map.solids.push_back({200, kFloor, 1000, 24});
  map.solids.push_back({400, kFloor + 24, 1000, 26});
  start(map);
  distanceWalked(200);
  EXPECT_NEAR(hero().x, 398, 2.2);
  EXPECT_FLOAT_EQ(hero().y, kStanding + 24);
}

TEST_F(Movement, SlopesAreWalkedUpAndDown) {
  TestMap map;
  map.slopes = {{{200, kFloor, 160, 80}, false}, {{520, kFloor, 160, 80}, true}};
  map.solids.push_back({360, kFloor, 160, 80});
  start(map);
  hands.walk(1);
  // Points halfway along a slope, 280 and 600, lie at half its height of 80.
  for (const auto& [x, rise] : {std::pair{280, 40}, {440, 80}, {600, 40}, {760, 0}}) {
    stepUntil([x = x] { return hero().x >= x; }, 100);
    EXPECT_NEAR(hero().y, kFloor + rise, 6) << x;
  }
}

TEST_F(Movement, ACeilingEndsAJump) {
  TestMap map;
  map.solids.push_back({200, kFloor + 140, 400, 40});
  start(map);
  placeHero(300);
  EXPECT_LT(highestJump(1), 140 - kHeroHeight);
}

TEST_F(Movement, ABogSlowsAllButTheRobotAndSwallowsWhoeverStays) {
  const TestMap map{
      .solids = {{0, 0, 200, kFloor}},
      .objects = {ObjectAt(ObjectKind::kSlowZone, 200, 0, {{"width", 800}, {"height", 110}})}};
  equip(kRobot, kRocketFist, kTriBlaster);
  start(map);
  placeHero(300, 100);
  step(2);
  EXPECT_NEAR(distanceWalked(10), 38, 0.1);

  equip(kSoldier, kMachete, kPistol);
  start(map);
  placeHero(300, 100);
  step(2);
  EXPECT_NEAR(distanceWalked(10), 21.5, 0.1);
  // He sinks at an even pace of kGravity a frame through the 2 + 10 frames stepped, without
  // gathering speed.
  EXPECT_NEAR(hero().y, 100 - 12 * kGravity, 0.1);

  stepUntil([] { return hero().y < 25; });
  hands.tap(Button::kJump);
  EXPECT_LE(hero().vy, 0);
}

TEST_F(Movement, TheViewRisesWithAHeroWhoClimbs) {
  TestMap map{.height = 960};
  map.solids.push_back({300, 400, 200, 40});
  start(map);
  placeHero(400, 440.8f);
  step();
  // The view keeps him 240 above the bottom of the window, so at 440.8 the stage is lowered by
  // 200.8.
  EXPECT_NEAR(game().stage.offsetY, 240 - 440.8f, 0.01);
  EXPECT_NEAR(game().stage.back->y(), game().stage.front->y() / 4, 0.01);
  placeHero(600);
  EXPECT_EQ(game().stage.front->y(), 0);
}

}  // namespace
