// The tour from the shooter's launch to its hero choice.
#include <fmt/core.h>

#include "core/AchieveAdd.h"
#include "core/DesignSpace.h"
#include "core/GameApp.h"
#include "tools/playtest/Tour.h"
#include "tools/playtest/shooter/FrontEnd.h"

namespace playtest {

namespace {

// Presses nothing to open the reel: it waits for the board to come up by itself after the title.
void TourReel(Tour& tour) {
  tour.await("tu16/mianfei.png");
  tour.shot("reel-board");
  tour.press("tu16/spin.png");
  tour.shot("reel-spinning", 2);
  tour.shot("reel-stopped", 1);
  tour.await("tu17/card.png");
  tour.shot("reel-prize");
}

// Starts and ends on the home screen, since TourHome presses the next button there.
void TourAchievements(Tour& tour) {
  tour.press("tu7/awards.png");
  tour.shot("achievements", 1.5f);  // Until the board has settled and takes a drag.
  tour.session.swipe(ToWindow({400, 100}), ToWindow({400, 440}));
  tour.shot("achievements-scrolled");
  tour.press("tu7/xianshikelingqu.png");
  tour.press("tu7/weilingqu.png");
  tour.shot("achievements-claimed");
  tour.press("tu7/xianshiquanbu.png");
  tour.press("tu7/xianshikelingqu.png");
  tour.shot("achievements-none-left");
  tour.press("tu7/back.png");
}

void TourMorePanel(Tour& tour) {
  tour.press("tu7/more.png");
  tour.shot("help", 1.5f);
  // Each page is closed by a tap in its centre, and the half second passes before the next topic
  // is pressed.
  for (int page = 1; page <= 6; ++page) {
    tour.press(fmt::format("tu7/help/topic{}.png", page));
    tour.await(fmt::format("tu7/help/page{}.jpg", page));
    tour.shot(fmt::format("help-{}", page));
    tour.session.tap(ToWindow(kDesignCentre));
    tour.session.wait(0.5f);
  }
  tour.press("tu7/shezhi.png");
  tour.shot("settings");
  tour.press("tu7/xiugai.png");
  tour.expect(tour.session.type("far too long"), "the name field");
  tour.shot("settings-name-refused", 0.2f);
  tour.session.wait(4);
  tour.press("tu7/about1.png");
  tour.shot("about");
  tour.press("tu7/back.png");
}

}  // namespace

// The comic is left to play without a tap, unlike in PassComic, so that its pages can be pictured.
void TourStartUp(Tour& tour) {
  tour.start({}, [] { PrepareShooterSave([] { GameApp::s_DateDay = 0; }); });
  tour.await("tu12/comic/brains.png");
  tour.shot("comic-1", 6);
  tour.await("tu12/comic/king.jpg");
  tour.shot("comic-2", 6);
  tour.await("tu12/backdrop.jpg");
  tour.shot("title", 2.2f);
  TourReel(tour);
}

void TourHome(Tour& tour) {
  tour.start({}, [] {
    PrepareShooterSave([] {
      // The kills go through the game's own counter, to give TourAchievements something to claim.
      for (int kill = 0; kill < 42; ++kill) AchieveAdd::Add(kAchieveBladeKill);
    });
  });
  tour.expect(ReachHome(tour.session), "the home screen");
  tour.shot("home");
  TourAchievements(tour);
  tour.press("tu7/ranks.png");
  // Taken early, to catch the screen before the next picture shows it settled.
  tour.shot("rankings-offline", 0.45f);
  tour.shot("rankings");
  tour.press("tu7/back.png");
  TourMorePanel(tour);
}

// Launches twice, with different saves: at the guide's stage the comic leads straight to the hero
// choice, while a returning player gets there from the home screen.
void TourHeroChoice(Tour& tour) {
  tour.start({}, [] { PrepareShooterSave([] { GameApp::s_FirstLogin = kStageHeroGuide; }); });
  tour.expect(PassComic(tour.session), "the hero choice");
  tour.shot("heroes-guide-1", 2.2f);
  tour.shot("heroes-guide-2", 2);

  tour.start({}, [] {
    PrepareShooterSave([] {
      // Three of the six entries are set, and s_Hero3 is 3 to match.
      GameApp::s_Hero3Array = {1, 0, 0, 1, 1, 0};
      GameApp::s_Hero3 = 3;
    });
  });
  tour.expect(ReachHome(tour.session), "the home screen");
  tour.press("tu7/play.png");
  tour.shot("heroes", 2);
  tour.press("tu14/xuanze.png");
  tour.shot("heroes-chosen", 0.5f);
}

}  // namespace playtest
