// The player's fingers: which control each one is on, and what the controls do.

#include <algorithm>
#include <cmath>

#include "battle/CGameControler.h"
#include "battle/hero/CFlashControl.h"
#include "battle/hero/HeroPhysics.h"
#include "battle/overlays/ccbControlMenu.h"
#include "core/AchieveAdd.h"
#include "core/DesignSpace.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

// Turns touches into the hero's actions and into the held state in Controls. A new touch runs the
// action of the button under it or else tries to grip the weapon lever; a moving touch turns the
// gripped lever or slides over the held buttons; a lifted one undoes what it held. New touches are
// refused while the game takes no input, but lifted ones are still handled, so that nothing stays
// held.
constexpr int kPressedFrames = 20;
constexpr int kThrowFrames = 35;
constexpr Vec2 kSlideMargin{250, 480};  // A finger that slides off a button this far lets it go.
constexpr float kLeverRadius = 119;
constexpr float kLeverTravel = 60;
constexpr float kLeverCatch = 10;  // Degrees after which letting go changes the weapon.
constexpr float kLeverDegreesPerPixel = 0.5f;

// Locations are in window pixels. The round zones stay round however the window is stretched.

bool IsInRectangle(Button button, Vec2 location, Vec2 margin = {}) {
  const Vec2 offset = ToDesign(location) - AreaOf(button).centre;
  const Vec2 reach = AreaOf(button).halfSize + margin;
  return std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

bool IsAroundFire(Vec2 location, float radius) {
  // The centre is converted to window pixels and the radius is scaled by the horizontal factor
  // alone, which keeps the zone a circle.
  return Distance(location, ToWindow(AreaOf(Button::kFire).centre)) < radius * DesignScale().x;
}

bool IsOn(Button button, Vec2 location) {
  return IsInRectangle(button, location) &&
         (button != Button::kFire || IsAroundFire(location, AreaOf(button).halfSize.x));
}

bool IsOnLever(Vec2 location, bool gunInHand) {
  const Vec2 point = ToDesign(location);
  // With a gun the lever is caught at heights between -50 and 90, with a blade between 10 and 190,
  // matching the different ranges that TurnLever allows.
  const bool atItsHeight = gunInHand ? std::abs(point.y - 20) < 70 : std::abs(point.y - 100) < 90;
  return atItsHeight && point.x < AreaOf(Button::kFire).centre.x &&
         IsAroundFire(location, kLeverRadius);
}

bool IsShown(const CGameControler& game, int pictureTag) {
  const Node* picture = game.childByTag(pictureTag);
  return picture && picture->isVisible();
}

std::optional<Button> ButtonAt(const CGameControler& game, Vec2 location) {
  for (Button button : kButtons) {
    // The tutorial offers a button once one of its two pictures is visible; other levels offer
    // them all. The first match in kButtons wins where areas overlap.
    const bool offered = !game.level.isTutorial() || IsShown(game, PictureTag(button)) ||
                         IsShown(game, PressedTag(button));
    if (offered && IsOn(button, location)) return button;
  }
  return std::nullopt;
}

// Anything but the left button counts as right, so callers pass just these two.
int DirectionOf(Button button) { return button == Button::kLeft ? -1 : 1; }

void PressFire(CGameControler& game) {
  // The lesson is answered even when a throw in progress keeps the gun from firing.
  game.GuideAnswer(Taught::kFire);
  if (game.arsenal.throwTimer < 1) game.controls.firing = true;
}

void PressJump(CGameControler& game) {
  if (game.arsenal.throwTimer > 0 || game.arsenal.isSwinging()) return;
  game.GuideAnswer(Taught::kJump);
  if (Jump(game.hero)) {
    GameApp::AudioPlayEffect("MS/Sound/EfJump.mp3");
    game.controls.lastEvent = InputEvent::kJumped;
  }
  // The button shows as pressed even when no jump was left.
  game.controls.pressedFrames[IndexOf(Button::kJump)] = kPressedFrames;
}

void PressHeal(CGameControler& game) {
  if (game.vitals.health >= kFullHealth || game.vitals.healBoxes < 1) return;
  --game.vitals.healBoxes;
  game.Heal();
}

void PressSkill(CGameControler& game) {
  if (game.hero.knockBack > 0 || game.skill.energy < kFullSkillGauge || game.skill.active ||
      game.phase.bossReward) {
    return;
  }
  // Spent before its lesson, the tutorial would wait for it for ever.
  if (!game.HasLearnt(Taught::kSkill)) return;
  game.GuideAnswer(Taught::kSkill);
  game.SpendSkillGauge();
}

void PressGrenade(CGameControler& game) {
  Arsenal& arsenal = game.arsenal;
  if (game.hero.knockBack > 0 || arsenal.grenades < 1 || arsenal.grenade.sprite ||
      arsenal.throwTimer > 0) {
    return;
  }
  game.GuideAnswer(Taught::kGrenade);
  // The last grenade takes both pictures of its button with it.
  if (--arsenal.grenades == 0) {
    game.childByTag(PictureTag(Button::kGrenade))->setVisible(false);
    game.childByTag(PressedTag(Button::kGrenade))->setVisible(false);
  }
  AchieveAdd::Add(kAchieveGrenade);
  game.controls.firing = false;
  game.controls.pressedFrames[IndexOf(Button::kGrenade)] = kPressedFrames;

  // In the air the grenade is created at once, without a throw timer. On the ground the timer
  // starts instead, and it blocks jumps, shots and further grenades while it runs.
  if (game.hero.vy != 0 || game.hero.jumps > 0) return game.GrenadeCreate();
  arsenal.throwTimer = kThrowFrames;
  game.display()->RestartAction(arsenal.gunInHand() ? hero_action::kThrow
                                                    : arsenal.blade.actions.grenadeThrow);
}

// False when the fingers that came down with this one are to be ignored: a knocked-back hero who
// tries to jump is still reeling.
bool Press(CGameControler& game, Button button) {
  if (button == Button::kJump && game.hero.knockBack > 0) return false;
  switch (button) {
    case Button::kLeft:
    case Button::kRight: game.MoveCheck(button); break;
    case Button::kFire: PressFire(game); break;
    case Button::kJump: PressJump(game); break;
    case Button::kHeal: PressHeal(game); break;
    case Button::kSkill:
    case Button::kGauge: PressSkill(game); break;
    case Button::kGrenade: PressGrenade(game); break;
    case Button::kPause: game.PauseGame(); break;
  }
  return true;
}

void Release(Controls& controls, Vec2 location) {
  // The plain rectangle is used even for the round fire button, so a finger lifted in one of its
  // corners still stops the firing.
  const auto button =
      std::ranges::find_if(kButtons, [&](Button each) { return IsInRectangle(each, location); });
  if (button == kButtons.end()) return;
  controls.pressedFrames[IndexOf(*button)] = 0;
  if (*button == Button::kLeft || *button == Button::kRight) controls.direction = 0;
  if (*button == Button::kFire) controls.firing = false;
}

// The buttons that are held can be slid onto and off.
void Slide(CGameControler& game, Touches touches) {
  Controls& controls = game.controls;
  for (Button button : {Button::kLeft, Button::kRight, Button::kFire}) {
    if (game.level.isTutorial() && !IsShown(game, PictureTag(button))) continue;
    const auto isOn = [&](const Touch& touch) { return IsOn(button, touch.location); };
    const auto isNear = [&](const Touch& touch) {
      return IsInRectangle(button, touch.location, kSlideMargin);
    };
    // Fingers far from a button say nothing about it: one moving near the jump button must not
    // stop a walk that another finger holds. A finger within the margin but off the button lets it
    // go.
    if (std::ranges::none_of(touches, isNear)) continue;

    const bool pressed = std::ranges::any_of(touches, isOn);
    if (button == Button::kFire) {
      controls.firing = pressed;
    } else if (pressed) {
      // Left is handled before right. Sliding from right to left sets -1 here, and the pass for
      // the right button then leaves it alone because the direction is no longer its own.
      controls.direction = DirectionOf(button);
    } else if (controls.direction == DirectionOf(button)) {
      controls.direction = 0;
    }
  }
}

Sprite* LeverInHand(const CGameControler& game) {
  return game.arsenal.gunInHand() ? game.controls.lever.gun : game.controls.lever.blade;
}

void GripLever(CGameControler& game, const Touch& touch) {
  if (game.phase.bossReward || !game.HasLearnt(Taught::kLever)) return;
  if (!IsOnLever(touch.location, game.arsenal.gunInHand())) return;
  game.controls.lever.finger = touch.id;
  game.controls.lever.touchedAt = touch.location;
  game.GuideAnswer(Taught::kLever);
}

void TurnLever(CGameControler& game, Vec2 location) {
  // The touch point moves along with the finger, so each call adds just the newest step. A move of
  // 40 pixels turns the lever by 20 degrees.
  const Vec2 from = std::exchange(game.controls.lever.touchedAt, location);
  // The gun's lever turns from 0 to 60 degrees, the blade's from -60 to 0.
  const float lowest = game.arsenal.gunInHand() ? 0 : -kLeverTravel;
  Sprite* lever = LeverInHand(game);
  const float turned = lever->rotation() + (location.y - from.y) * kLeverDegreesPerPixel;
  lever->setRotation(std::clamp(turned, lowest, lowest + kLeverTravel));
}

void SwitchWeapon(CGameControler& game) {
  Arsenal& arsenal = game.arsenal;
  // LeverInHand depends on the slot: this call hides the old lever, and the same call after the
  // slot has changed shows the new one.
  LeverInHand(game)->setVisible(false);
  // The slot is kept in two places, which have to change together.
  arsenal.slot = g_pHero->m_Slot = arsenal.gunInHand() ? kBladeSlot : kGunSlot;
  LeverInHand(game)->setVisible(true);
  LeverInHand(game)->setRotation(0);

  // During a somersault the gun is not drawn, so neither its flame nor its ammunition display is
  // turned on here.
  const bool gunIsDrawn = arsenal.gunInHand() && !game.hero.isSomersaulting();
  arsenal.flamethrowerInHand = gunIsDrawn && arsenal.gun.id == kFlamethrower;
  if (gunIsDrawn) {
    game.ShowWeapons();
  } else {
    game.removeChildByTag(tag::kAmmunition);
  }
  // Levels with a limit use a second pair of panel types, two above the plain ones.
  game.overlays.controlPanel->SetType(arsenal.slot + (game.level.hasLimit() ? 2 : 0));
}

void LetGoOfLever(CGameControler& game) {
  // Forgotten before the check for the reward, so that the lever is not left bound to a finger
  // that has gone.
  game.controls.lever.finger.reset();
  if (game.phase.bossReward) return;
  // The turn must exceed 10 degrees, which takes more than 20 pixels of travel. A shorter turn, or
  // a knock-back, lets the lever spring back to 0.
  if (std::abs(LeverInHand(game)->rotation()) > kLeverCatch && game.hero.knockBack <= 0) {
    SwitchWeapon(game);
  } else {
    LeverInHand(game)->setRotation(0);
  }
}

void NoteRelease(CGameControler& game) {
  if (game.arsenal.attackTimer > 0) game.controls.lastEvent = InputEvent::kReleased;
}

}  // namespace

