// Pickups on the map: they bob, blink and expire, unless the hero takes them first.
#include "battle/CGameControler.h"
#include "battle/drops/Drops.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "core/Weapons.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr float kPickupReach = 40;
// Age counts calls of ItemCheck, so a drop goes when its age reaches 571. From 450 on, Bob halves
// the blink period as a warning.
constexpr int kLifeFrames = 570;
constexpr int kHurriesFrom = 450;
constexpr int kBlinkFrames = 30;
constexpr float kFlightSeconds = 0.5f;
constexpr float kTutorialEndDelay = 0.6f;
constexpr int kParticleZ = 2;

constexpr Strip kPickupGlow{"Animation/GetItem/", 6, {66, 113}};
constexpr Strip kEnergySparkle{"item/0/", 7, {88, 92}};

// Where the HUD counts each thing.
constexpr Vec2 kAmmunitionCounter{197, 374};
constexpr Vec2 kCoinCounter{219, 441};
constexpr Vec2 kSkillGauge{383, 440};
constexpr Vec2 kGrenadeCounter{60, 327};
constexpr Vec2 kHealthBar{174, 410};
constexpr Vec2 kFirstHealBox{593, 447};
constexpr float kHealBoxSpacing = 52;
constexpr Vec2 kLeverIcon{50, 440};

void Bob(ItemObject& drop) {
  // The integer steps give a height that changes every 5 frames and repeats every 100: age 0 lifts
  // the picture by 10, age 50 by 0 and age 95 by 9. Only the pictures move; drop.y stays the
  // resting height that ItemCheck measures from.
  const float y = drop.y + std::abs(10 - drop.age / 5 % 20);
  drop.sprite->setY(y);
  if (!drop.sprite2) return;

  const int period = drop.age < kHurriesFrom ? kBlinkFrames : kBlinkFrames / 2;
  const bool showsFirst = drop.age / period % 2 == 0;
  drop.sprite->setVisible(showsFirst);
  drop.sprite2->setVisible(!showsFirst);
  drop.sprite2->setY(y);
}

class Pickup {
 public:
  // Holds a reference into the list of drops, so Take has to finish before ItemCheck erases the
  // entry. That is why the delayed callbacks below capture the game and the node, and not this
  // object.
  Pickup(CGameControler& game, const ItemObject& drop) : game_(game), drop_(drop) {}

  void Take() {
    ShowGlow();
    // The open-ended ranges are tested from the top down, since a weapon's type such as 32 is also
    // above kItemRobotPart. CreateItem swaps the two plain ammunition types for a weapon's rounds
    // or for coins, so its drops do not reach the default case.
    if (drop_.type >= kItemWeaponAmmo) return TakeAmmunition(drop_.type - kItemWeaponAmmo);
    if (drop_.type >= kItemRobotPart) return TakeRobotPart(drop_.type - kItemRobotPart);
    switch (drop_.type) {
      case kItemCoins: return TakeCoins(drop_.amount);
      case kItemTenCoins: return TakeCoins(10);
      case kItemFiftyCoins: return TakeCoins(50);
      case kItemEnergy:
      case kItemCrystal: return TakeEnergy();
      case kItemGrenade: return TakeGrenade();
      case kItemSmallHealth: return TakeHealth(30);
      case kItemLargeHealth: return TakeHealth(60);
      case kItemHealBox: return TakeHealBox();
      case kItemLever: return TakeLever();
      default: return;
    }
  }

 private:
  // From map to screen coordinates, because the flying pictures are children of the game and not
  // of the map, which scrolls.
  Vec2 OnScreen() const { return {drop_.x - game_.hero.viewLeft(), drop_.y + game_.stage.offsetY}; }

  void ShowGlow() {
    // One glow at a time: a second pickup taken meanwhile shows none until GetItemEffectOver has
    // cleared the pointer.
    if (game_.effects.pickup) return;
    game_.effects.pickup = PlayOnce(kPickupGlow, game_.hero.position(), {0.5f, 0},
                                    [&game = game_] { game.GetItemEffectOver(); });
    game_.playMap()->addChild(game_.effects.pickup, z::kForeground);
  }

