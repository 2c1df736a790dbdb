/*
 * Leads a new player through the shop one ShopGuideStep at a time. GuideCheck, called from the
 * shop's tick, shows the pictures of a kShow step and moves to the step after it, which waits. The
 * shop's handlers ask admit, admitSwipe or admitPick before they act, and the awaited action moves
 * the guide on. Steps already done or too dear are passed over, and finish stores the next stage
 * so that the guide does not run again.
 */
#include "frontend/shop/ShopGuide.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "core/SavedState.h"
#include "frontend/GuideBoard.h"
#include "frontend/GuideFinger.h"
#include "frontend/shop/Trade.h"

using namespace engine;
using enum ShopGuideStep;

namespace {

constexpr int kGuideGun = kSmg;
constexpr int kGuideGunPage = 3;
constexpr int kPacksToBuy = 4;
constexpr int kTextDelay = 10;
constexpr float kUpperTalkY = 190;  // Clear of the buttons along the top.

// Shared by the welcome highlight and the swipe arrow, which are never up together:
// admit(kWelcome) clears the first before showSwipe adds the second.
constexpr int kHintTag = 494;
constexpr int kHintZ = 29;
constexpr float kWelcomeSeconds = 2;
constexpr float kHighlightSeconds = 4;
constexpr Strip kHighlight{"guide/shop/xianshi", 2, {800, 480}};

constexpr Vec2 kSwipeStart{372, 260};
constexpr Vec2 kSwipeWay{-200, 0};
constexpr float kSwipeSeconds = 1;
constexpr Vec2 kArrowPlace{345, 270};

struct Prompt {
  ShopGuideStep step;
  int talk;
  bool upper;
  Vec2 finger;
};

constexpr std::array<Prompt, 6> kPrompts{{
    {kShowPick, 3, false, {207, 366}},
    {kShowBuy, 4, false, {334, 189}},
    {kShowUpgrade, 5, false, {207, 184}},
    {kShowSwitch, 6, true, {467, 412}},
    {kShowPacks, 6, true, {204, 189}},
    {kShowClose, 7, true, {88, 404}},
}};

// Relies on the enumerators having no gaps. Nothing steps past kClose, because IsLeftToDo holds
// for it and admit ends the guide there.
constexpr ShopGuideStep After(ShopGuideStep step) {
  return static_cast<ShopGuideStep>(static_cast<int>(step) + 1);
}

// Counted from the bullets, so that packs bought before a restart count too.
bool WantsPacks() {
  const Weapon& gun = WeaponFacts(kGuideGun);
  // If the gun came with 60 bullets and a pack held 30, then 60 + 4 * 30 = 180 would be enough.
  const int enough = StartingBullets(kGuideGun) + kPacksToBuy * gun.packBullets;
  return trade::Stock(kGuideGun) < enough && SavedState::s_Money >= gun.packPrice;
}

// False for a step that is done already or cannot be paid for, as after a restart.
bool IsLeftToDo(ShopGuideStep step) {
  const bool owned = trade::Owns(kGuideGun);
  const bool affordable = trade::CanAfford(kGuideGun);
  switch (step) {
    // An owned gun still needs this prompt if it is not equipped: kBuy is then passed over and
    // kEquip waits under the same pictures. With neither the gun nor the money for it, the steps
    // from here up to kShowClose are passed over.
    case kShowBuy: return owned ? !trade::IsEquipped(kGuideGun) : affordable;
    case kBuy: return !owned && affordable;
    case kEquip: return owned && !trade::IsEquipped(kGuideGun);
    case kShowUpgrade:
    case kUpgrade: return owned && affordable && SavedState::s_WeaponLevel[kGuideGun] == 0;
    case kShowSwitch:
    case kSwitch:
    case kShowPacks:
    case kPacks: return owned && WantsPacks();
    default: return true;
  }
}

}  // namespace

ShopGuide::ShopGuide(Node* screen)
    : screen_(screen),
      running_(SavedState::s_FirstLogin == kStageShopGuide),
      textDelay_(kTextDelay) {}

