// The HUD: the head icon, the heal boxes, the counters and the red flash.

#include <fmt/format.h>

#include <cmath>

#include "battle/CGameControler.h"
#include "core/Common.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr Digits kDigits{"tu4/suzi.png", {11, 15}};
constexpr int kMoneyTag = 801;
constexpr int kMinutesTag = 802;
constexpr int kSecondsTag = 803;
constexpr int kGrenadesTag = 804;
// The tags of full boxes run up from 220 and those of empty ones from 225, so the ranges stay
// apart for at most five boxes.
constexpr int kHealBoxTag = 220;
constexpr int kEmptyHealBoxTag = 225;

constexpr Vec2 kHeadPosition{71, 415};
constexpr Vec2 kFacePosition{35.5f, 34.5f};
constexpr float kHeadFrameSeconds = 0.05f;
constexpr Vec2 kTrayPosition{665, 447};
constexpr Strip kHeartbeat{"Animation/heartbeat/", 6, {156, 43}};
constexpr Strip kHealBoxSparkle{"Animation/gethealbox/", 5, {181, 127}};

std::string HeadPicture(std::string_view name) {
  constexpr std::array<std::string_view, kHeroCount> kFolders{"head", "head2", "head3"};
  // The hero's type is the index, so each hero needs a folder here and a type outside the table
  // must not occur.
  return fmt::format("Animation/{}/{}", kFolders[GameApp::s_HeroType], name);
}

ActionPtr AnimateHead(std::string_view name, int frames, int times) {
  const common::Textures textures = common::AddTextureCacheArray(HeadPicture(name), frames);
  return act::Repeat(act::Animate(common::CreateAnimationFrame(textures, kHeadFrameSeconds)),
                     times);
}

Sprite* MakeHeadIcon(int number) {
  Sprite* icon = Sprite::create(fmt::format("Animation/head/di{}.png", number), kHeadPosition);
  // Hidden until ShowHeadIcon picks the one for the present health.
  icon->setVisible(false);
  icon->addChild(
      Sprite::create(HeadPicture(fmt::format("{}.png", number)), kFacePosition, kCorner));
  Sprite* blink = Sprite::create(HeadPicture("lan1.png"), kFacePosition, kCorner);
  // Seven frames of 0.05 seconds played three times take about a second, then the head rests for
  // five.
  blink->runAction(act::Forever(act::Sequence(AnimateHead("lan", 7, 3), act::Delay(5))));
  icon->addChild(blink);
  return icon;
}

void AddHealBoxTray(CGameControler& game) {
  constexpr float kFirstBoxX = 593;
  constexpr float kBoxSpacing = 52;

  Sprite* tray = Sprite::create("tu4/di.png", kTrayPosition);
  tray->addChild(PlayLooped(kHeartbeat, {93, 35}), z::kHudBack);
  game.addChild(tray, z::kHudBack);
  for (int box = 0; box < kMaxHealBoxes; ++box) {
    const Vec2 position{kFirstBoxX + kBoxSpacing * box, kTrayPosition.y};
    // Both pictures stand on the same spot and ShowHealBox shows one of them, so a change needs no
    // new nodes.
    game.addChild(Sprite::create("tu4/xuebao.png", position), z::kHudBack, kHealBoxTag + box);
    game.addChild(Sprite::create("tu4/xuebao2.png", position), z::kHudBack, kEmptyHealBoxTag + box);
  }
  game.ShowHealBox();
}

void ShowCharges(CGameControler& game) {
  // Zero hides the badge, and otherwise the number shown is one more than the count: 2 charges
  // read as 3.
  game.hud.charges->setVisible(game.skill.charges > 0);
  common::ShowNumber(game.hud.charges, game.skill.charges + 1, kDigits, {20, 8}, tag::kDigits);
}

void ShowMoneyAndClock(CGameControler& game) {
  constexpr int kSixDigits = 100000;
  Tally& tally = game.tally;
  // Climbs by one a call, so 10 won takes ten calls to show in full.
  if (tally.shownMoney < tally.moneyWon) ++tally.shownMoney;

  // A copy, so adding the winnings for display leaves the purse alone.
  int money = GameApp::s_Money;
  Gain(money, tally.shownMoney);
  // From six digits on, the number is drawn at 0.8 of its size and 3 higher.
  const bool wide = money >= kSixDigits;
  common::ShowNumber(&game, money, kDigits, {219, wide ? 444.0f : 441.0f}, kMoneyTag, z::kControls,
                     wide ? 0.8f : 1);
  const int seconds = tally.secondsPlayed();
  common::ShowNumber(&game, seconds / 60, kDigits, {214, 396}, kMinutesTag, z::kControls, 1, true);
  common::ShowNumber(&game, seconds % 60, kDigits, {243, 396}, kSecondsTag, z::kControls, 1, true);
}

}  // namespace

