/*
 * Drives the menus by touch alone: design coordinates go through ToWindow, the session taps or
 * swipes there, and most moves then pause so that the next one meets a page at rest. Pages are
 * fetched from CMainMenu at each call, since a touch may have replaced them.
 */
#include "tools/playtest/shooter/Menus.h"

#include "engine/scene/Director.h"
#include "frontend/CMainMenu.h"
#include "frontend/CMenuLoading.h"
#include "frontend/GuideFinger.h"
#include "frontend/chapters/ccbLevelMenu.h"
#include "frontend/shop/ccbShopMenu.h"

namespace playtest {

using engine::Vec2;

namespace {

constexpr float kSettleSeconds = 1.2f;

void TapAndSettle(Session& session, Vec2 designPoint) {
  session.tap(ToWindow(designPoint));
  session.wait(kSettleSeconds);
}

// The swipe runs 120 across its middle: leftward about x 320 it starts at 380 and ends at 260.
void SwipeAndSettle(Session& session, Vec2 middle, bool leftward) {
  const Vec2 half{leftward ? -60.0f : 60.0f, 0};
  session.swipe(ToWindow(middle - half), ToWindow(middle + half));
  session.wait(kSettleSeconds);
}

}  // namespace

bool AwaitMenus(Session& session) {
  const bool shown = session.waitFor([] {
    const engine::Scene* scene = CMainMenu::GetScene();
    return scene && scene == engine::Director::get().runningScene() &&
           !engine::Director::get().isChangingScene() &&
           !scene->childByTag(CMenuLoading::kPanelTag);
  });
  session.wait(kSettleSeconds);
  return shown;
}

void TurnCards(Session& session, bool forward) { SwipeAndSettle(session, kDesignCentre, forward); }

void TurnShopPage(Session& session, bool forward) { SwipeAndSettle(session, {320, 296}, forward); }

void TapCentreCard(Session& session) { TapAndSettle(session, kDesignCentre); }

// Taps nothing when the page or the slot is missing, and does not wait afterwards, so the caller
// must.
void TapLevel(Session& session, int slot) {
  ccbLevelMenu* page = CMainMenu::GetMenuLevel();
  if (const engine::Node* button = page ? page->Slot(slot) : nullptr) {
    session.tap(ToWindow(button->position()));
  }
}

bool OpenGood(Session& session, int good) {
  const ccbShopMenu* shop = CMainMenu::GetMenuShop();
  if (!shop) return false;
  // Four cards to a page, pages counted from 1. Position 6 is on page 2, in the left column (200)
  // and the lower row (229).
  const auto position = std::ranges::find(kCatalogueOrder, good) - kCatalogueOrder.begin();
  const int turns = static_cast<int>(position / 4 + 1) - shop->Page();
  for (int turn = 0; turn < std::abs(turns); ++turn) TurnShopPage(session, turns > 0);
  TapAndSettle(session, {position % 2 ? 440.0f : 200.0f, position % 4 < 2 ? 359.0f : 229.0f});
  // The shop is fetched again, as the tap may have closed or replaced it.
  return CMainMenu::GetMenuShop() == shop && shop->IsDetailOpen() && shop->ShownGood() == good;
}

// Tapping where the finger points proves that it points at the right thing.
void ObeyShopGuide(Session& session) {
  const ccbShopMenu* shop = CMainMenu::GetMenuShop();
  const engine::Node* finger = shop ? shop->childByTag(kGuideFingerTag) : nullptr;
  if (!finger) return session.wait(kSettleSeconds);
  if (shop->Guide().step() == ShopGuideStep::kSwipe) return TurnShopPage(session);
  TapAndSettle(session, finger->position());
}

bool FinishShopGuide(Session& session) {
  constexpr int kMostMoves = 30;
  // A missing shop counts as a guide still running, so losing the page is never taken for success.
  const auto running = [] {
    const ccbShopMenu* shop = CMainMenu::GetMenuShop();
    return !shop || shop->Guide().isRunning();
  };
  for (int move = 0; move < kMostMoves && running(); ++move) ObeyShopGuide(session);
  return !running();
}

}  // namespace playtest
