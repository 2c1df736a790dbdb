// How the bot fights: with what, and whom first.

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/hero/HeroPhysics.h"
#include "tools/playtest/shooter/Aim.h"
#include "tools/playtest/shooter/Bot.h"
#include "tools/playtest/shooter/Threats.h"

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
    return BladeReaches(game_, monster) && BladeReachesAtCut(game_, monster);
  };
  const auto canShoot = [&](const MonsterInfomation& monster) {
    const float sight = mustClear                  ? kScreenWidth
                        : monster.x > game_.hero.x ? kSightAhead
                                                   : kSightBehind;
    const bool worthIt = PrefersGun(game_) || Flies(monster) || monster.kind == kGunner ||
                         monster.kind == kKnifeThrower || IsOutreaching(monster) ||
                         game_.level.isEscort();
    return worthIt && !holdingFire_ && game_.HasLearnt(Taught::kLever) &&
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
  if (!target) return dodgeBlows(0);
  const bool shoots =
      canShoot(*target) && (PrefersGun(game_) || !canCut(*target) || IsOutreaching(*target));
  if (dodgeBlows(shoots ? 0 : SideOf(game_, target->x)) || leaveGas()) return true;
  strike(shoots ? kGunSlot : kBladeSlot, target->x);
  return true;
}

namespace {

constexpr float kClearOfReach = kWalkerReach + 2;

bool IsNearWalker(const CGameControler& game, float x) {
  for (const MonsterInfomation& monster : game.foes.monsters) {
    if (IsWalker(monster) && monster.isTarget() && std::abs(monster.x - x) < kWalkerReach) {
      return true;
    }
  }
  return false;
}

bool Harms(const MapObject& object) {
  switch (object.kind) {
    case ObjectKind::kSpikes:
    case ObjectKind::kCageTrap:
    case ObjectKind::kSlowZone: return true;
    default: return false;
  }
}

// He stands where he walks to, and may start a swing there: a cloud that comes within so many
// frames of his getting there would find him in its band.
constexpr int kStayAfterWalk = 40;

// Whether a vent's cloud hurts in any of the frames that begin from `first` to `last` from now.
bool IsCloudLiveWithin(const MapObject& vent, int first, int last) {
  for (int frame = first; frame <= last; ++frame) {
    if (IsCloudLive(vent, frame)) return true;
  }
  return false;
}

// Where he is after walking that way for so many frames, slowed as a walker slows him; nothing
// when a ledge, a wall, the view's edge, spikes, a trap, a bog or a vent's coming cloud are in the
// way. Walking out of its band is his way out of the cloud, but walking further in is not.
std::optional<float> WalkedTo(const CGameControler& game, int direction, int frames) {
  HeroMotion hero = game.hero;
  const Solids solids = game.stage.front->GetSolids();
  const auto& objects = game.stage.front->GetMapObjects();
  for (int frame = 0; frame < frames; ++frame) {
    if (!FindFooting(solids, hero).grounded || hero.inAir) return std::nullopt;
    hero.speedDivisor = IsNearWalker(game, hero.x) ? 2 : 1;
    hero.vx = 0;
    const bool acrossScreen = Walk(hero, direction, game.level.width) || game.phase.arenaLocked;
    if (!Advance(solids, hero, true, acrossScreen)) return std::nullopt;
    for (const MapObject& object : objects) {
      if (Harms(object) && object.box().intersects(hero.box())) return std::nullopt;
    }
  }
  for (const MapObject& vent : objects) {
    const bool deeper = vent.kind == ObjectKind::kGas && IsInCloudBand(vent, hero.position()) &&
                        std::abs(hero.x - vent.x) < std::abs(game.hero.x - vent.x);
    if (deeper && IsCloudLiveWithin(vent, 0, frames + kStayAfterWalk)) return std::nullopt;
  }
  return hero.x;
}

// Turning to cut takes a step, which must not take him back into a band.
constexpr float kStepToSpare = 5;

// Frames of walking that way until he is out of the vent's band; nothing when he cannot walk out.
std::optional<int> FramesOutOfBand(const CGameControler& game, const MapObject& vent, int way) {
  constexpr int kLongest = 60;
  for (int frames = 1; frames <= kLongest; ++frames) {
    const std::optional<float> x = WalkedTo(game, way, frames);
    if (!x) return std::nullopt;
    if (!IsInCloudBand(vent, {*x, game.hero.y}, kStepToSpare)) return frames;
  }
  return std::nullopt;
}

// A walker's blow spares a hero who is more than half his height above it.
constexpr int kUpInTime = 5;  // Frames from a jump to there.

// Whether a jump begun now has him that high whenever a blow lands from the first frame to the
// last, the ceiling permitting.
bool IsAboveBlows(const CGameControler& game, int first, int last) {
  constexpr float kSpared = kHeroHeight / 2;
  HeroMotion hero = game.hero;
  const Solids solids = game.stage.front->GetSolids();
  if (!Jump(hero)) return false;
  // Each frame the walkers strike before he moves.
  for (int frame = 1; frame < last; ++frame) {
    FindFooting(solids, hero);
    hero.vx = 0;
    Advance(solids, hero, false, false);
    if (frame + 1 >= first && hero.y - game.hero.y < kSpared) return false;
  }
  return true;
}

}  // namespace