void CGameControler::CreateHeadIcons() {
  for (int band = 0; band <= kLowestHealthBand; ++band) {
    // The tag counts from 0 like the health band, while the pictures count from 1.
    addChild(MakeHeadIcon(band + 1), z::kControlPanel, tag::kHeadIcon + band);
  }
  hud.hurtHead = Sprite::create(HeadPicture("hong1.png"), kHeadPosition);
  hud.hurtHead->setVisible(false);
  addChild(hud.hurtHead, z::kControlPanel);
}

void CGameControler::CreateHud() {
  AddHealBoxTray(*this);
  hud.charges = Sprite::create("tu4/shuzidi.png", {500, 446});
  addChild(hud.charges, z::kUnderControls);
  ShowCharges(*this);
  addChild(Sprite::create("tu4/board.png", {414, 455}), z::kControls);
  hud.damageFlash = Sprite::create("xue.png", {}, kCorner);
  // Stays in place unseen; ShowHurt fades it in and out.
  hud.damageFlash->setOpacity(0);
  addChild(hud.damageFlash, z::kDamageFlash);
}

void CGameControler::ShowScore() {
  if (arsenal.gunInHand()) {
    common::ShowNumber(this, arsenal.ammunition, kDigits, {171, 348}, tag::kAmmunition,
                       z::kControls);
  }
  // The counter is first made when a gun is in hand, so it may not exist yet; afterwards it is
  // hidden with the gun.
  if (Node* ammunition = childByTag(tag::kAmmunition)) ammunition->setVisible(arsenal.gunInHand());
  if (phase.frozen) return;

  ShowCharges(*this);
  // Once the level is lost the coins are in the purse already, and would be shown twice.
  if (!level.hasLimit() && !phase.heroDead) ShowMoneyAndClock(*this);
  common::ShowNumber(this, arsenal.grenades, kDigits, {60, 327}, kGrenadesTag, z::kControls);
}

void CGameControler::ShowHealBox() {
  for (int box = 0; box < kMaxHealBoxes; ++box) {
    // Needs the boxes from AddHealBoxTray. With two held, slots 0 and 1 show the full picture and
    // the rest the empty one.
    childByTag(kHealBoxTag + box)->setVisible(box < vitals.healBoxes);
    childByTag(kEmptyHealBoxTag + box)->setVisible(box >= vitals.healBoxes);
  }
}

void CGameControler::ShowHeadIcon() {
  for (int band = 0; band <= kLowestHealthBand; ++band) {
    childByTag(tag::kHeadIcon + band)
        ->setVisible(band == HealthBand(vitals.health) && !vitals.headShaking);
  }
}

void CGameControler::ShowHurt() {
  hud.damageFlash->stopAllActions();
  hud.damageFlash->runAction(act::Repeat(act::Sequence(act::FadeIn(0.1f), act::FadeOut(0.1f)), 2));

  vitals.headShaking = true;
  hud.hurtHead->setVisible(true);
  // A new hit stops the old sequence before its final call, so headShaking stays set until the
  // latest shake ends. Four frames of 0.05 seconds played twice last 0.4 seconds, as long as the
  // two flashes.
  hud.hurtHead->stopAllActions();
  hud.hurtHead->runAction(act::Sequence(AnimateHead("hong", 4, 2), act::Hide(),
                                        act::Call([this] { vitals.headShaking = false; })));
}

void CGameControler::GetMoney(int coins) {
  constexpr int kWorthOfCoin = 2;
  // The winnings gather in the tally and not in the purse; ShowMoneyAndClock adds the two for
  // display.
  tally.moneyWon += kWorthOfCoin * coins;
  stars.countCoins(kWorthOfCoin * coins);
}

void CGameControler::CallBackRemoveSelf(Node* icon) {
  const Vec2 offset = icon->position() - kTrayPosition;
  // Tells a heal box by where it landed. The first slot, 593, is 72 left of the tray's centre and
  // passes, while a coin at 219 is 446 away and is simply removed.
  if (std::abs(offset.x) >= 80 || std::abs(offset.y) >= 10) return icon->removeFromParent();

  icon->setScale(2);
  icon->addChild(PlayOnce(kHealBoxSparkle, {33, 21}), -1);
  // The tray is redrawn 1.3 seconds after landing, just before the icon goes, so the box in the
  // slot takes over without a gap.
  icon->runAction(act::Sequence(act::ScaleTo(0.3f, 1), act::Delay(1),
                                act::Call([this] { ShowHealBox(); }), act::RemoveSelf()));
}
