// Dragging and tapping the main menu's cards.
#include "core/Common.h"
#include "core/GameApp.h"
#include "frontend/CMainMenu.h"
#include "frontend/CMenuLoading.h"
#include "frontend/chapters/Chapters.h"
#include "frontend/chapters/ccbLayer.h"
#include "frontend/chapters/ccbLevelMenu.h"
#include "frontend/shop/ccbShopMenu.h"

using namespace engine;

namespace {

constexpr Size kCardTarget{320, 280};  // In window pixels.
// In design units, unlike the card's target, so the touch is converted before it is tested against
// this one.
constexpr Rect kBossTarget = Rect::around(kDesignCentre, {300, 300});
constexpr Vec2 kFirstLevelPlace{138, 295};

constexpr float kTipSeconds = 2;
constexpr int kTipZ = 10;
constexpr int kTipTag = 101;

}  // namespace

// A shop on its way out still counts as cover, and so does the loading panel, found by its tag in
// the scene.
bool ccbLayer::IsCovered() const {
  const ccbShopMenu* shop = CMainMenu::GetMenuShop();
  return shop->IsActive() || shop->IsHandingBack() ||
         CMainMenu::GetScene()->childByTag(CMenuLoading::kPanelTag);
}

bool ccbLayer::CardsTakeTouches() const {
  return !gallery_->isOpen() && !cardsHidden_ && !levelPageOpen_ && IntroOver();
}

// Follows the finger that began the drag, so a second finger neither moves the row nor ends the
// drag.
bool ccbLayer::IsDragging(const Touch& touch) const {
  return grip_ == Grip::kDragged && touch.id == finger_;
}

void ccbLayer::ccTouchesBegan(Touches touches) {
  const Touch& touch = touches.front();
  if (IsCovered() || CMainMenu::GetStatus() == MenuStatus::kLoading) return;
  if (gallery_->isOpen() && kBossTarget.contains(ToDesign(touch.location))) gallery_->BossEnter();
  if (!CardsTakeTouches() || !row_.isCentred() || grip_ != Grip::kFree) return;

  // Equal points make a touch that lifts without moving count as a tap.
  row_.startTouch = row_.lastTouch = touch.location;
  grip_ = Grip::kDragged;
  finger_ = touch.id;
}

void ccbLayer::ccTouchesMoved(Touches touches) {
  if (!CardsTakeTouches()) return;
  for (const Touch& touch : touches) {
    if (!IsDragging(touch)) continue;
    if (GameApp::s_FirstLogin != kStageFirstLevel) Drag(touch.location);
    // Must follow Drag, which measures the finger's way from the old value. It is also kept up
    // while the guide holds the row still, so that wasTapped can tell a swipe from a tap.
    row_.lastTouch = touch.location;
  }
}

void ccbLayer::Drag(Vec2 location) {
  RemoveSparkle();
  hiddenLevel_->setVisible(false);
  // Starts from the card's drawn x, not from row_.offset, because ObjectShow pulls the offset back
  // to 400 within 10 of it and a slow drag would never get away. A card at 400 and a finger going
  // from 300 to 330 give 430.
  row_.offset = cards_[row_.chapter].x() + (location.x - row_.lastTouch.x);
  PlaceCards();
  ObjectShow();
}

void ccbLayer::ccTouchesEnded(Touches touches) {
  const Touch& touch = touches.front();
  if (!CardsTakeTouches() || !IsDragging(touch)) return;

  // From the next tick on, FixLocation may snap the row again.
  grip_ = Grip::kFree;
  const bool onCard = Rect::around(WindowSize().at(kCentre), kCardTarget).contains(touch.location);
  if (row_.wasTapped() && onCard && CMainMenu::GetStatus() == MenuStatus::kCarousel) OpenChapter();
  ObjectShow();
}

void ccbLayer::OpenChapter() {
  if (!IsChapterOpen(row_.chapter)) return;
  if (row_.chapter == kTowerChapter) {
    // A tower that is open but closed to the current hero ignores the tap.
    if (CanEnterTower()) GameApp::ChangeScene(CMainMenu::StartGame(kTowerLevel, 0));
    return;
  }
  if (GameApp::s_FirstLogin == kStageFirstLevel) GuideFingerCreate(kFirstLevelPlace);
  levelPageOpen_ = true;
  CMainMenu::SetStatus(MenuStatus::kLevelPage);
  CMainMenu::GetMenuLevel()->Appear();
  BottomMove();
  SetDistouch();
}

void ccbLayer::SetDistouch() {
  RemoveSparkle();
  setTouchEnabled(false);
}

void ccbLayer::HideLevel() {
  // Uses the count that HideShow stored for the chapter, so 14 stars bring the star tip and 15 the
  // coming-soon one.
  const std::string_view tip = chapterStars_ < kMaxChapterStars ? "tu/xing.png" : kComingSoonTip;
  ShowTip(this, tip, kDesignCentre, kTipSeconds, kTipZ, kTipTag);
}
