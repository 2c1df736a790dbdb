// How the bot fights: with what, and whom first.

#include <cmath>

#include "battle/hero/HeroPhysics.h"
#include "tools/playtest/shooter/Aim.h"
#include "tools/playtest/shooter/Bot.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float kSightBehind = 160;
constexpr float kSightAhead = 300;

bool Flies(const MonsterInfomation& monster) {
  return monster.kind == kBomber || monster.kind == kAircraft;
}

// Turning round takes a step, which must not be off a ledge.
bool CanFace(const CGameControler& game, float x) {
  HeroMotion hero = game.hero;
  const int side = SideOf(game, x);
  return hero.facing == side || InWall(game.stage.front->GetSolids(), hero,
                                       {hero.x + side * hero.walkSpeed(), hero.y - kAirProbe});
}

}  // namespace

bool Bot::draw(int slot) {
  if (game_.arsenal.slot != slot) hands_.swingLever();
  return game_.arsenal.slot == slot;
}

void Bot::strike(int slot, float x) {
  if (slot == kBladeSlot && bladeHeld_) return hands_.walk(0);
  const int side = SideOf(game_, x);
  const bool facing = game_.hero.facing == side;
  legs_.rest();
  hands_.walk(facing ? 0 : side);
  firing_ = draw(slot) && facing;
}

namespace {

// The giant's blow reaches further than any blade: whoever cuts at it takes each one.
bool IsOutreaching(const MonsterInfomation& monster) { return monster.kind == kHeavyWalker; }

}  // namespace

// Kills what is in reach already.
bool Bot::fight() {
  const Guide& guide = game_.guide;
  if (game_.level.isTutorial() &&
      (guide.taught < Taught::kFire || guide.step == guide_step::kCrowd ||
       guide.step == guide_step::kHorde)) {
    return false;
  }
  const bool mustClear = game_.level.isEscort() || game_.progress.killQuota > 0;
  const auto canCut = [this](const MonsterInfomation& monster) {
    return BladeReaches(game_, monster);
  };
  const auto canShoot = [&](const MonsterInfomation& monster) {
    const float sight = mustClear                  ? kScreenWidth
                        : monster.x > game_.hero.x ? kSightAhead
                                                   : kSightBehind;
    const bool worthIt = PrefersGun(game_) || Flies(monster) || monster.kind == kGunner ||
                         monster.kind == kKnifeThrower || IsOutreaching(monster) ||
                         game_.level.isEscort();
    return worthIt && !holdsFire_ && game_.HasLearnt(Taught::kLever) &&
           Gap(game_, monster) < sight && GunReaches(game_, monster);
  };
  const auto canHit = [&](const MonsterInfomation& monster) {
    return monster.hittable && CanFace(game_, monster.x) && (canCut(monster) || canShoot(monster));
  };
  const MonsterInfomation* target = Nearest(game_, game_.hero.position(), canHit);
  // Guarding the escort, he deals first with whoever is about to reach her, on either side.
  if (game_.level.isEscort()) {
    constexpr float kAtHer = 150;
    const Vec2 post(game_.level.escortX(), levels::EscortHeight(game_.level.number));
    const MonsterInfomation* atHer = Nearest(game_, post, canHit);
    if (atHer && std::abs(atHer->x - post.x) < kAtHer) target = atHer;
  }
  if (!target) return false;
  const bool shoots =
      canShoot(*target) && (PrefersGun(game_) || !canCut(*target) || IsOutreaching(*target));
  strike(shoots ? kGunSlot : kBladeSlot, target->x);
  return true;
}

void Bot::shootInPassing() {
  const MonsterInfomation* target =
      Nearest(game_, game_.hero.position(), [this](const auto& monster) {
        return SideOf(game_, monster.x) == game_.hero.facing && Gap(game_, monster) < kSightAhead;
      });
  if (!target) return;
  if (game_.hero.jumps > 0 && Flies(*target)) {
    // The swing needs a moment to land, by which time he is at its height.
    firing_ = Gap(game_, *target) < game_.arsenal.blade.hitSize.width && draw(kBladeSlot);
  } else if (!holdsFire_ && PrefersGun(game_) && GunReaches(game_, *target)) {
    firing_ = draw(kGunSlot);
  }
}

// Goes for the monster nearest to a place, or else to where the next one will come.
bool Bot::hunt(Vec2 around) {
  constexpr float kLeash = 600;
  const auto approach = [this](const MonsterInfomation& monster) {
    return legs_.headFor(game_, {Rect::around(monster.position(), {160, 50}), Flies(monster)});
  };
  const auto isInRange = [&](const MonsterInfomation& monster) {
    return !game_.level.isEscort() || std::abs(monster.x - around.x) < kLeash;
  };
  const MonsterInfomation* walker = Nearest(
      game_, around, [&](const auto& monster) { return !Flies(monster) && isInRange(monster); });
  const MonsterInfomation* flier = Nearest(
      game_, around, [&](const auto& monster) { return Flies(monster) && isInRange(monster); });
  if (walker && approach(*walker)) return true;
  // The escort's guard shoots fliers from her side: climbing after one leaves her open.
  if (game_.level.isEscort()) return false;
  if (flier && approach(*flier)) return true;

  for (const MonsterObject& point : game_.stage.front->m_Monsters) {
    if (point.part != game_.progress.gate) continue;
    if (legs_.headFor(game_, {Rect::around({point.x, point.y}, {600, 400})})) return true;
  }
  return false;
}

}  // namespace playtest
