// The tour of the chapter carousel, the boss gallery, the level page and the shop.
#include <fmt/core.h>

#include "core/GameApp.h"
#include "frontend/CMainMenu.h"
#include "frontend/chapters/Chapters.h"
#include "frontend/shop/Trade.h"
#include "frontend/shop/ccbShopMenu.h"
#include "tools/playtest/Tour.h"
#include "tools/playtest/shooter/FrontEnd.h"
#include "tools/playtest/shooter/Menus.h"

namespace playtest {

namespace {

// With `next` 3, levels 0 to 2 are cleared and level 3 is open. Stars are full in the first
// chapter and run 1, 2, 3 in turn after it; the other two marks fall on every second and every
// third level, so that the pages show them mixed.
void WinLevelsBefore(int next) {
  for (int level = 0; level < next; ++level) {
    GameApp::s_LevelOpen.set(level, kLevelCleared);
    GameApp::s_LevelStar.set(level, level < kLevelsPerChapter ? 3 : 1 + level % 3);
    GameApp::s_LevelPerfect.set(level, level % 2 == 0);
    GameApp::s_LevelUnfire.set(level, level % 3 == 0);
  }
  GameApp::s_LevelOpen.set(next, kLevelOpen);
}

bool StartAtHome(Tour& tour, const std::function<void()>& save) {
  tour.start({}, [&] { PrepareShooterSave(save); });
  return tour.reach(ReachHome(tour.session), "the home screen");
}

// Goes from the home screen through the hero choice to the carousel. The heroes are told apart by
// place alone: the leftmost button is the soldier, and any other hero gets the rightmost.
bool StartOnCarousel(Tour& tour, HeroType hero, const std::function<void()>& save) {
  if (!StartAtHome(tour, save)) return false;
  tour.press("tu7/play.png");
  tour.session.wait(1);
  const auto buttons = tour.session.buttons();
  // Must come before the search below, which may not be given an empty range.
  if (!tour.reach(!buttons.empty(), "the hero choice")) return false;
  const auto byX = [](const engine::MenuItem* button) { return button->worldBox().x; };
  const auto* button =
      hero == kSoldier ? std::ranges::min(buttons, {}, byX) : std::ranges::max(buttons, {}, byX);
  tour.session.tap(button->worldBox().centre());
  return tour.reach(AwaitMenus(tour.session), "the carousel");
}

bool StartInShop(Tour& tour, HeroType hero) {
  const bool home = StartAtHome(tour, [hero] {
    // As the shop left him when he was chosen.
    GameApp::s_HeroType = hero;
    GameApp::s_WeaponUse[kBladeSlot] = trade::OwnBlade(hero);
    GameApp::s_Money = hero == kSoldier ? 98765 : 250000;
    GameApp::s_Medal = 4321;
  });
  if (!home) return false;
  tour.press("tu7/shop.png");
  // The shop is asked for after the wait, as it need not exist while the menus still load.
  return tour.reach(AwaitMenus(tour.session) && CMainMenu::GetMenuShop(), "the shop");
}

// Leaves the good's detail view open, which the presses that follow in the tours rely on. A view
// still open from the good before is closed first, because OpenGood has to reach the cards.
void ShowGood(Tour& tour, int good, std::string_view name) {
  if (!tour.reach(CMainMenu::GetMenuShop(), "the shop")) return;
  if (CMainMenu::GetMenuShop()->IsDetailOpen()) tour.press("On6");
  tour.session.wait(0.5f);
  tour.expect(OpenGood(tour.session, good), name);
  tour.shot(fmt::format("shop-{}", name), 0.1f);
}

// The button for the next boss is pressed after the last picture too, so the gallery has moved on
// once more before it is left.
void TourGallery(Tour& tour, std::string_view name, int bosses) {
  tour.press("tu/bosses.png");
  for (int boss = 1; boss <= bosses; ++boss) {
    tour.shot(fmt::format("{}-{}", name, boss));
    tour.press("tu/fangxiang2.png");
  }
  tour.press("tu/chapters.png");
  tour.session.wait(1);
}

// A player at the start, with the later chapters still locked.
void TourFirstChapter(Tour& tour) {
  Session& session = tour.session;
  if (!StartOnCarousel(tour, kSoldier, [] { WinLevelsBefore(3); })) return;
  tour.shot("chapters-start");
  tour.press("tu/tiaozhan.png");
  // Taken almost at once, to catch the tip while it shows; the wait after it comes before the next
  // touch.
  tour.shot("chapters-secret-tip", 0.1f);
  session.wait(2);
  TapCentreCard(session);
  tour.shot("levels-start");
  tour.press("tu/back.png");
  session.wait(1);
  TourGallery(tour, "gallery-locked", 1);
  TurnCards(session);
  tour.shot("chapters-locked");
  // With the turn above, this makes kTowerChapter turns from the first card, as many as
  // TourEveryChapter makes before its own last picture.
  for (int chapter = 1; chapter < kTowerChapter; ++chapter) TurnCards(session);
  tour.shot("chapters-tower-locked");
}

void TourEveryChapter(Tour& tour) {
  Session& session = tour.session;
  // Clears the tower's level too, and opens the one after it.
  if (!StartOnCarousel(tour, kRanger, [] { WinLevelsBefore(kTowerLevel + 1); })) return;
  TourGallery(tour, "gallery", kChapterCount);
  for (int chapter = 1; chapter <= kTowerChapter; ++chapter) {
    tour.shot(fmt::format("chapters-{}", chapter));
    TapCentreCard(session);
    // The tower's page is pictured just after a tap on its first slot, which is why the picture
    // below waits so briefly.
    if (chapter == kTowerChapter) TapLevel(session, 0);
    tour.shot(fmt::format("levels-{}", chapter), 0.1f);
    tour.press("tu/back.png");
    session.wait(1);
    TurnCards(session);
  }
  tour.shot("chapters-tower");
}

void TourSoldiersShop(Tour& tour) {
  if (!StartInShop(tour, kSoldier)) return;
  tour.shot("shop-offer");
  // The number in the name counts turns made, not the shop's own page number.
  for (int page = 1; page < kShopPageCount; ++page) {
    TurnShopPage(tour.session);
    tour.shot(fmt::format("shop-page-{}", page), 0);
  }
  // The lower left card of the page that the turns ended on.
  tour.session.tap(ToWindow({200, 229}));
  tour.shot("shop-coming-soon", 0.1f);
  tour.session.wait(2);
  // OpenGood works out the turns from the page now shown, so the goods can come in any order.
  ShowGood(tour, kClusterLauncher, "launcher");
  tour.press("tu3/goumai.png");
  tour.press("tu3/shengji.png");
  ShowGood(tour, kPistol, "pistol");
  tour.press("tu3/shengji.png");
  tour.shot("shop-upgrading", 0.15f);
  tour.press("tu3/wuqizidan1.png");
  tour.shot("shop-bullets");
  ShowGood(tour, kDragonSabre, "sabre");
  ShowGood(tour, kHealBox, "heal-box");
  ShowGood(tour, kGrenade, "grenade");
}

}  // namespace

void TourChapters(Tour& tour) {
  TourFirstChapter(tour);
  TourEveryChapter(tour);
}

// Each hero needs a start of his own, because the hero is set in the save. A start that fails
// skips that hero's goods and no others.
void TourShop(Tour& tour) {
  TourSoldiersShop(tour);
  if (StartInShop(tour, kRanger)) {
    ShowGood(tour, kWarAxe, "axe");
    ShowGood(tour, kTripleCrossbow, "triple-crossbow");
  }
  if (StartInShop(tour, kRobot)) {
    ShowGood(tour, kTriBlaster, "tri-blaster");
    ShowGood(tour, kFlamethrower, "flamethrower");
  }
}

void TourShopGuide(Tour& tour) {
  Session& session = tour.session;
  tour.start({}, [] { PrepareShooterSave([] { GameApp::s_FirstLogin = kStageShopGuide; }); });
  // Each part runs only if the one before it succeeded, so the shop is not looked for until the
  // comic is over and the menus have settled.
  const bool reached = PassComic(session) && AwaitMenus(session) && CMainMenu::GetMenuShop();
  if (!tour.reach(reached, "the shop guide")) return;
  tour.shot("shop-guide-welcome", 0);
  tour.shot("shop-guide-offer", 2);
  session.wait(3.5f);

  const ShopGuide& guide = CMainMenu::GetMenuShop()->Guide();
  // Pictures each step once, then makes up to four moves to get past it. A step that outlasts them
  // equals `shown` and ends the loop, so a stuck guide cannot hold up the tour. `shown` starts at
  // the zero step, so the guide must be at another one by now.
  for (ShopGuideStep shown{}; guide.isRunning() && shown != guide.step();) {
    shown = guide.step();
    tour.shot(fmt::format("shop-guide-step-{:02}", static_cast<int>(shown)), 0);
    for (int move = 0; move < 4 && guide.isRunning() && guide.step() == shown; ++move) {
      ObeyShopGuide(session);
    }
  }
  tour.press("On5");
  tour.shot("chapters-guide", 2.5f);
  TapCentreCard(session);
  tour.await("tu2/xiaoguankai.png");
  tour.shot("levels-guide");
}

}  // namespace playtest
