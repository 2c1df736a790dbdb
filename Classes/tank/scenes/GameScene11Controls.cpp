// A stage's buttons and fingers.
#include "engine/base/System.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/ui/Widgets.h"
#include "tank/units/KVFriendTank.h"
#include "tank/units/KVTank.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kFireButtonInset = 150;
constexpr float kAirStrikeRecharge = 5;
constexpr float kAllyRecharge = 20;
constexpr int kDragAfterMilliseconds = 200;  // A shorter touch is only a shot.
constexpr int kDragFinger = 0;
constexpr int kLastPlayingFinger = 1;

}  // namespace

void GameScene11::initCompones() {
  controls_.pauseButton = Button(
      {"menu_pause.png", "menu_pause1.png"}, [this] { newPause(); }, Window(0.05f, 0.94f));
  controls_.buttons = Menu::create({controls_.pauseButton});
  addChild(controls_.buttons, z::kButtons, tag::kButtons);
  addSkillButtons(controls_.buttons, saved::kAirStrikes.get(), saved::kAllies.get());
}

void GameScene11::addSteering() {
  controls_.touchLayer = TouchLayer::create();
  addChild(controls_.touchLayer, z::kButtons, tag::kTouchLayer);
  addJoystick(z::kJoystick);
  controls_.fireButton =
      Sprite::create("rockerFire.png", {kVisibleSize.width - kFireButtonInset, kFireButtonInset});
  addChild(controls_.fireButton, z::kJoystick);
  // Comes after addJoystick(), because setControlType() stops the stick and shows or hides it.
  setControlType(saved::kControlType.get());
}

void GameScene11::setControlType(int type) {
  joystick()->stickEnd();  // A finger that still holds it means nothing under the other type.
  controls_.type = type;
  joystick()->setVisible(type == kJoystickControl);
}

void GameScene11::setControlsEnabled(bool enabled) {
  controls_.buttons->setEnabled(enabled);
  controls_.touchLayer->setTouchEnabled(enabled);
  if (!enabled) joystick()->stickEnd();  // The lifting of its finger would go unheard.
}

void GameScene11::newPause() {
  if (paused_) return;
  Play(kChapterClickSound);
  pauseUnder(TheAlert::kPause, z::kPopup, tag::kPausePopup);
}

// True means that one was taken, and the skills go on only then. The stock is lowered before
// showStocks(), which reads the saved numbers again.
bool GameScene11::spend(const Setting<int>& stock, TheAlert::Kind exchange) {
  if (paused_) return false;  // The button was already held when a popup came up.
  if (stock.get() < 1) {
    pauseUnder(exchange, z::kExchangePopup);
    return false;
  }
  stock.add(-1);
  showStocks();
  return true;
}

void GameScene11::skillPlane() {
  if (!spend(saved::kAirStrikes, TheAlert::kAirStrikeExchange)) return;
  airStrikeUsed_ = true;
  launchAirStrike(kAirStrikeRecharge);
}

void GameScene11::skillTank() {
  // The models are tested first: with none to build the ally from, nothing may be taken from the
  // stock.
  if (enemyModels_.empty() || !spend(saved::kAllies, TheAlert::kAllyExchange)) return;
  Play(kWhistleSound);
  KVFriendTank* ally = KVFriendTank::createFriendTank();
  ally->init(enemyModels_.front());
  addChild(ally, z::kBigTanks);
  ally_.recharge(kAllyRecharge, [this] { updeteOver1(); });
}

// The card stays up while the finger rests on the star; sliding off or lifting closes it.
// missionCardOpen outlasts the card itself: a finger that slides off the star and then lifts has
// closed the card already, but must still not fire a shot.
void GameScene11::openMissionCard() {
  pauseUnder(TheAlert::kMissionCard, z::kPopup, tag::kMissionCard)->setAnchor({1, 1});
  controls_.missionCardOpen = true;
}

// Runs for finger moves off the star and for releases, mostly with no card up. Without the test,
// each of them would send a resume to the whole field.
void GameScene11::closeMissionCard() {
  if (!childByTag(tag::kMissionCard)) return;
  operateAllSchedulerAndActions(kResume);
  removeChildByTag(tag::kMissionCard);
}

// The stick belongs to one finger at a time: the one with id 0 or 1 that lands on it while it is
// idle. Its id is remembered, so that the other finger can shoot without steering. A touch on the
// star opens the card and ends the handling of this batch.
void GameScene11::myTouchDelegateBegan(Touches touches) {
  for (const auto& [finger, point] : touches) {
    if (controls_.starIcon->boundingBox().contains(point)) return openMissionCard();
    if (controls_.type == kDragControl) controls_.dragStart = WallClockMilliseconds();
    if (controls_.type == kJoystickControl && !joystick()->isActive() &&
        finger <= kLastPlayingFinger && joystick()->covers(point)) {
      joystick()->stickBegin(point);
      controls_.joystickFinger = finger;
    }
  }
}

void GameScene11::myTouchDelegateMove(Touches touches) {
  for (const auto& [finger, point] : touches) {
    if (controls_.starIcon->boundingBox().contains(point)) return;
    closeMissionCard();
    if (controls_.type == kJoystickControl && finger == controls_.joystickFinger) {
      joystick()->stickMove(point);
    } else if (controls_.type == kDragControl) {
      // Under drag control a move 150 milliseconds after the touch does not start the tank, but
      // one at 250 does. This lets a quick tap shoot without a jerk forward.
      if (WallClockMilliseconds() - controls_.dragStart > kDragAfterMilliseconds) {
        Game().setIsTankMoving(true);
      }
      // Only the first finger gives the direction; a second one can shoot without turning the
      // tank.
      if (finger != kDragFinger) return;
      controls_.dragAngle = KVAnalogStick::getRad(player_->position(), point);
    }
  }
}

void GameScene11::myTouchDelegateEnded(Touches touches) {
  for (const Touch& touch : touches) {
    stopSteeringBy(touch.id);
    if (!controls_.missionCardOpen) fireOnRelease(touch);
  }
  closeMissionCard();
  // Cleared after the loop, so that all fingers lifted in this batch are kept from firing if the
  // card was open.
  controls_.missionCardOpen = false;
}

// Only the finger that steers can stop the tank. Lifting the other one, after a shot, leaves it
// driving.
void GameScene11::stopSteeringBy(int finger) {
  if (controls_.type == kJoystickControl && finger == controls_.joystickFinger) {
    joystick()->stickEnd();
  } else if (controls_.type == kDragControl && finger == kDragFinger) {
    controls_.dragStart = 0;
    Game().setIsTankMoving(false);
  }
}

// Under drag control the lift of either playing finger shoots at that spot, even at the end of a
// drag. Under the joystick the fire button shoots at aimTarget_ and a lift elsewhere shoots at the
// spot, but a lift over the stick does nothing, since that finger was steering.
void GameScene11::fireOnRelease(const Touch& touch) {
  if (controls_.type == kDragControl) {
    if (touch.id <= kLastPlayingFinger) player_->shootAt(touch.location);
  } else if (controls_.type == kJoystickControl) {
    if (controls_.fireButton->boundingBox().contains(touch.location)) {
      // Null until autoAim() has found a first target.
      if (aimTarget_) player_->shoot(aimTarget_);
    } else if (!joystick()->covers(touch.location)) {
      player_->shootAt(touch.location);
    }
  }
}

}  // namespace tank
