// Turning the shop's pages, and opening and closing the detail view.
#include "core/SavedState.h"
#include "frontend/chapters/Chapters.h"
#include "frontend/shop/WeeklyOffer.h"
#include "frontend/shop/ccbShopMenu.h"

using namespace engine;

namespace {

// In ticks since the shop, or the page, came up.
constexpr int kFirstTouchTick = 5;
// Twenty ticks of 0.02 s make the 0.4 s of kHalfPageTurn. As TurnPage sets the counter back to 0,
// the next swipe is refused until about when the new page's goods are up.
constexpr int kFirstGestureTick = 20;
constexpr float kHalfPageTurn = 0.4f;

// In window pixels.
constexpr float kSwipeLength = 80;
constexpr float kTapSlack = 15;

constexpr Vec2 kOfferCentre{335, 288};
constexpr Vec2 kOfferReach{228, 140};
constexpr Vec2 kBottomBarCorner{200, 52};
constexpr float kBottomSlotWidth = 105;

constexpr Vec2 kTipPlace{317, 306};
constexpr float kTipSeconds = 2;
constexpr int kTipZ = 10;
constexpr int kTipTag = 101;

// Its edge is outside.
bool OnOffer(Vec2 point) {
  const Vec2 way = point - kOfferCentre;
  return std::abs(way.x) < kOfferReach.x && std::abs(way.y) < kOfferReach.y;
}

}  // namespace

void ccbShopMenu::ccTouchesBegan(Touches touches) {
  touchStart_.reset();
  if (ticks_ >= kFirstTouchTick) touchStart_ = touches.front().location;
}

void ccbShopMenu::ccTouchesEnded(Touches touches) {
  // Taken out as it is read, so that one touch is answered at most once.
  const std::optional<Vec2> start = std::exchange(touchStart_, std::nullopt);
  if (!start || start->x <= 0 || start->y <= 0) return;

  const Vec2 way = touches.front().location - *start;
  if (ticks_ >= kFirstGestureTick && !detailOpen_) {
    if (std::abs(way.x) > kSwipeLength) TurnPage(way.x < 0);
    const bool tapped = std::abs(way.x) < kTapSlack && std::abs(way.y) < kTapSlack;
    // An opened view ends the touch here; otherwise it could go on to the bottom bar and ask for a
    // second weapon.
    if (tapped && Tap(ToDesign(*start))) return;
  }
  // Also reached with the detail view open and before kFirstGestureTick, when swipes and taps on
  // the page are not.
  TapBottomBar(ToDesign(*start));
}

void ccbShopMenu::TurnPage(bool forward) {
  const int page = page_ + (forward ? 1 : -1);
  // The range is tested before the guide is asked, because admitSwipe may move the guide on, and
  // the page must then really turn.
  if (page < 0 || page >= kShopPageCount || !guide_.admitSwipe(page, forward)) return;
  page_ = page;
  ticks_ = 0;
  Play(forward ? "Default Timeline zhuan" : "Default Timeline zhuan2");
  scheduleOnce(&ccbShopMenu::VisibleSet, kHalfPageTurn);
}

bool ccbShopMenu::Tap(Vec2 point) {
  if (page_ == kOfferPage) {
    return !guide_.isRunning() && OnOffer(point) && OpenDetail(weekly_offer::Weapon());
  }
  const std::optional<int> slot = CatalogueSlotAt(point);
  if (!slot) return false;
  if (const std::optional<int> good = GoodInSlot(page_, *slot)) {
    // admitPick moves the guide on before the view opens. GuideCheck has by then ended the guide
    // for a hero who cannot use its gun.
    return guide_.admitPick(*good) && OpenDetail(*good);
  }
  ShowTip(this, kComingSoonTip, kTipPlace, kTipSeconds, kTipZ, kTipTag);
  return false;
}

void ccbShopMenu::TapBottomBar(Vec2 point) {
  if (guide_.isRunning() || point.y >= kBottomBarCorner.y || point.x <= kBottomBarCorner.x) return;
  // Slot 0 runs from x 200 to 305 and slot 1 from there to 410: a tap at 350 gives 150 / 105, cut
  // down to 1.
  const int slot = static_cast<int>((point.x - kBottomBarCorner.x) / kBottomSlotWidth);
  if (slot > kGunSlot) return;

  const int weapon = SavedState::s_WeaponUse[slot];
  if (!detailOpen_) {
    OpenDetail(weapon);
  } else if (weapon != ShownGood() && !pendingWeapon_) {
    // Only noted here: ChangeShow, a timeline callback, makes the swap, and until then further
    // taps on the bar are ignored.
    pendingWeapon_ = weapon;
    Play("Default Timeline zhuan shang3");
  }
}

bool ccbShopMenu::OpenDetail(int good) {
  if (!SetWeaponShow(good)) return false;
  detailOpen_ = true;
  preview_->swing();
  Play("Default Timeline zhuan shang");
  return true;
}

bool ccbShopMenu::SetWeaponShow(int good) {
  if (!WeaponCanUse(good)) return false;
  detail_->show(good);
  catalogue_->showDots(false);
  preview_->show(good);
  // Below kCountersTick, so a view opened early does not keep Timer from showing the counters.
  ticks_ = kIdleStart;
  return true;
}

void ccbShopMenu::ChangeShow() {
  if (pendingWeapon_) SetWeaponShow(*pendingWeapon_);
  pendingWeapon_.reset();
}

void ccbShopMenu::OnShopBack() {
  if (!detailOpen_ || equipping_ || !guide_.admit(ShopGuideStep::kClose)) return;
  detailOpen_ = false;
  // A ChangeShow that still comes after this finds nothing to show.
  pendingWeapon_.reset();
  catalogue_->showDots(true);
  Play("Default Timeline zhuan shang2");
}

void ccbShopMenu::OnBackKey() {
  if (guide_.isRunning()) return;
  detailOpen_ ? OnShopBack() : OnReturn();
}
