// The rules of the escort and of the time and distance limits.

#include <algorithm>

#include "battle/CGameControler.h"
#include "battle/HealthBar.h"
#include "core/Common.h"
#include "core/DesignSpace.h"

using namespace engine;

namespace {

constexpr Size kLimitCell{38, 65};
constexpr Strip kEscortRing{"Animation/vip/", 6, {166, 59}};
constexpr int kEscortPassFrames = 30;
constexpr int kEscortIdles = 0;
constexpr int kEscortDies = 2;

// The goal lies kExitMargin before the map's end, where CheckMapEnd starts the walk off. The cast
// drops fractions: 1999 pixels at 20 a metre give 99, not 100. Past the goal the result can be
// negative; LimitUpdata cuts it off at 0.
int MetresLeft(const CGameControler& game) {
  constexpr float kPixelsPerMetre = 20;
  return static_cast<int>((game.level.width - game.hero.x - kExitMargin) / kPixelsPerMetre);
}

void ShowCounter(const ModeLimit& limit) {
  // Each further digit moves the start left by about one 38-wide cell, so the units stay in nearly
  // the same place as the number grows or shrinks.
  const float x = limit.counter < 10 ? 151 : limit.counter < 100 ? 111 : 73;
  common::ShowNumber(limit.board, limit.counter, {"tu4/limitN1.png", kLimitCell}, {x, 28},
                     tag::kDigits);
}

Sprite* AddHidden(CGameControler& game, std::string_view picture, Vec2 position) {
  Sprite* sprite = Sprite::create(picture, position);
  sprite->setVisible(false);
  game.addChild(sprite, z::kControlPanel);
  return sprite;
}

// Points at the nearest monster on one side, if it is out of sight: the higher, the further.
void PointArrow(const CGameControler& game, Sprite* arrow, int side) {
  constexpr float kLowest = 140;
  constexpr float kHighest = 300;
  // Stays empty when no monster is on this side, which is different from a monster at distance 0.
  std::optional<float> nearest;
  for (const MonsterInfomation& monster : game.foes.monsters) {
    // Skips monsters on the other side. One at exactly the hero's x counts as being on the right.
    if ((monster.x < game.hero.x) != (side < 0)) continue;
    const float distance = std::abs(monster.x - game.hero.x);
    nearest = std::min(nearest.value_or(distance), distance);
  }
  // Half a screen is taken off, as for a hero at the screen's centre. With no monster the value is
  // negative, and the arrow is hidden.
  const float beyond = nearest.value_or(0) - kScreenCentreX;
  arrow->setVisible(beyond > 0);
  // The arrow rises one unit for each four of distance: 200 beyond the edge gives 140 + 50 = 190,
  // and from 640 on it stays at 300.
  if (beyond > 0) arrow->setY(std::min(kLowest + beyond / 4, kHighest));
}

}  // namespace

void CGameControler::CreateLimit() {
  constexpr int kUnlitTag = 889;
  const bool timed = level.mode == GameMode::kTimeLimit;
  // Assigning a whole ModeLimit also puts the counter, which isn't named here, back to 0, where
  // LimitInit starts counting up.
  limit = {.seconds = levels::TimeLimitSeconds(level.number),
           .intro = true,
           .board = Sprite::create(timed ? "tu4/limitT.png" : "tu4/limitM.png", kDesignCentre)};
  // Starts at the same x as a three-digit counter. It has its own tag, apart from the kDigits that
  // ShowCounter uses for the changing number.
  common::ShowNumber(limit.board, 888, {"tu4/limitN2.png", kLimitCell}, {73, 28}, kUnlitTag);
  addChild(limit.board, z::kHudBack);
}