// A walker's blow lands on him unless he is out of its reach by then. Standing to cut it, he is
// rooted until his swing ends, and only a walker that the swing cuts is stunned before its blow
// lands. So he steps back out of the blows that would land meanwhile, while he still can and the
// way behind him is clear, and cuts from further off: the blade reaches far beyond them. Too late
// for that, as when he comes down beside one, or between two, he jumps the blows that have begun
// and comes down where he was: a walker rests a second or more after its blow.
bool Bot::dodgeBlows(int swingSide) {
  constexpr int kLongest = 100;
  constexpr int kSpare = 1;
  const HeroMotion& hero = game_.hero;
  if (hero.jumps > 0 || hero.knockBack > 0 || game_.arsenal.isSwinging()) return false;

  // Turning to face what he cuts takes a step toward it first.
  const bool turns = swingSide != 0 && hero.facing != swingSide;
  const int delay = turns ? 1 : 0;
  const float x = hero.x + (turns ? swingSide * hero.walkSpeed() : 0);
  const int cut = swingSide != 0 ? FramesToCut(game_) : 0;
  const int rooted = swingSide != 0 ? game_.arsenal.blade.interval + 1 : 0;
  const float pace = hero.walkSpeed() / (hero.robot ? 1 : 2);
  const auto framesToLeave = [&](const MonsterInfomation& walker, float from) {
    return std::max(
        0, static_cast<int>(std::ceil((kClearOfReach - std::abs(walker.x - from)) / pace)));
  };
  // Frames until the blow lands, when it does so before he could leave its reach or stun it.
  const auto threat = [&](const MonsterInfomation& walker, float from) {
    const int lands = FramesUntilBlow(game_, walker, from, kLongest);
    if (lands == 0) return 0;
    const bool stunned = cut > 0 && walker.staggerable && SideOf(game_, walker.x) == swingSide &&
                         BladeReaches(game_, walker);
    const int frames = stunned ? cut : rooted + framesToLeave(walker, from) + kSpare;
    return lands <= delay + frames ? lands : 0;
  };

  int away = 0;
  bool bothWays = false;
  bool underWay = true;  // Every one of those blows has begun.
  int soonest = kLongest;
  int latest = 0;
  int walk = 1;
  for (const MonsterInfomation& walker : game_.foes.monsters) {
    const int lands = threat(walker, x);
    if (lands == 0) continue;
    const int way = -SideOf(game_, walker.x);
    bothWays |= away != 0 && way != away;
    away = way;
    underWay &= walker.attackCycle < 0;
    soonest = std::min(soonest, lands);
    latest = std::max(latest, lands);
    walk = std::max(walk, framesToLeave(walker, hero.x));
  }
  if (away == 0) return false;
  const auto walksOut = [&] {
    const std::optional<float> to = WalkedTo(game_, away, walk);
    if (bothWays || !to || walk >= soonest) return false;
    // Nor into the blow of one on that side.
    for (const MonsterInfomation& walker : game_.foes.monsters) {
      if ((walker.x - hero.x) * away > 0 && threat(walker, *to)) return false;
    }
    return true;
  };
  if (walksOut()) {
    hands_.walk(away);
  } else if (underWay && soonest >= kUpInTime && IsAboveBlows(game_, soonest, latest)) {
    hands_.walk(0);
    hands_.tap(Button::kJump);
    overBlow_ = true;
  } else {
    return false;
  }
  legs_.rest();
  return true;
}

// A cloud that would come while he stood in its band, cutting, is left before it comes, by the
// nearer side that he can walk out of. He cuts from there: the walkers come to him.
bool Bot::leaveGas() {
  constexpr int kSpare = 2;
  const HeroMotion& hero = game_.hero;
  if (hero.jumps > 0 || hero.knockBack > 0 || game_.arsenal.isSwinging()) return false;
  const int rooted = game_.arsenal.blade.interval + 1;
  for (const MapObject& vent : game_.stage.front->GetMapObjects()) {
    if (vent.kind != ObjectKind::kGas || !IsInCloudBand(vent, hero.position(), kStepToSpare)) {
      continue;
    }
    const int nearer = hero.x < vent.x ? -1 : 1;
    for (const int way : {nearer, -nearer}) {
      // Coming down from a ledge he cannot tell the way, but a swing begun now would root him.
      const float edge = vent.x + way * (kCloudReach + kStepToSpare);
      const int drifting = static_cast<int>(std::abs(edge - hero.x) / hero.walkSpeed()) + 1;
      const std::optional<int> frames =
          hero.inAir ? std::optional(drifting) : FramesOutOfBand(game_, vent, way);
      if (!frames) continue;
      if (!IsCloudLiveWithin(vent, 0, rooted + *frames + kSpare)) return false;
      legs_.rest();
      hands_.walk(way);
      return true;
    }
  }
  return false;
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
  } else if (!holdingFire_ && PrefersGun(game_) && GunReaches(game_, *target)) {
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
