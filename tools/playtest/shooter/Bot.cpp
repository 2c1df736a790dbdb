// What the bot wants next: each mode's goal, and the things on the way.

#include "tools/playtest/shooter/Bot.h"

#include <algorithm>
#include <cmath>

#include "tools/playtest/shooter/Aim.h"
#include "tools/playtest/shooter/Threats.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float kFar = 1e5;

// The laser boss has more health than a full bag of bolts deals, and heals as the fight drags on
// after they are spent: on the way up to him, the climb and the penthouse's rooftops, the blade
// does the work and every bullet is kept for him.
bool KeepsBulletsForBoss(int level) {
  constexpr int kPenthouse = kFirstHiddenLevel + 5;
  return level == kTowerLevel || level == kPenthouse;
}

Destination Beyond(float x, float lowest = -kFar, float highest = kFar) {
  return {{x, lowest, kFar, highest - lowest}};
}

// Where the level, or this segment of it, ends.
Destination Exit(const CGameControler& game) {
  const LevelInfo& level = game.level;
  const bool arenaAhead =
      level.isLastSegment() && level.mode != GameMode::kPlain && level.mode != GameMode::kDistance;
  if (!arenaAhead) return Beyond(level.width - kExitMargin + 10);

  const float x = std::max<float>(level.arenaThreshold() + kScreenCentreX + 10, 0);
  if (level.isTutorial()) return Beyond(std::min<float>(x, std::max(level.width - 420, 1300)));
  if (level.number != kTowerLevel) return Beyond(x, -kFar, kScreenHeight);
  return Beyond(level.screens > 1 ? x : 0, game.stage.front->GetMapHeight() - kScreenHeight + 1);
}

const MapObject* FirstObject(const CGameControler& game, ObjectKind kind,
                             const std::function<bool(const MapObject&)>& test) {
  const MapObject* first = nullptr;
  for (const MapObject& object : game.stage.front->GetMapObjects()) {
    if (object.kind == kind && (!first || object.x < first->x) && test(object)) first = &object;
  }
  return first;
}

}  // namespace

Bot::Bot(Session& session, const CGameControler& game, bool holdsFire)
    : game_(game),
      hands_(session),
      holdsFire_(holdsFire),
      keepsBulletsForBoss_(KeepsBulletsForBoss(game.level.number)),
      holdingFire_(holdsFire || keepsBulletsForBoss_) {}

void Bot::play() {
  if (!game_.TakesInput() || game_.phase.walkingOff || game_.phase.scrollingToArena) {
    legs_.rest();
    return hands_.letGo();
  }
  firing_ = false;
  if (keepsBulletsForBoss_ && !holdsFire_) {
    holdingFire_ = !Nearest(game_, game_.hero.position(),
                            [](const MonsterInfomation& monster) { return IsBoss(monster.kind); });
  }
  if (!answerGuide()) decide();
  hands_.fire(firing_ && !(holdingFire_ && game_.arsenal.slot == kGunSlot));
}

void Bot::decide() {
  constexpr float kDetour = 150;
  const LevelInfo& level = game_.level;

  useSupplies();
  if (duel()) return;
  overBlow_ &= game_.hero.jumps > 0;
  if (overBlow_) return stand();
  if (legs_.findFooting(game_)) return shootInPassing();
  if (fight()) return;

  const bool needsLoot = game_.phase.bossReward || level.isTutorial();
  if (!level.isEscort() && loot(needsLoot ? kScreenWidth : kDetour)) return;
  if (level.isEscort()) {
    const Vec2 post(level.escortX(), levels::EscortHeight(level.number));
    if (!hunt(post) && !legs_.headFor(game_, {Rect::around(post, {100, 100})})) stand();
  } else if (game_.progress.killQuota > 0 || level.mode == GameMode::kTimeLimit) {
    if (!hunt(game_.hero.position())) stand();
  } else if (game_.phase.arenaLocked || level.mode == GameMode::kGallery) {
    stand();
  } else if (!breakWall() && !fetchKeys()) {
    pressOn();
  }
}

