/*
 * Presents the result of a battle and writes its gains into the player's saved state. Win and Lose
 * save at once, so the counting that follows is for show and credits nothing. After a win a timer
 * makes the kills, the best combo and the money climb in overlapping stages, and calls ShowStar
 * when the last of them is done. The money waits partway for the bonus bubble to fade, which joins
 * the timer to the bubble's actions through the bonusShown_ and bonusGone_ flags.
 */
#include "battle/overlays/ccbGameoverMenu.h"

#include "battle/CGameControler.h"
#include "battle/overlays/QuestPicture.h"
#include "battle/overlays/ccbGameoverBtnMenu.h"
#include "battle/overlays/ccbGetItemLayer.h"
#include "core/Common.h"
#include "core/GameApp.h"

using namespace engine;

namespace {

constexpr int kStarHolderTag = 8;
constexpr int kBonusTag = 19;
constexpr int kFirstRowTag = 201;
constexpr int kKillsTag = 801;
constexpr int kComboTag = 802;
constexpr int kMoneyTag = 804;

constexpr int kLastLevelThatUnlocks = 28;
constexpr int kCoinsPerComboStep = 10;

constexpr float kCountUpDelay = 3.5f;
constexpr float kTickSeconds = 0.01f;
constexpr int kComboStartsAfter = 30;  // Ticks.
constexpr int kMoneyStartsAfter = 60;
constexpr Digits kDigits{"tu5/suzi.png", {20, 19}};
constexpr Vec2 kMoneyPlace{573, 205};
constexpr float kMoneyScale = 1.2f;

// Decides both whether condition rows appear and, with kTowerLevel as an exception, whether three
// empty stars or a single one are laid out.
bool HasConditions(int level) { return !levels::EndsChapter(level) && level < kFirstHiddenLevel; }

// The bubble stands just right of the money's last digit.
float BonusX(int money) {
  return money <= 99 ? 638 : money <= 999 ? 657 : money <= 9999 ? 676 : 619;
}

void Unlock(int level) {
  // The next level is opened only from the locked state, so replaying a level does not set a
  // cleared successor back to merely open.
  if (level <= kLastLevelThatUnlocks && GameApp::s_LevelOpen[level + 1] == kLevelLocked) {
    GameApp::s_LevelOpen.set(level + 1, kLevelOpen);
  }
  GameApp::s_LevelOpen.set(level, kLevelCleared);
}

}  // namespace

ccbGameoverMenu::ccbGameoverMenu(CGameControler* game) : BattleOverlay(game) {
  const auto forward = [this](void (ccbGameoverBtnMenu::*wayOut)()) {
    return [this, wayOut] {
      // The buttons' overlay is looked up at the press, so it need not exist when this board is
      // built.
      if (!game_.phase.resultLocked) (game_.overlays.resultButtons.get()->*wayOut)();
    };
  };
  BindButton("On1", forward(&ccbGameoverBtnMenu::OnShop));
  BindButton("On2", forward(&ccbGameoverBtnMenu::OnReturn));
  BindButton("On3", forward(&ccbGameoverBtnMenu::OnReplay));
  BindCallback("repeat", &ccbGameoverMenu::Next);
  BindCallback("over", &ccbGameoverMenu::Over);
}

void ccbGameoverMenu::Win() {
  won_ = true;
  // The level states are changed before SaveBattle, which calls SaveLevel.
  Unlock(game_.level.number);
  scheduleOnce(&ccbGameoverMenu::StartDigit, kCountUpDelay);
  Play("Default Timeline2");
  GameApp::AudioPlayBgm("MS/Music/EfWinBG.mp3", false);
  if (HasConditions(game_.level.number)) ShowConditions();
  ShowEmptyStars();
  SaveBattle(game_.tally.moneyWon);
}

void ccbGameoverMenu::Lose() {
  won_ = false;
  SaveBattle(game_.tally.shownMoney);
  Play();
  GameApp::AudioPlayBgm("MS/Music/Lose.mp3", false);
}

void ccbGameoverMenu::Over() {
  Next();
  // A battle may have no offer, in which case the board simply stays.
  if (game_.overlays.offer) game_.overlays.offer->Appear2(false);
}

void ccbGameoverMenu::ShowConditions() {
  int row = 0;
  for (const StarCondition& condition : game_.stars.conditions()) {
    Node* holder = Part(kFirstRowTag + row);
    holder->addChild(Sprite::create(condition.met ? "tu5/kuai.png" : "tu5/kuai2.png"));
    // row goes up only here, after the holder was found with it, so the row tagged 201 gets
    // condition 0, 202 gets condition 1, and so on.
    AddQuestPicture(holder, game_.level.number, row++, {-124, -12});
  }
}