// Runs the counter up by 2 a call until it reaches the full limit, then starts the talk and sends
// the board to its place. Clearing intro ends this phase.
void CGameControler::LimitInit() {
  const bool timed = level.mode == GameMode::kTimeLimit;
  const int full = timed ? limit.seconds : MetresLeft(*this);
  limit.counter += 2;
  const bool done = limit.counter >= full;
  // The steps of 2 can overshoot: 61 metres would be shown as 62, so the distance is set back to
  // its exact value.
  if (done && !timed) limit.counter = full;
  ShowCounter(limit);
  if (!done) return;

  NPCTalkStart();
  limit.intro = false;
  // The board jumps to one and a half times its size, then shrinks while it flies to its corner.
  limit.board->setScale(1.5f);
  limit.board->runAction(act::Spawn(act::MoveTo(0.3f, {230, 428}), act::ScaleTo(0.3f, 0.65f)));
}

void CGameControler::LimitUpdata() {
  const bool timed = level.mode == GameMode::kTimeLimit;
  // Worked out anew from the clock or the hero's position, not counted down, so missed calls add
  // no error. The floor of 0 keeps the minus sign off the board, and on a time limit WinCheck
  // takes a value below 1 as the win.
  limit.counter = std::max(timed ? limit.seconds - tally.secondsPlayed() : MetresLeft(*this), 0);
  ShowCounter(limit);
}

void CGameControler::CreateEscort() {
  const Vec2 post(level.escortX(), levels::EscortHeight(level.number));
  playMap()->addChild(PlayLooped(kEscortRing, post + Vec2{3, 2}), z::kObjects);
  escort.armature = display()->CreateVIP();
  escort.armature->setPosition(post);
  playMap()->addChild(escort.armature, z::kObjects);

  const HealthBar bar = MakeHealthBar(post + Vec2{0, 100});
  escort.bar = bar.frame;
  escort.barFill = bar.fill;
  // Shown by VIPCheck once her health is no longer full.
  escort.bar->setVisible(false);
  playMap()->addChild(escort.bar, z::kObjects);

  escort.leftArrow = AddHidden(*this, "Role/enemytip.png", {50, 0});
  escort.leftArrow->setScaleX(-1);
  escort.rightArrow = AddHidden(*this, "Role/enemytip.png", {749, 0});
  escort.warnings = {AddHidden(*this, "Role/viptip1.png", {0, 300}),
                     AddHidden(*this, "Role/viptip2.png", {0, 300})};
  for (Sprite* warning : escort.warnings) {
    // The blinking runs on while the warnings are hidden, so showing or hiding one needs just its
    // visibility.
    warning->runAction(act::Forever(act::Sequence(act::FadeIn(0.1f), act::FadeOut(0.1f))));
  }
}

void CGameControler::VIPCheck() {
  // A negative timer is left as it is. LoseEscort relies on this: its -1 never reaches 0, so the
  // idle animation below can't replace the dying one.
  if (escort.hurtTimer > 0) --escort.hurtTimer;
  // The exchange clears hurt as it is read, so the idle animation starts once after each hurt and
  // isn't restarted on every frame.
  if (escort.hurtTimer == 0 && std::exchange(escort.hurt, false)) {
    escort.armature->play(kEscortIdles, kEscortPassFrames, Loop::kForever);
  }
  // The second test is true on the one call that takes the countdown from 1 to 0.
  if (escort.warningCountdown > 0 && --escort.warningCountdown == 0) {
    for (Sprite* warning : escort.warnings) warning->setVisible(false);
  }
  if (escort.health != Escort::kFullHealth) {
    // A hit can take more health than she has left; the floor keeps the bar from getting a
    // negative percentage.
    escort.health = std::max(escort.health, 0);
    escort.bar->setVisible(true);
    escort.barFill->setPercentage(escort.health);
  }
  PointArrow(*this, escort.leftArrow, -1);
  PointArrow(*this, escort.rightArrow, 1);
}

void CGameControler::LoseEscort() {
  phase.frozen = true;
  // The loss of the escort counts as the hero's death here, which makes WinCheck return before it
  // can start a win.
  phase.heroDead = true;
  display()->PauseMonster();
  Lose();
  escort.armature->play(kEscortDies, kEscortPassFrames);
  escort.hurtTimer = -1;
}