  void ShowIcon(ActionPtr flight) {
    Sprite* icon = Sprite::create(ItemPicture(drop_.type), OnScreen());
    // CallBackRemoveSelf looks at where the flight ended to decide between plain removal and the
    // sparkle of a heal box.
    icon->runAction(act::Sequence(
        std::move(flight), act::Call([&game = game_, icon] { game.CallBackRemoveSelf(icon); })));
    game_.addChild(icon, z::kHudBack);
  }
  void FlyTo(Vec2 counter) { ShowIcon(act::MoveTo(kFlightSeconds, counter)); }

  void TakeAmmunition(int weapon) {
    // The rounds of the gun in use are counted in the arsenal, those of the other guns in
    // s_BulletNum under their weapon number.
    const bool equipped = weapon == GameApp::s_WeaponUse[kGunSlot];
    Gain(equipped ? game_.arsenal.ammunition : GameApp::s_BulletNum[weapon],
         WeaponFacts(weapon).packBullets, kMaxBullets);
    FlyTo(kAmmunitionCounter);
  }

  void TakeCoins(int coins) {
    // GetMoney doubles the number, so a drop with the default amount of 5 is worth 10.
    game_.GetMoney(coins);
    FlyTo(kCoinCounter);
  }

  // The energy counts only when it arrives.
  void TakeEnergy() {
    Node* spark = ParticleSystem::create("item/0/particle.plist", OnScreen());
    spark->runAction(
        act::Sequence(act::MoveTo(kFlightSeconds, kSkillGauge),
                      act::Call([&game = game_, spark] { game.CallBackRemoveSelfP(spark); })));
    // Energy and crystal are handled alike up to here; the type goes along as the tag, 5 or 10,
    // and is the one thing that tells the two sparks apart.
    game_.addChild(spark, kParticleZ, drop_.type);
    game_.playMap()->addChild(PlayOnce(kEnergySparkle, {drop_.x, drop_.y}), z::kMonsters);
  }

  void TakeGrenade() {
    Gain(game_.arsenal.grenades, 1, kMaxGrenades);
    FlyTo(kGrenadeCounter);
  }

  void TakeHealth(int health) {
    Gain(game_.vitals.health, health, kFullHealth);
    FlyTo(kHealthBar);
  }

  // One too many is used at once.
  void TakeHealBox() {
    Vitals& vitals = game_.vitals;
    // Taken before the count rises, so it is the slot that the new box fills: with one box held,
    // place 1 and x = 593 + 52 = 645. With a full tray it is the last slot, and the count stays as
    // it is.
    const int place = std::min(vitals.healBoxes, kMaxHealBoxes - 1);
    if (vitals.healBoxes >= kMaxHealBoxes) vitals.health = kFullHealth;
    Gain(vitals.healBoxes, 1, kMaxHealBoxes);
    FlyTo(kFirstHealBox + Vec2{kHealBoxSpacing * place, 0});
  }

  void TakeLever() {
    game_.GuideTalk(guide_text::kLever, false);
    // The tutorial's kPickups step waits for this flag and for a grenade.
    game_.guide.leverItemTaken = true;
    FlyTo(kLeverIcon);
  }

  void TakeRobotPart(int part) {
    if (part >= kRobotPartCount) return;
    AwardRobotPart(part);
    // Longer than the half second in which the picture grows, so that is seen before the scene
    // changes. Outside the tutorial GuideGoToChoseHero returns at once.
    game_.scheduleOnce(&CGameControler::GuideGoToChoseHero, kTutorialEndDelay);
    ShowIcon(act::ScaleTo(kFlightSeconds, 10));
  }

  CGameControler& game_;
  const ItemObject& drop_;
};

}  // namespace

void CGameControler::ItemCheck() {
  // After a removal the walk starts over, so the earlier ones age by another frame.
  for (auto drop = foes.drops.begin(); drop != foes.drops.end();) {
    ++drop->age;
    const bool touched =
        std::abs(drop->x - hero.x) < kPickupReach && std::abs(drop->y - hero.y) < kHeroHeight;
    // Touch is tested before age, so a drop reached on its very last frame still counts.
    if (touched) Pickup(*this, *drop).Take();
    if (touched || (drop->age > kLifeFrames && !level.isTutorial())) {
      foes.drops.erase(drop);
      drop = foes.drops.begin();
    } else {
      Bob(*drop++);
    }
  }
}

void CGameControler::GetItemEffectOver() { effects.pickup.reset(); }