bool CGameControler::TakesInput() const {
  return isTouchEnabled() && !phase.frozen && !skill.running && !phase.winning && !phase.heroDead &&
         !limit.intro && !phase.dialogOpen();
}

void CGameControler::ccTouchesBegan(Touches touches) {
  // Counted before input can be refused, since ccTouchesEnded lowers the count whether or not the
  // touch was accepted.
  ++controls.activeTouches;
  if (!TakesInput()) return;
  for (const Touch& touch : touches) {
    if (const std::optional<Button> button = ButtonAt(*this, touch.location)) {
      if (!Press(*this, *button)) return;
    } else {
      GripLever(*this, touch);
    }
  }
}

void CGameControler::ccTouchesMoved(Touches touches) {
  if (limit.intro || phase.dialogOpen()) return;
  for (const Touch& touch : touches) {
    // The lever's finger claims the whole event, so buttons are not slid in the same call. With no
    // finger on the lever the optional is empty and matches no id.
    if (touch.id == controls.lever.finger) return TurnLever(*this, touch.location);
  }
  Slide(*this, touches);
  NoteRelease(*this);
}

void CGameControler::ccTouchesEnded(Touches touches) {
  if (controls.activeTouches > 0) --controls.activeTouches;
  for (const Touch& touch : touches) {
    if (touch.id == controls.lever.finger) LetGoOfLever(*this);
    Release(controls, touch.location);
  }
  // A finger may be lifted away from the button it pressed, where Release finds nothing; once the
  // count reaches 0, everything is let go.
  if (controls.activeTouches == 0) controls.letGo();
  NoteRelease(*this);
}

void CGameControler::MoveCheck(Button button) {
  // A second direction button does not override the one already held.
  if (controls.direction == 0) controls.direction = DirectionOf(button);
  GuideAnswer(Taught::kWalk);
}
