// The view: it follows the hero by moving the map layers, and it shakes.

#include <cmath>

#include "battle/CGameControler.h"
#include "core/DesignSpace.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

// Places the hero's figure and moves the layers so that he stays in view. The sideways scroll is
// the gap between his place on the screen and his place on the map, and the height follows his y
// relative to the level's start height. SetLocation clamps him first, then moves the figure and
// the layers from the same values. The shake works separately, on the decoration and the play map.
constexpr float kBackMapPace = 0.5f;
constexpr float kBackMapClimb = 0.25f;
constexpr int kBackMapPeriod = 1600;
constexpr float kEyeLevel = 240;  // The view rises with a hero who climbs above it.
constexpr float kTowerTop = 3360;
constexpr float kCellarDepth = 350;
constexpr float kCellarEyeLevel = 130;

// Heights are worked out in design units and scaled to the window here alone.
void SetHeight(Node* layer, float y) { layer->setY(y * DesignScale().y); }

void LiftFront(Stage& stage, float offset) {
  stage.offsetY = offset;
  SetHeight(stage.front, offset);
}

void FollowSideways(Stage& stage, const HeroMotion& hero) {
  const float shift = hero.screenX - hero.x;
  // The scenery moves at half pace and starts over every 1600 units: a shift of -3400 gives -1700,
  // which becomes -100.
  stage.back->setX(static_cast<int>(shift * kBackMapPace) % kBackMapPeriod * DesignScale().x);
  stage.front->setX(shift * DesignScale().x);
}

// Hidden levels go on below their start height.
void FollowIntoCellar(Stage& stage, float y, float ground) {
  if (y > ground - kCellarDepth) {
    stage.sky->setVisible(false);
    stage.back->GetTileMap()->setVisible(false);
    stage.decoration->setVisible(false);
    LiftFront(stage, kScreenHeight - ground);
  } else {
    // The view sinks with him until he is 130 above the map's bottom, then stays at 0 so that
    // nothing below the map shows.
    LiftFront(stage, std::min(kCellarEyeLevel - y, 0.0f));
  }
}

void FollowUpAndDown(CGameControler& game) {
  Stage& stage = game.stage;
  const float y = game.hero.y;
  const float ground = game.level.startHeight;

  if (game.phase.arenaLocked) {
    const float offset = game.level.number == kTowerLevel ? -kTowerTop : 0;
    SetHeight(stage.back, offset);
    LiftFront(stage, offset);
  } else if (y > ground + kEyeLevel) {
    // The scenery sinks by a quarter of the climb: 100 above eye level lowers it by 25.
    SetHeight(stage.back, (ground + kEyeLevel - y) * kBackMapClimb);
    // At exactly ground + 240 this would equal -ground, the offset of the next branch, so the view
    // does not jump between the two.
    LiftFront(stage, kEyeLevel - y);
  } else if (y > ground) {
    // Brings back what FollowIntoCellar has hidden.
    stage.sky->setVisible(true);
    stage.back->GetTileMap()->setVisible(true);
    stage.decoration->setVisible(true);
    SetHeight(stage.back, 0);
    LiftFront(stage, -ground);
  } else if (game.level.number >= kFirstHiddenLevel) {
    FollowIntoCellar(stage, y, ground);
  }
}

}  // namespace

bool IsOnScreen(const HeroMotion& hero, Vec2 point, Vec2 reach) {
  // Adding screenX - hero.x turns a map position into a screen position, which is then measured
  // from the centre.
  return std::abs(point.x - hero.x + hero.screenX - kScreenCentreX) < reach.x &&
         std::abs(point.y - hero.y) < reach.y;
}

void Shake::step() {
  constexpr int kWidest = 10;
  // With 4 frames to go, 4 changes nothing, 3 picks a new shift on the side opposite the last, 2
  // holds it and 1 returns to 0.
  const int frame = frames--;
  if (frame == 1) {
    shift = 0;
  } else if (frame % 2 != 0) {
    shift = offset = offset >= 0 ? -RandomBelow(kWidest) : RandomBelow(kWidest);
  }
}

void CGameControler::SetLocation() {
  constexpr float kHealHeight = 20;
  constexpr float kMarkerLead = 200;

  if (hero.rightLimit > 0 && hero.x > hero.rightLimit) {
    // Both positions go back by the same amount, so the scroll stays as it was. A limit of 0 means
    // none.
    hero.screenX -= hero.x - hero.rightLimit;
    hero.x = hero.rightLimit;
  }
  Armature* armature = display()->GetArmature();
  armature->setPosition(hero.position());
  // A dead hero's figure is still placed, but the view no longer follows him.
  if (phase.heroDead) return;

  armature->setScaleX(hero.facing);
  PlaceFlame();
  for (Node* heal : {effects.healBehind.get(), effects.healInFront.get()}) {
    if (heal) heal->setPosition({hero.x, hero.y + kHealHeight});
  }
  if (effects.relife) effects.relife->setPosition(hero.position());

  FollowSideways(stage, hero);
  FollowUpAndDown(*this);
  if (hud.endMarker) {
    hud.endMarker->setVisible(hero.viewLeft() >= level.lastScreenLeft() - kMarkerLead);
  }
}

void CGameControler::ShakeWindow() {
  // While the game is held up no frames are used, so the shake goes on afterwards.
  if (shake.frames == 0 || phase.frozen || phase.panelOpen || phase.bossReward) return;
  shake.step();
  stage.decoration->setX(shake.shift);
  playMap()->setX(shake.shift);
}

bool CGameControler::SetVisible(Armature* armature, float x, float y) {
  constexpr Vec2 kNearby{800, 600};
  const bool onScreen = IsOnScreen(hero, {x, y});
  armature->setVisible(onScreen);
  // Something just off the screen is hidden yet still reported as true, as is everything in the
  // escort mode.
  return onScreen || IsOnScreen(hero, {x, y}, kNearby) || level.isEscort();
}
