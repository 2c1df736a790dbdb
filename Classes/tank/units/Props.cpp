/*
 * Draws a pickup's kind, shows its picture over a looping glow, and on use passes the effect to
 * the battle's clock, player or convoy. Drawing the last lot and using a pickup both dereference
 * the shared battle scene, so it must exist by then.
 */
#include "tank/units/Props.h"

#include "engine/base/System.h"
#include "tank/AnimationTools.h"
#include "tank/scenes/GameScene11.h"
#include "tank/units/Armored.h"
#include "tank/units/KVTank.h"

using namespace engine;

namespace tank {
namespace {

constexpr const char* kPictures[] = {
    "prop/bullet.png",     "prop/defence.png",  "prop/speed.png", "prop/blood.png",
    "prop/invincible.png", "prop/nobullet.png", "prop/time.png",  "prop/invinciblearmor.png"};
// The draw's last lot is the convoy's shield where there is a convoy, and a heal elsewhere.
constexpr int kLastLot = std::size(kPictures) - 1;
constexpr float kGlowFrameSeconds = 0.05f;
constexpr int kSecondsWonBack = 5;

// Lots 0 to 6 are the enum's own values. Lot 7 is translated, so without a convoy both lot 3 and
// lot 7 give a heal.
PickupKind DrawKind() {
  const int lot = RandomBelow(kLastLot + 1);
  if (lot != kLastLot) return static_cast<PickupKind>(lot);
  return GameScene11::sharedGameScene11()->entry().hasConvoy() ? kConvoyShieldPickup : kHealPickup;
}

}  // namespace

Props* Props::createProps(Vec2 point) { return MakeAndInit<Props>(point, DrawKind()); }

bool Props::init(Vec2 point, PickupKind kind) {
  kind_ = kind;
  Sprite* glow = Sprite::create(kPictures[kDefencePickup]);
  glow->runAction(AnimationTools::loop("prop", kGlowFrameSeconds));
  // The convoy's shield is 9, past the eight pictures; the cap brings it to the last, 7.
  Sprite* picture = Sprite::create(kPictures[std::min<int>(kind, kLastLot)]);
  addChild(glow);
  addChild(picture);
  setSize(picture->size());
  setPosition(point);
  return true;
}

void Props::useProps() {
  GameScene11& battle = *GameScene11::sharedGameScene11();
  if (kind_ == kTimePickup) {
    battle.clock()->turnBack(kSecondsWonBack);
  } else if (kind_ != kConvoyShieldPickup) {
    battle.player()->props(kind_);
  } else if (Armored* convoy = battle.convoy()) {
    // With no convoy left, the pickup just disappears.
    convoy->invincible();
  }
  setVisible(false);
}

}  // namespace tank
