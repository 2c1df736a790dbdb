// Fingers and keys in a battle.
#include "host/TankKeys.h"
#include "tank/scenes/GameScene11FirstLead.h"
#include "tests/tank/TankFixture.h"

namespace tank {
namespace {

// Plays battles with simulated fingers and a simulated keyboard, then checks where the tank
// stands, how many of its shells are in flight and what is left in the save. Finger tests act on
// the session alone. Key tests have to go through TankKeys before each game step, which is what
// playKeys does. The last test stands outside the fixture because it needs a session with a
// smaller frame, so it repeats that loop itself.
class Controls : public TankTest {
 protected:
  // The order matters: TankKeys reads the keys first, then the keyboard closes its step, then the
  // game moves on. A key pressed before the call is thus seen by the first frame.
  void playKeys(int frames) {
    for (; frames > 0; --frames) {
      keys.play(keyboard);
      keyboard.endStep();
      session.step();
    }
  }
  // Press and release fall into the same keyboard step, so a key must count even if it is up again
  // when it is played. The 20 frames give the game time to act on it.
  void strike(SDL_Scancode key) {
    keyboard.press(key);
    keyboard.release(key);
    playKeys(20);
  }

  host::Keyboard keyboard;
  host::TankKeys keys;
};

TEST_F(Controls, TheTankSlidesAlongBordersAndStopsAtObstacles) {
  start();
  drive({1, 0}, 120);
  EXPECT_THAT(player().position(), IsNear(kRock - Vec2{60, 0}, 1));
  EXPECT_EQ(KVTools::getBullet(), 0) << "letting go of the joystick fired";

  // At 4.5 a frame, 120 frames are good for 540, more than the 396 from x 612 beside the rock to
  // 216. The border stops the tank, not the end of the drive.
  drive({-1, 0}, 120);
  EXPECT_NEAR(player().x(), 216, 3);
  const float y = player().y();
  drive({-1, 1}, 20);
  EXPECT_GE(player().x(), 214);
  // Pushing diagonally into the border keeps only the upward share of the speed: 20 * 4.5 /
  // sqrt(2) is about 63.6, not the full 90.
  EXPECT_NEAR(player().y() - y, 20 * 4.5 / std::sqrt(2), 0.1);
}

TEST_F(Controls, ADragSteersOnlyAfterAFifthOfASecondAndEndsInAShot) {
  saved::kControlType.set(kDragControl);
  start();
  EXPECT_FALSE(battle().joystick()->isVisible());
  const Vec2 home = player().position();
  const int finger = session.down(home + Vec2{0, 200});
  session.step(11);
  session.move(finger, home + Vec2{0, 201});
  session.step(2);
  EXPECT_EQ(player().position(), home);
  session.move(finger, home + Vec2{0, 202});
  session.step(10);
  session.up(finger);
  session.wait(0.3f);
  // The 13 frames before the last move leave the tank at home; the 10 after it carry it 10 * 4.5 =
  // 45.
  EXPECT_THAT(player().position(), IsNear(home + Vec2{0, 45}, 0.1));
  EXPECT_EQ(KVTools::getBullet(), 1);
}

TEST_F(Controls, TheMissionCardHaltsTheBattleWhileTheStarIsHeld) {
  start();
  const int thumb = session.down({150, 150});
  // The thumb is already pushing up when the second finger lands, so a battle that failed to halt
  // would show in the tank's position.
  session.move(thumb, {150, 200});
  const int finger = session.down(ToFrame(Window(0.95f, 0.95f)));
  const Vec2 place = player().position();
  session.wait(2);
  EXPECT_TRUE(session.findSprite("bg_mission.png"));
  EXPECT_EQ(battle().clock()->getTotalSecond(), 0);

  session.up(thumb);
  session.wait(1);
  EXPECT_FALSE(session.findSprite("bg_mission.png"));
  // Three seconds have passed, two of them under the card, and only the one after it counts.
  EXPECT_EQ(battle().clock()->getTotalSecond(), 1);
  EXPECT_EQ(player().position(), place) << "the tank drives on without a finger";
  session.up(finger);
}

TEST_F(Controls, KeysSteerAndFireInBothControlTypes) {
  for (int type : {kJoystickControl, kDragControl}) {
    SCOPED_TRACE(type);
    saved::kControlType.set(type);
    start(1, {{"count", "1"}, {"retainnum", "1"}});
    session.wait(2);
    battle().enemies().front()->setPosition({250, 60});
    const Vec2 home = player().position();

    keyboard.press(SDL_SCANCODE_W);
    playKeys(20);
    session.tap({1200, 700});
    playKeys(18);
    EXPECT_EQ(KVTools::getBullet(), 1) << "a click while steering";
    EXPECT_NEAR(player().x(), home.x, 1);
    EXPECT_GT(player().y(), home.y + 100);

    strike(SDL_SCANCODE_SPACE);
    playKeys(45);
    // The one enemy was moved to a fixed spot to give Space a target; W stays down throughout, so
    // the shot has to work while driving.
    EXPECT_EQ(battle().remaining(), 0);

    keyboard.release(SDL_SCANCODE_W);
    playKeys(2);
    EXPECT_FALSE(Game().getIsTankMoving());
  }
}

TEST_F(Controls, KeysCallHelpAndPauseButPressNothingInAPopup) {
  saved::kAirStrikes.set(2);
  saved::kAllies.set(2);
  start();
  strike(SDL_SCANCODE_1);
  strike(SDL_SCANCODE_1);
  // The second strike of the key costs nothing, because the button takes no touches while an air
  // strike is running.
  EXPECT_EQ(saved::kAirStrikes.get(), 1);
  strike(SDL_SCANCODE_P);
  for (SDL_Scancode key : {SDL_SCANCODE_2, SDL_SCANCODE_SPACE, SDL_SCANCODE_A}) strike(key);
  EXPECT_EQ(saved::kAllies.get(), 2);
  ASSERT_TRUE(session.press(kContinueButton.normal));
  session.wait(0.4f);
  // The same key that did nothing in the popup now calls an ally, which shows that the popup held
  // it back and not an empty stock.
  strike(SDL_SCANCODE_2);
  EXPECT_EQ(saved::kAllies.get(), 1);
}

TEST_F(Controls, KeysPlayTheTutorial) {
  using Tutorial = GameScene11FirstLead;
  launch();
  CutTo(Tutorial::scene());
  const Tutorial& tutorial = *Tutorial::sharedGameScene11FirstLead();
  keyboard.press(SDL_SCANCODE_RIGHT);
  playKeys(60);
  EXPECT_EQ(tutorial.lesson(), Tutorial::kShoot);
  // Reaching the next lesson stops the tank although Right is still held; it takes a newly pressed
  // key to set it moving again.
  EXPECT_FALSE(Game().getIsTankMoving());
  keyboard.press(SDL_SCANCODE_UP);
  playKeys(2);
  EXPECT_TRUE(Game().getIsTankMoving());

  keyboard.releaseAll();
  for (int shot = 0; shot < 60 && tutorial.lesson() == Tutorial::kShoot; ++shot) {
    strike(SDL_SCANCODE_SPACE);
  }
  EXPECT_EQ(tutorial.lesson(), Tutorial::kAirStrike);
}

// The art is drawn for 1280 x 768; a smaller frame shows all of it, smaller, and takes fingers
// where its controls are shown.
TEST(SmallerFrame, ShowsEveryStageAndTheWholeFieldAndTakesTheKeys) {
  playtest::Session session({.frame = {800, 480}});
  saved::kWelcomed.set(1);
  session.launch(host::ApplicationOf({.tank = true}));
  ASSERT_TRUE(playtest::ReachChapterMap(session));
  const engine::Rect frame = engine::Rect::of(engine::WindowSize());
  // Two opposite corners inside an upright rectangle put the whole box inside.
  const auto inFrame = [&frame](const engine::Node& node) {
    const engine::Rect box = node.worldBox();
    return frame.contains({box.x, box.y}) && frame.contains({box.right(), box.top()});
  };
  for (const engine::MenuItem* button : session.buttons()) {
    EXPECT_TRUE(inFrame(*button)) << "button " << button->tag();
  }
  ASSERT_TRUE(playtest::EnterStage(session, 1));
  const GameScene11& battle = *GameScene11::sharedGameScene11();
  ASSERT_TRUE(session.waitFor([&] { return battle.isUnderWay(); }));
  const KVTank& player = *battle.player();

  host::Keyboard keyboard;
  host::TankKeys keys;
  keyboard.press(SDL_SCANCODE_UP);
  keyboard.press(SDL_SCANCODE_RIGHT);
  for (int frames = 0; frames < 240; ++frames) {
    keys.play(keyboard);
    keyboard.endStep();
    session.step();
  }
  // Positions stay in the units of the 1280 x 768 art, so 640 is near the top although the frame
  // is only 480 high; ToFrame turns them into frame units for the next check.
  EXPECT_GT(player.y(), 640) << "the tank did not reach the top rows";
  EXPECT_TRUE(frame.contains(ToFrame(player.position()))) << "the tank drove out of sight";
  keyboard.releaseAll();
  keyboard.press(SDL_SCANCODE_SPACE);
  keys.play(keyboard);
  EXPECT_TRUE(session.waitFor([] { return KVTools::getBullet() == 1; }, 1))
      << "Space fired nothing";
}

}  // namespace
}  // namespace tank
