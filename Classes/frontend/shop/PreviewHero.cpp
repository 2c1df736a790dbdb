/*
 * Animates the hero on the range by counters that advance once per call, so the caller's tick sets
 * the pace. Showing a gun starts a spell of firing, which takes precedence over the idle moves;
 * when it runs out, or for other goods, he stands, runs or swings by the idle choice. One-off
 * moves clear the record of the looped action, so that the next idle call starts its loop afresh.
 * The shots live in a node of their own and are moved before new ones are fired.
 */
#include "frontend/shop/PreviewHero.h"

#include <fmt/format.h>

#include "battle/hero/Figures.h"
#include "core/GameApp.h"
#include "core/Weapons.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

constexpr Vec2 kHeroPlace{159, 28};
constexpr int kFiringTicks = 150;
constexpr int kCallsBetweenSwings = 35;
constexpr int kActionFrames = 40;
constexpr int kShotFrames = 11;
constexpr int kFlashFrames = 10;

// An action is its animation's number plus one.
constexpr int kStand = 1;
constexpr int kRun = 2;
constexpr int kRobotShot = 6;
constexpr int kUpgradedSwing = 16;  // Plus the level.

enum IdleChoice : int { kStanding, kRunning, kSwinging, kIdleChoiceCount };

// The moves are action numbers, one above the animation that is played: the machete's swing 12
// plays animation 11.
struct BladeMoves {
  int blade;
  int stand;
  int run;
  int swing;
  std::string_view sound;
};

constexpr std::array<BladeMoves, 4> kBladeMoves{{
    {kMachete, 8, 9, 12, "MS/Sound/EfCut.mp3"},
    {kDragonSabre, 22, 23, 26, "MS4/5Cut.mp3"},
    {kWarAxe, 29, 30, 33, "MS4/8Cut.mp3"},
    {kThornSickle, 8, 9, 12, ""},
}};

// Null for a good without blade moves, which is how the callers tell guns and supplies from
// blades.
const BladeMoves* MovesOf(int good) {
  const auto found = std::ranges::find(kBladeMoves, good, &BladeMoves::blade);
  return found != kBladeMoves.end() ? &*found : nullptr;
}

int SwingAction(const BladeMoves& moves) {
  const int level = GameApp::s_WeaponLevel[kRocketFist];
  return moves.blade == kThornSickle && level != 0 ? kUpgradedSwing + level : moves.swing;
}

// Points in the range's own space, which the flash and the shots share because both are its direct
// children.
constexpr Vec2 Muzzle(int gun) {
  switch (gun) {
    case kPistol: return {104, 87};
    case kSmg: return {108, 82};
    case kAssaultRifle: return {105, 84};
    case kClusterLauncher: return {109, 69};
    case kMinigun: return {87, 72};
    case kTripleCrossbow: return {111, 81};
    case kCrossbow: return {111, 84};
    case kFlamethrower: return {121, 60};
    default: return {121, 88};
  }
}

bool IsRobot() { return GameApp::s_HeroType == kRobot; }

}  // namespace

PreviewHero::PreviewHero(Node* range) : shots_(Make<PreviewShots>()) {
  figure_ = figures::CreateHero(GameApp::s_HeroType, /*fromAfar=*/false);
  figure_->setScaleX(-1);
  figure_->setPosition(kHeroPlace);
  flash_ = figures::CreateMuzzleFlash();
  flash_->setScaleX(-1);
  range->addChild(figure_);
  range->addChild(flash_);
  range->addChild(shots_);

  RunAction(kStand);
  // Needed although a gun brings the blade along: with no weapon in the gun slot the second call
  // does nothing.
  SpriteWeaponChange(GameApp::s_WeaponUse[kBladeSlot]);
  SpriteWeaponChange(GameApp::s_WeaponUse[kGunSlot]);
}

void PreviewHero::SpriteWeaponChange(int weapon) {
  if (!IsWeapon(weapon)) return;
  // Puts the equipped blade back, in case another one was on show before this gun.
  if (IsGun(weapon)) SpriteWeaponChange(GameApp::s_WeaponUse[kBladeSlot]);
  figures::ShowWeapon(figure_, GameApp::s_HeroType, weapon);
}

void PreviewHero::show(int good) {
  shown_ = good;
  // Starts the count at its limit, so a blade swings on the first request instead of after 35
  // more.
  swingCalls_ = kCallsBetweenSwings;
  idleChoice_ = kSwinging;
  firingTicks_ = IsGun(good) ? kFiringTicks : 0;
  SpriteWeaponChange(good);
}

void PreviewHero::RunAction(int action) {
  // Without this check the loop would restart at its first frame on each tick.
  if (action == loopedAction_) return;
  loopedAction_ = action;
  figure_->play(action - 1, kActionFrames, Loop::kForever);
}

void PreviewHero::swing() {
  const BladeMoves* moves = MovesOf(shown_);
  // The count rises just for blades. After a swing it starts from 0, so 35 requests are dropped
  // and the 36th swings.
  if (!moves || swingCalls_++ < kCallsBetweenSwings) return;
  swingCalls_ = 0;
  loopedAction_ = 0;
  figure_->play(SwingAction(*moves) - 1, kActionFrames, Loop::kOnce);
  if (!moves->sound.empty()) GameApp::AudioPlayEffect(moves->sound);
}

void PreviewHero::ceaseFire() {
  shots_->clear();
  firingTicks_ = 0;
}

void PreviewHero::moveShots() {
  if (fireCountdown_ > 0) --fireCountdown_;
  shots_->AttackRun();
  shots_->AttackCheck();
}

bool PreviewHero::keepFiring() {
  if (firingTicks_ == 0) return false;
  --firingTicks_;
  CreateAttack();
  return true;
}

void PreviewHero::drawIdleChoice() { idleChoice_ = RandomBelow(kIdleChoiceCount); }

void PreviewHero::idle() {
  const BladeMoves* moves = MovesOf(shown_);
  if (!moves) {
    RunAction(idleChoice_ == kRunning ? kRun : kStand);
  } else if (idleChoice_ == kSwinging) {
    swing();
  } else {
    swingCalls_ = 0;
    RunAction(idleChoice_ == kRunning ? moves->run : moves->stand);
  }
}

void PreviewHero::CreateAttack() {
  // keepFiring() asks on each tick and the countdown sets the rate: with an interval of 10, a
  // spell of 150 ticks that starts at zero gives 15 shots.
  if (fireCountdown_ > 0) return;
  const Weapon& gun = WeaponFacts(shown_);
  figure_->play((IsRobot() ? kRobotShot : gun.previewAction) - 1, kShotFrames, Loop::kOnce);
  loopedAction_ = 0;

  if (shown_ == kFlamethrower) {
    // Lighting the flame sets no interval, so the next tick feeds it at once; from then on the
    // interval applies.
    if (shots_->feedFlame(Muzzle(shown_))) fireCountdown_ = gun.fireInterval;
    GameApp::AudioPlayEffect("MS2/firegun.mp3");
    return;
  }
  flash_->setPosition(Muzzle(shown_));
  flash_->play(gun.previewFlash, kFlashFrames, Loop::kOnce);
  fireCountdown_ = gun.fireInterval;
  GameApp::AudioPlayEffect(fmt::format("MS/Weapon/{}.mp3", shown_));
  shots_->fire(shown_, Muzzle(shown_));
}
