// The popups that halt a battle for a while: mission card, pause menu and the two exchanges.
#include "tank/SoundManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/ui/TheAlert.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kExchangeBoardZ = 3;
constexpr int kExchangePrice = 500;

// Any value but kDragControl gives the joystick's picture.
const char* ControlPicture(int controlType) {
  return controlType == kDragControl ? "switch2.png" : "switch1.png";
}

// Dereferences the shared battle without a check, so it may be called only while a battle exists.
GameScene11& Battle() { return *GameScene11::sharedGameScene11(); }

}  // namespace

// Adds no button, so closing the card is left to whoever shows it.
void TheAlert::buildMissionCard() {
  addBoard("bg_mission.png");
  // Anchored by its upper right corner, the card has that corner at 0.95 and 0.91 of the window,
  // that is at x 1216 of 1280, and extends left and down from there whatever its picture's size.
  board_->setAnchor({1, 1});
  board_->setPosition(Window(0.95f, 0.91f));
  addMissionLines({0.05f, 0.6f}, 0.23f);
}

void TheAlert::buildPause() {
  addBoard("pause_bg.png");
  const auto resume = [this] {
    Play(kChapterClickSound);
    resumeBattle();
  };
  // Unlike `resume`, this does not set the battle going again, because the chapter map replaces
  // its scene.
  const auto leave = [this] {
    Play(kChapterClickSound);
    returnToChapterMap();
  };
  const char* controls = ControlPicture(saved::kControlType.get());
  addMenu(kCentre,
          {Button(kContinueButton, resume),
           Button({"retry.png", "retry1.png"}, [this] { restartGame(); }),
           MenuItem::create(controls, controls, [this](MenuItem* toggle) { control(toggle); }),
           Button(kReturnButton, leave)})
      ->alignInColumn(10);
}

void TheAlert::control(MenuItem* toggle) {
  const int current = saved::kControlType.get();
  // A saved value that is neither of the two is left as it is, and the press does nothing.
  if (current != kJoystickControl && current != kDragControl) return;
  const int other = current == kJoystickControl ? kDragControl : kJoystickControl;
  // The saved setting, the running battle and the button's picture change together; leaving one
  // out would let them disagree until the next battle or popup.
  saved::kControlType.set(other);
  Battle().setControlType(other);
  toggle->setPictures(ControlPicture(other), ControlPicture(other));
}

void TheAlert::buildExchange(std::string_view board, const Setting<int>& stock,
                             void (TheAlert::*buy)()) {
  addBoard(board, kExchangeBoardZ);
  const auto close = [this] {
    Play(kCancelSound);
    resumeBattle();
  };
  addMenu({0.5f, 0.22f},
          {Button({"shop/exchange.png", "shop/exchange_h.png"}, [this, buy] { (this->*buy)(); }),
           Button(kCloseButton, close)})
      ->alignInRow(10);
  moneyLabel_ = Text(saved::kMoney.get(), 36, onBoard(0.32f, 0.45f));
  countLabel_ = Text(stock.get(), 36, onBoard(0.71f, 0.45f));
  board_->addChild(moneyLabel_);
  board_->addChild(countLabel_);
}

void TheAlert::comsumePlaneGold() { exchange(saved::kAirStrikes); }

void TheAlert::comsumeTankGold() {
  Play(kMoneySound);
  exchange(saved::kAllies);
}

void TheAlert::exchange(const Setting<int>& stock) {
  if (saved::kMoney.get() <= kExchangePrice) {
    // A refusal returns before the money, the stock or a label is touched.
    Play(kClickSound);
    return;
  }
  saved::kMoney.add(-kExchangePrice);
  stock.add(1);
  // Both labels are written from the saved values after the change, not from sums made here, so
  // they show what was stored.
  moneyLabel_->setText(std::to_string(saved::kMoney.get()));
  countLabel_->setText(std::to_string(stock.get()));
  Battle().showStocks();
  // The battle is told of the spending too, as a negative gain of the same amount.
  Battle().addGold(-kExchangePrice);
}

void TheAlert::resumeBattle() {
  // The battle runs again at once, while the popup still takes 0.3 seconds to shrink away.
  // closeDialog switches the menus off for that time.
  Battle().operateAllSchedulerAndActions(GameScene11::kResume);
  closeDialog();
}

}  // namespace tank
