// A stage's head-up display and its countdown.
#include <fmt/format.h>

#include "engine/actions/Actions.h"
#include "tank/scenes/GameScene11.h"

using namespace engine;

namespace tank {
namespace {

constexpr const char* kCountdownNumbers[] = {"num33.png", "num22.png", "num11.png"};
constexpr float kBeat = 0.5f;
constexpr float kGoAfter = 2;
constexpr float kPlateStays = 2.3f;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

void GameScene11::dataRemind() {
  gold_ = saved::kMoney.get();
  display_.gold = Figures(std::to_string(gold_), Window(kGoldDisplayAt));
  addChild(Sprite::create("shop/label_gold.png", Window(0.18f, 0.95f)), z::kDisplay);
  addChild(display_.gold, z::kDisplay);

  display_.remaining = Figures("", Window(0.77f, 0.95f));
  // The label is made empty just above, because showRemaining() writes into it and must find it
  // there.
  showRemaining();
  addChild(Sprite::create("leftTank.png", Window(0.66f, 0.95f)), z::kDisplay, tag::kRemainingIcon);
  addChild(display_.remaining, z::kDisplay, tag::kRemaining);

  display_.clock = Timer::create();
  addChild(display_.clock, z::kDisplay);
  addChild(Text(fmt::format("第{}关", stage_), 32, Window(0.9f, 0.1f)), z::kDisplay);

  controls_.starIcon = Sprite::create("star_gold.png", Window(0.95f, 0.95f));
  addChild(controls_.starIcon, z::kTanks);
  display_.aimLine = AimLine::create();
  addChild(display_.aimLine, z::kTanks);
}

void GameScene11::addGold(int amount) {
  gold_ = SaturatingSum(gold_, amount);
  display_.gold->setText(std::to_string(gold_));
}

void GameScene11::showStocks() {
  airStrike_.showStock(saved::kAirStrikes.get());
  ally_.showStock(saved::kAllies.get());
}

void GameScene11::updateRemainder() {
  --remaining_;
  showRemaining();
}

// The boss counts on both sides of the stroke. With 20 tanks and a boss it starts at 21/21 and
// reads 1/21 when only the boss is left. The boss's fall takes remaining_ to -1, so adding the
// same 1 then gives 0/21.
void GameScene11::showRemaining() {
  const int bosses = entry_.hasBoss() ? 1 : 0;
  display_.remaining->setText(fmt::format("{}/{}", remaining_ + bosses, entry_.count + bosses));
}

// Halts the field and the controls for the countdown; openNext() undoes both.
void GameScene11::open() {
  operateAllSchedulerAndActions(kPause);
  setControlsEnabled(false);

  // Added after the pause, these are all that moves.
  const auto addSign = [this](const char* picture, bool visible, ActionPtr action) {
    Sprite* sign = Sprite::create(picture, Window(kCentre));
    sign->setVisible(visible);
    sign->runAction(std::move(action));
    addChild(sign, z::kDisplay);
    return sign;
  };
  // The plate shrinks away 2.6 seconds in, and its tag lets openNext() find and remove it.
  addSign("numBg.png", true,
          act::Sequence(act::Delay(kPlateStays), act::ScaleTo(kShrinkSeconds, 0), act::Hide()))
      ->setTag(tag::kCountdownPlate);
  float delay = 0;
  // The delays are 0.5, 1 and 1.5 seconds, and each number then grows for 0.5 and hides. So one
  // number goes as the next appears, and the last goes at 2 seconds, when the go sign's own delay
  // ends. The first is visible from the start, so the countdown does not open on an empty plate.
  for (const char* number : kCountdownNumbers) {
    const bool first = delay == 0;
    delay += kBeat;
    addSign(number, first,
            act::Sequence(act::Delay(delay), act::Show(), act::ScaleBy(kBeat, 2), act::Hide()));
  }
  // The end of this sequence is what starts the battle: after 2 + 0.16 + 0.5 + 0.3 + 0.3 = 3.26
  // seconds it calls openNext(). If the sign were removed earlier, the field would stay halted.
  addSign("numGo.png", false,
          act::Sequence(act::Delay(kGoAfter), act::Show(), act::SpinBy(0.16f, 360),
                        act::ScaleBy(kBeat, 2), act::ScaleTo(kShrinkSeconds, 0), act::Delay(0.3f),
                        act::Hide(), act::Call([this] { openNext(); })));
}

void GameScene11::openNext() {
  started_ = true;
  operateAllSchedulerAndActions(kResume);
  removeChildByTag(tag::kCountdownPlate);
  setControlsEnabled(true);
}

}  // namespace tank
