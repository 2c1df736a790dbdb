// The tour's legs through the battle: a level's way in, its skills, its stops, and the tutorial.

#include <fmt/format.h>

#include "battle/CGameControler.h"
#include "battle/overlays/ccbGetItemLayer.h"
#include "core/GameApp.h"
#include "core/Routes.h"
#include "tools/playtest/Tour.h"
#include "tools/playtest/shooter/Bot.h"
#include "tools/playtest/shooter/Gear.h"
#include "tools/playtest/shooter/LevelRun.h"

namespace playtest {
namespace {

// Needs a battle to exist; Await makes sure of one before it calls a condition that uses this.
CGameControler& Game() { return *CGameControler::GetGameControler(); }

// What the rest of the leg stands on, in a battle that is still there.
bool Await(Tour& tour, std::string_view what, const std::function<bool()>& reached,
           float seconds = 30) {
  if (tour.stranded()) return false;
  const auto inBattle = [&] { return CGameControler::GetGameControler() && reached(); };
  return tour.reach(tour.session.waitFor(inBattle, seconds), what);
}

// Starts afresh at the given level. The gear and gauges are set after the launch and before the
// change of scene, so they are in place when the battle begins.
void Load(Tour& tour, int level, int hero) {
  tour.start({});
  Outfit(level, hero);
  GameApp::s_SkillEnergy[0] = kFullSkillGauge;
  GameApp::m_Sell2 = 1;
  GameApp::s_GrenadeNum = 3;
  GameApp::ChangeScene(routes::StartGame(level, 0));
}

void ShowSkill(Tour& tour, Hands& hands, int hero) {
  // The condition also plays: on each frame that takes input it walks him on, until the first
  // monster's x is below his own plus 250.
  const bool met = Await(tour, "a monster", [&] {
    if (Game().TakesInput()) hands.walk(1);
    return !Game().foes.monsters.empty() && Game().foes.monsters[0].x < Game().hero.x + 250;
  });
  if (!met) return;
  hands.letGo();
  tour.shot(fmt::format("battle-hud-{}", hero));
  hands.tap(Button::kSkill);
  tour.shot(fmt::format("battle-cut-in-{}", hero), 1.5f);
  Await(tour, "the skill", [] { return Game().skill.running; });
  tour.shot(fmt::format("battle-skill-{}", hero));
  Await(tour, "the skill's end", [] { return !Game().skill.active; });
}

void AwaitOffer(Tour& tour) {
  // An offer may exist before it is on show, so both are tested.
  Await(tour, "the offer",
        [] { return Game().overlays.offer && Game().overlays.offer->IsShown(); });
}

// Plays the first level to its result, for a player who can afford whatever is offered.
void WinFirstLevel(Tour& tour, int hero) {
  Load(tour, 0, hero);
  GameApp::s_Money = 40000;
  GameApp::s_Medal = 100;
  // The bot is built from the controller, so the level must be up first.
  if (!Await(tour, "the level", [] { return Game().TakesInput(); })) return;
  Bot bot(tour.session, Game());
  // The bot plays one turn a frame from inside the condition. The level counts as won as soon as
  // an offer exists, shown or not, within 300 simulated seconds.
  Await(
      tour, "a win",
      [&] {
        bot.play();
        return Game().overlays.offer != nullptr;
      },
      300);
}

}  // namespace

void TourBattle(Tour& tour) {
  Hands hands(tour.session);
  // The pause below happens in the last hero's battle, the soldier's.
  for (int hero : {kRobot, kRanger, kSoldier}) {
    Load(tour, 3, hero);
    if (hero == kSoldier) {
      tour.shot("battle-loading", 2);
      tour.shot("battle-fly-in", 5.5f);
    }
    ShowSkill(tour, hands, hero);
  }

  // Hands are given only the session and know nothing of a stranded leg, so the tap needs its own
  // test.
  if (!tour.stranded()) {
    hands.tap(Button::kPause);
    tour.shot("battle-pause");
    tour.press("On1");
  }

  // He stands still before a boss, with nothing to heal him.
  Load(tour, kFirstGalleryLevel, kSoldier);
  GameApp::s_Healbox = 0;
  Await(
      tour, "the revive panel", [] { return Game().phase.panelOpen; }, 120);
  tour.shot("battle-revive");
  tour.press("sell/guan.png");
  tour.shot("battle-loss", 1.5f);
  AwaitOffer(tour);
  tour.shot("battle-loss-offer");
  tour.press("tu18/close.png");
  tour.shot("battle-loss-buttons");
}

void TourResults(Tour& tour) {
  WinFirstLevel(tour, kSoldier);
  tour.shot("result-victory", 0.9f);
  AwaitOffer(tour);
  tour.shot("result-gun-offer");
  tour.press("tu18/buy.png");
  tour.press("On4");
  tour.shot("result-gun-bought");
  tour.press("tu18/close.png");
  tour.shot("result-stars");

  WinFirstLevel(tour, kRanger);
  AwaitOffer(tour);
  tour.shot("result-draw-offer");
  tour.press("tu18/buy.png");
  tour.shot("result-draw-prize");
}

void TourLevels(Tour& tour) {
  for (int level : {2, 5, 7}) {
    // PlayLevel works on the session and not through the tour, so what runs is ended here first.
    // With expect and not reach, one level that fails does not keep the others from being played.
    engine::native::ShutDown();
    tour.expect(PlayLevel(tour.session, level, kSoldier), "a level's result");
  }
}

void TourTutorial(Tour& tour) {
  // The guide's stage is saved while no application runs, so it is in place for the launch that
  // follows.
  tour.start({.tutorial = true}, [] {
    GameApp::s_FirstLogin = kStageNewPlayer;
    GameApp::SaveGuide();
  });
  Await(tour, "the first board", [] { return Game().guide.paused; });
  Hands(tour.session).tap(Button::kRight);
  tour.session.back();
  tour.shot("tutorial-exit");
  tour.press("tu7/exit/fou.png");

  engine::native::ShutDown();
  tour.expect(PlayLevel(tour.session, kTutorialLevel, kSoldier), "the tutorial's end");
}

}  // namespace playtest