bool Bot::answerGuide() {
  if (!game_.guide.paused) return false;
  hands_.letGo();
  switch (game_.guide.text) {
    case guide_text::kWalk: hands_.tap(Button::kRight); break;
    case guide_text::kJump:
    case guide_text::kDoubleJump: hands_.tap(Button::kJump); break;
    case guide_text::kLever: hands_.swingLever(); break;
    case guide_text::kGrenade: hands_.tap(Button::kGrenade); break;
    case guide_text::kSkill: hands_.tap(Button::kSkill); break;
    case guide_text::kPause: hands_.tap(Button::kPause); break;
    default: hands_.tap(Button::kFire);
  }
  return true;
}

// The heal boxes are left to open by themselves, which wastes nothing.
void Bot::useSupplies() {
  constexpr int kCrowd = 3;
  if (game_.skill.energy < kFullSkillGauge || game_.level.isTutorial()) return;
  int worth = 0;
  int troops = 0;
  const MonsterInfomation* carrier = nullptr;
  for (const MonsterInfomation& monster : game_.foes.monsters) {
    if (!monster.isTarget() || !IsOnScreen(game_.hero, monster.position())) continue;
    worth += IsBoss(monster.kind) ? kCrowd : 1;
    if (monster.kind == kCarrierBoss) carrier = &monster;
    troops += monster.kind == kAircraft ? 1 : monster.kind == kHeavyWalker ? 2 : 0;
  }
  // The skill fells the carrier's aircraft and giant at one blow, which would take long to cut
  // down. It strikes the carrier through its shell too, and while the last aircraft leaves, that
  // blow does not bring the next troops any nearer.
  constexpr int kLaunched = 5;
  if (carrier) {
    if (IsLettingOutTroops(*carrier) && troops >= kLaunched) hands_.tap(Button::kSkill);
    return;
  }
  if (worth >= kCrowd) hands_.tap(Button::kSkill);
}

bool Bot::loot(float within) {
  const HeroMotion& hero = game_.hero;
  if (!game_.HasLearnt(Taught::kFire)) return false;
  const auto isNear = [&](Vec2 place) {
    const bool allowed = !game_.level.isTutorial() || place.x < game_.level.width - 50;
    return allowed && std::abs(place.x - hero.x) < within && std::abs(place.y - hero.y) < 60;
  };

  for (const ItemObject& drop : game_.foes.drops) {
    const Vec2 place{drop.x, drop.y};
    if (isNear(place) && legs_.headFor(game_, {Rect::around(place, {70, 160})})) return true;
  }
  const MapObject* crate = FirstObject(game_, ObjectKind::kCrate, [&](const MapObject& object) {
    return object.sprite && isNear(object.position());
  });
  if (!crate) return false;
  const float x = crate->box().centre().x;
  if (!BladeReaches(game_, *crate))
    return legs_.headFor(game_, {Rect::around({x, crate->y}, {200, 50})});
  strike(kBladeSlot, x);
  return true;
}

bool Bot::fetchKeys() {
  const MapObject* key = FirstObject(game_, ObjectKind::kKey, [this](const MapObject& object) {
    const bool taken = object.active && !object.sprite;
    return !taken && std::ranges::count(game_.progress.keyIndices, object.type) > 0;
  });
  return key && legs_.headFor(game_, {{key->x + 12, key->y - 65, 56, 100}, true}, Legs::kJourney);
}

bool Bot::breakWall() {
  const MapObject* wall = FirstObject(
      game_, ObjectKind::kBreakableWall,
      [this](const auto& object) { return object.solid && BladeReaches(game_, object); });
  if (wall) strike(kBladeSlot, wall->box().centre().x);
  return wall;
}

void Bot::pressOn() {
  const Guide& guide = game_.guide;
  const bool listening = game_.level.isTutorial() &&
                         (guide.taught == Taught::kNothing || guide.text == guide_text::kLever);
  if (listening) return stand();
  if (legs_.headFor(game_, Exit(game_), Legs::kJourney)) return shootInPassing();
  if (!hunt(game_.hero.position())) stand();
}

void Bot::stand() {
  legs_.rest();
  hands_.walk(0);
}

}  // namespace playtest
