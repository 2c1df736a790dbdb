/*
 * Writes the save that a launch will find, then takes a session past the opening comic to the home
 * screen, each step waiting for the game to show that it is ready.
 */
#include "tools/playtest/shooter/FrontEnd.h"

#include "core/DesignSpace.h"
#include "core/GameApp.h"
#include "frontend/home/DailyLogin.h"
#include "frontend/home/ccbLoginMenu.h"

namespace playtest {

void PrepareShooterSave(const std::function<void()>& change) {
  const GameApp firstStart;
  GameApp::DataInit();
  GameApp::s_FirstLogin = kStageReturning;
  GameApp::s_PrizeDayNum = 1;
  GrantFreeSpin(LoginDay::Today());
  // The change runs after the defaults, so that it can override them, and before both saves, so
  // that it is written.
  if (change) change();
  GameApp::SaveAll();
  GameApp::SaveGuide();
}

bool PassComic(Session& session) {
  const auto comicShows = [&] { return session.findSprite("tu12/comic/paper.jpg") != nullptr; };
  if (!session.waitFor(
          [&] { return comicShows() && !engine::Director::get().isChangingScene(); })) {
    return false;
  }
  session.wait(0.2f);
  session.tap(ToWindow(kDesignCentre));
  return session.waitFor([&] { return !comicShows(); });
}

bool ReachHome(Session& session) {
  if (!PassComic(session) || !session.waitFor([] { return ccbLoginMenu::s_pLogin; })) return false;
  session.wait(1);
  return true;
}

}  // namespace playtest