// They ride in with the board, so they are placed against where it stands before it moves.
void ccbGameoverMenu::ShowEmptyStars() {
  Node* holder = Part(kStarHolderTag);
  const int level = game_.level.number;
  if (HasConditions(level) && level != kTowerLevel) {
    // Makes up for where the holder stands: with its x at 300 the shift is 8, and the first star
    // goes to 562.
    const Vec2 shift{308 - holder->x(), 0};
    for (const Vec2 place : {Vec2{554, 91}, Vec2{625, 129}, Vec2{696, 98}}) {
      holder->addChild(Sprite::create("tu5/xingxing/hei.png", place + shift));
    }
  } else {
    const Vec2 shift{310 - holder->x(), 0};
    holder->addChild(Sprite::create("tu5/boss/hei.png", Vec2{623, 100} + shift));
  }
}

void ccbGameoverMenu::SaveBattle(int moneyCredit) {
  // The combo's bonus is paid after a defeat too; only the money credit passed in differs between
  // Win and Lose.
  Gain(GameApp::s_Money, ComboBonus() + moneyCredit);
  GameApp::s_GrenadeNum = game_.arsenal.grenades;
  GameApp::s_Healbox = game_.vitals.healBoxes;
  GameApp::s_BulletNum[GameApp::s_WeaponUse[kGunSlot]] = game_.arsenal.ammunition;
  GameApp::s_SkillEnergy = {game_.skill.energy, game_.skill.secondGauge};
  Gain(GameApp::s_KillMonster, game_.foes.kills);
  GameApp::m_Sell2 = game_.skill.charges;

  GameApp::SaveStatus();
  GameApp::SaveLevel(game_.level.number);
  GameApp::SaveAchievement();
}

int ccbGameoverMenu::ComboBonus() const { return kCoinsPerComboStep * game_.foes.combo.best; }

// May pass the target for one call: to reach 5 by steps of 2 it shows 2, 4, 6, and the fourth call
// sets 5, marks it done and returns false. A target of 0 is done at the first call.
bool ccbGameoverMenu::Counter::climb(int target, int step) {
  done = shown >= target;
  shown = done ? target : shown + step;
  return !done;
}

void ccbGameoverMenu::StartDigit() { schedule(&ccbGameoverMenu::Timer, kTickSeconds); }

void ccbGameoverMenu::Timer() {
  // Tested before counting, so the final numbers have been drawn by the time the timer stops and
  // the stars are asked for.
  if (kills_.done && combo_.done && money_.done && total_.done) {
    unschedule(&ccbGameoverMenu::Timer);
    game_.ShowStar();
    return;
  }
  ++ticks_;

  bool changed = kills_.climb(game_.foes.kills, 1);
  common::ShowNumber(this, kills_.shown, kDigits, {654, 388}, kKillsTag);
  if (ticks_ > kComboStartsAfter) {
    changed |= combo_.climb(game_.foes.combo.best, 1);
    common::ShowNumber(this, combo_.shown, kDigits, {619, 301}, kComboTag, 0, 1.1f);
  }
  if (ticks_ > kMoneyStartsAfter) changed |= CountMoney();
  if (changed) GameApp::AudioPlayEffect("MS4/numadd.mp3");
}

// First the coins picked up; then, once its bubble has faded, the combo's bonus on top.
bool ccbGameoverMenu::CountMoney() {
  const int coins = game_.tally.shownMoney;
  bool changed = false;
  if (!money_.done) {
    changed = money_.climb(coins, coins < 100 ? 2 : 10);
    // Keeps the total level with the coins, so that the second climb goes on from the number
    // already on the board.
    total_.shown = money_.shown;
  }
  // Runs on each tick while the bubble is up; bonusShown_ keeps a second bubble from being made.
  if (money_.done && !bonusShown_) ShowBonus();
  if (bonusGone_ && !total_.done) {
    // With 250 coins and a best combo of 12 the total climbs from 250 to 250 + 120 = 370, by 5 a
    // tick.
    changed = total_.climb(coins + ComboBonus(), game_.foes.combo.best < 10 ? 1 : 5);
  }
  common::ShowNumber(this, total_.shown, kDigits, kMoneyPlace, kMoneyTag, 0, kMoneyScale);
  return changed;
}

void ccbGameoverMenu::ShowBonus() {
  const auto fade = [] { return act::Sequence(act::Delay(1), act::FadeOut(0.5f)); };
  bonusShown_ = true;
  Sprite* bubble = Sprite::create("tu5/jia.png", {BonusX(money_.shown), 213});
  common::ShowNumber(bubble, ComboBonus(), kDigits, {15, 0}, kMoneyTag, 0, kMoneyScale)
      ->runAction(fade());
  // The number is a child with its own fade, and the bubble fades alongside it for the same second
  // and a half. Only then does AddOver remove both and let the total climb.
  bubble->runAction(act::Sequence(fade(), act::Call([this] { AddOver(); })));
  addChild(bubble, 0, kBonusTag);
}

void ccbGameoverMenu::AddOver() {
  removeChildByTag(kBonusTag);
  bonusGone_ = true;
}
