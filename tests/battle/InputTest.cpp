// Fingers and keys on the battle's controls.

#include <array>

#include "core/DesignSpace.h"
#include "host/ShooterKeys.h"
#include "tests/battle/BattleFixture.h"

using namespace engine;

namespace {

class Input : public BattleFixture {
 protected:
  // Buttons are laid out in design space, while the session takes touches in window pixels.
  static Vec2 on(Button button) { return ToWindow(AreaOf(button).centre); }
  static Controls& controls() { return game().controls; }

  // The offset is added after the conversion, so it is in window pixels. The finger lifts again,
  // which leaves the lever free for another pull.
  void pullLever(float windowPixels) {
    const int finger = session.down(ToWindow(kLeverGrip));
    session.move(finger, ToWindow(kLeverGrip) + Vec2{0, windowPixels});
    session.up(finger);
  }

  // The keys must act before endStep() closes the keyboard's frame, and the battle steps last, so
  // a press already counts in the frame in which it is made.
  void playKeys(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      keys.play(keyboard);
      keyboard.endStep();
      step();
    }
  }

  host::Keyboard keyboard;
  host::ShooterKeys keys;
};

TEST_F(Input, TheFirstFingerKeepsItsDirectionUntilItSlidesOrLifts) {
  start();
  const int first = session.down(on(Button::kLeft));
  ASSERT_EQ(first, 0);
  // The second finger stays down to the end, yet never takes over the direction.
  session.down(on(Button::kRight));
  step();
  EXPECT_EQ(hero().facing, -1);
  EXPECT_TRUE(game().childByTag(PressedTag(Button::kLeft))->isVisible());

  session.move(first, on(Button::kRight));
  EXPECT_EQ(controls().direction, 1);
  // This point lies on neither button, so he stops, although the other finger still holds the
  // right one.
  session.move(first, ToWindow({230, 300}));
  EXPECT_EQ(controls().direction, 0);
}

TEST_F(Input, TheFireButtonIsRoundAndTheLastFingerLetsGoOfEverything) {
  start();
  // A point in the corner of the fire button's square, outside its circle. This finger stays down
  // without firing.
  const int corner = session.down(ToWindow({750, 90}));
  EXPECT_FALSE(controls().firing);

  const int trigger = session.down(on(Button::kFire));
  session.move(trigger, ToWindow({300, 400}));
  // Lifting the finger that fired does not stop the fire, because the corner finger is still down.
  session.up(trigger);
  EXPECT_TRUE(controls().firing);
  session.up(corner);
  EXPECT_FALSE(controls().firing);
}

TEST_F(Input, TheLeverChangesTheWeaponOnlyPastTenDegrees) {
  start();
  // The threshold of ten degrees falls between 20 and 22 window pixels. A pull that is too short
  // springs back to 0.
  pullLever(20);
  EXPECT_TRUE(game().arsenal.gunInHand());
  EXPECT_EQ(controls().lever.gun->rotation(), 0);

  pullLever(22);
  step();
  EXPECT_FALSE(game().arsenal.gunInHand());
  EXPECT_TRUE(controls().lever.blade->isVisible());
  EXPECT_EQ(game().childByTag(tag::kAmmunition), nullptr);

  // Pulling further the same way keeps the blade: the direction picks the weapon, it does not
  // toggle.
  pullLever(60);
  EXPECT_FALSE(game().arsenal.gunInHand());
  pullLever(-22);
  EXPECT_TRUE(game().arsenal.gunInHand());
}

TEST_F(Input, AJumpWhileKnockedBackDropsTheFingersThatCameWithIt) {
  start();
  // Both touches arrive in one call, the jump first. While he is knocked back the refused jump
  // also discards the fire touch behind it.
  const std::array<Touch, 2> jumpAndFire{{{0, on(Button::kJump)}, {1, on(Button::kFire)}}};
  for (int knockBack : {20, 0}) {
    hero().knockBack = knockBack;
    game().ccTouchesBegan(jumpAndFire);
    EXPECT_EQ(controls().firing, knockBack == 0) << knockBack;
    EXPECT_EQ(hero().jumps, knockBack == 0 ? 1 : 0) << knockBack;
    game().ccTouchesEnded(jumpAndFire);
  }
}

TEST_F(Input, HealingNeedsAWoundAndABox) {
  GameApp::s_Healbox = 1;
  start();
  hands.tap(Button::kHeal);
  EXPECT_EQ(game().vitals.healBoxes, 1);
  // The first blow is healed from 70 to 100 with the only box; after the second there is none
  // left, so he stays at 70.
  for (int expected : {100, 70}) {
    game().BeAttack(30);
    hands.tap(Button::kHeal);
    EXPECT_EQ(game().vitals.health, expected);
    EXPECT_EQ(game().vitals.healBoxes, 0);
  }
}

TEST_F(Input, ThePauseWaitsForTheCommanderAndThenStopsTheClock) {
  start({}, 9);
  session.back();
  hands.tap(Button::kPause);
  EXPECT_FALSE(game().phase.frozen);

  // The commander talks for about nine seconds, 540 frames, in which neither way of pausing works.
  EXPECT_NEAR(stepUntil([] { return !game().childByTag(tag::kTalkBoard); }), 9 * 60, 30);
  EXPECT_EQ(game().childByTag(tag::kCommander), nullptr);
  hands.walk(1);
  session.back();
  const int played = game().tally.framesPlayed;
  step(30);
  EXPECT_EQ(game().tally.framesPlayed, played);
  // The finger is still down, but pausing has let go of the direction.
  EXPECT_EQ(controls().direction, 0);
}

TEST_F(Input, TheLaterWalkingKeyWinsAndHeldFireOutlastsAGrenade) {
  GameApp::s_GrenadeNum = 2;
  start();
  keyboard.press(SDL_SCANCODE_D);
  keyboard.press(SDL_SCANCODE_J);
  playKeys(20);
  EXPECT_NEAR(hero().x, 80 + 20 * 4.3f, 0.1);
  keyboard.press(SDL_SCANCODE_LEFT);
  playKeys(1);
  EXPECT_EQ(hero().facing, -1);
  // D was held all along, so letting go of the left arrow hands the direction back to it.
  keyboard.release(SDL_SCANCODE_LEFT);
  playKeys(1);
  EXPECT_EQ(hero().facing, 1);

  keyboard.press(SDL_SCANCODE_K);
  // K stays down for 40 frames and throws only one grenade.
  playKeys(40);
  EXPECT_EQ(game().arsenal.grenades, 1);
  EXPECT_TRUE(controls().firing);

  keyboard.press(SDL_SCANCODE_SPACE);
  keyboard.press(SDL_SCANCODE_Q);
  playKeys(10);
  EXPECT_EQ(hero().jumps, 1);
  EXPECT_FALSE(game().arsenal.gunInHand());
}

}  // namespace