void ShopGuide::GuideCheck() {
  if (!running_) return;
  if (textDelay_ > 0) {
    --textDelay_;
    return;
  }
  // Another hero cannot even open the gun's view.
  if (step_ == kShowSwipe && !WeaponCanUse(kGuideGun)) return finish();
  passWhatCannotBeDone();
  showStep();
}

void ShopGuide::passWhatCannotBeDone() {
  while (!IsLeftToDo(step_)) step_ = After(step_);
}

void ShopGuide::showStep() {
  if (step_ == kShowWelcome) {
    showWelcome();
  } else if (step_ == kShowSwipe) {
    showSwipe();
  } else {
    const auto prompt = std::ranges::find(kPrompts, step_, &Prompt::step);
    // A waiting step has no prompt, so the calls of later ticks do nothing until admit moves on.
    if (prompt == kPrompts.end()) return;
    if (step_ != kShowPacks) GuideTalk(prompt->talk, prompt->upper);
    ShowGuideFinger(screen_, prompt->finger);
  }
  step_ = After(step_);
}

void ShopGuide::showWelcome() {
  GuideTalk(1);
  const auto highlight = [this] {
    RemoveGuideBoard(screen_);
    screen_->addChild(PlayLooped(kHighlight, {}, kCorner), kHintZ, kHintTag);
  };
  // Comes six seconds after the welcome. step_ is kWelcome by then, as showStep moves on at once.
  const auto goOn = [this] { admit(kWelcome); };
  screen_->runAction(act::Sequence(act::Delay(kWelcomeSeconds), act::Call(highlight),
                                   act::Delay(kHighlightSeconds), act::Call(goOn)));
}

void ShopGuide::showSwipe() {
  Sprite* finger = Sprite::create("guide/shop/shou2.png", kSwipeStart, kGuideFingertip);
  const auto rewind = [finger] { finger->setPosition(kSwipeStart); };
  finger->runAction(
      act::Forever(act::Sequence(act::MoveBy(kSwipeSeconds, kSwipeWay), act::Call(rewind))));
  screen_->addChild(finger, kGuideFingerZ, kGuideFingerTag);
  screen_->addChild(Sprite::create("guide/shop/fangxiang.png", kArrowPlace, {1, 0.5f}), kHintZ,
                    kHintTag);
  GuideTalk(2);
}

void ShopGuide::GuideTalk(int talk, bool upper) {
  ShowGuideBoard(screen_, fmt::format("guide/shop/{}.png", talk),
                 upper ? kUpperTalkY : kGuideBoardY);
}

bool ShopGuide::admit(ShopGuideStep action) {
  if (!running_) return true;
  passWhatCannotBeDone();
  if (action != step_) return false;
  if (action == kClose) {
    finish();
  } else if (action != kPacks) {  // That one is passed once the packs are bought.
    // The pictures of kShowBuy also serve kEquip, and the board of kShowSwitch also serves kPacks.
    if (action != kBuy && action != kSwitch) clear();
    step_ = After(step_);
  }
  return true;
}

bool ShopGuide::admitSwipe(int toPage, bool forward) {
  if (!running_) return true;
  if (step_ != kSwipe || !forward) return false;
  // Pages before 3 may be turned to without ending the step; reaching page 3 admits kSwipe.
  return toPage < kGuideGunPage || admit(kSwipe);
}

bool ShopGuide::admitPick(int good) { return !running_ || (good == kGuideGun && admit(kPick)); }

void ShopGuide::clear() {
  RemoveGuideBoard(screen_);
  screen_->removeChildByTag(kGuideFingerTag);
  screen_->removeChildByTag(kHintTag);
}

void ShopGuide::finish() {
  running_ = false;
  // OnReturn refuses to leave the shop while the stage is still kStageShopGuide.
  SavedState::s_FirstLogin = kStageFirstLevel;
  SavedState::SaveGuide();
  SavedState::SaveStatus();
  clear();
}
