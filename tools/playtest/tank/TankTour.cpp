// The tour of the tank game: every scene and popup, and a battle on each terrain.
#include <fmt/core.h>

#include "tank/GameManager.h"
#include "tank/scenes/GameScene11.h"
#include "tools/playtest/Tour.h"
#include "tools/playtest/tank/Campaign.h"
#include "tools/playtest/tank/Pilot.h"

using namespace tank;

namespace playtest {
namespace {

constexpr const char* kClose = "shop/closePic1.png";

// The save is prepared inside the start callback; false tells the caller to skip whatever needs
// the map.
bool StartOnMap(Tour& tour, int reachedStage) {
  tour.start({.tank = true}, [=] { PrepareTankSave(reachedStage); });
  return tour.reach(ReachChapterMap(tour.session), "the chapter map");
}

// Up to the end of the countdown.
bool Enter(Tour& tour, int stage) {
  // There may be no battlefield yet while this is polled, hence the check before isUnderWay().
  const auto underWay = [] {
    return Battlefield::current() && Battlefield::current()->isUnderWay();
  };
  const bool entered = EnterStage(tour.session, stage) && tour.session.waitFor(underWay);
  return tour.reach(entered, fmt::format("stage {}", stage));
}

void VisitPopup(Tour& tour, const char* button, std::string_view name, const char* wayOut) {
  tour.press(button);
  tour.shot(name, 0.5f);
  tour.press(wayOut);
  tour.session.wait(0.5f);
}

void VisitMenuAndTutorial(Tour& tour) {
  tour.start({.tank = true});
  tour.await("logo_tank.png");
  tour.shot("tank-menu", 0);
  tour.press("infinite.png");
  tour.shot("tank-menu-toast", 0.3f);
  VisitPopup(tour, "sound.png", "tank-settings", kClose);
  VisitPopup(tour, "about.png", "tank-about", kClose);

  const auto loading = [&] { return tour.session.findSprite("loading.png") != nullptr; };
  const engine::Sprite* start = tour.session.findSprite("gameStart.png");
  // Without the sprite nothing is pressed, and the check for the loading panel below covers that
  // case.
  if (start) tour.session.up(tour.session.down(start->worldBox().centre()));
  tour.expect(loading(), "the loading panel");
  tour.shot("tank-loading", 0);
  tour.shot("tank-welcome");
  const auto shoot = [&](int lesson) { tour.shot(fmt::format("tank-tutorial-{}", lesson), 0.4f); };
  tour.expect(PlayTankTutorial(tour.session, shoot), "the tutorial's end");
  tour.shot("tank-map-new");
}

void VisitBattlePopups(Tour& tour) {
  Session& session = tour.session;
  // Both skills start at zero so that the loop below can go through the exchange for each before
  // using it.
  tour.start({.tank = true}, [] {
    PrepareTankSave(5);
    saved::kAirStrikes.set(0);
    saved::kAllies.set(0);
    saved::kMoney.set(1200);
  });
  if (!tour.reach(ReachChapterMap(session) && OpenBriefing(session, 5), "the briefing")) return;
  tour.shot("tank-briefing", 0.5f);
  tour.press("GO1.png");
  tour.shot("tank-countdown", 0.8f);
  tour.shot("tank-countdown-go", 1.6f);
  session.wait(1.2f);

  // The finger stays down while the mission card is shot, and must be lifted before the next
  // button is pressed.
  const int finger = session.down(ToFrame(Window(0.95f, 0.95f)));
  tour.shot("tank-mission-card", 0.5f);
  session.up(finger);
  VisitPopup(tour, "menu_pause.png", "tank-pause", kContinueButton.normal);
  for (const SkillLook* skill : {&kAllyLook, &kAirStrikeLook}) {
    const char* name = skill == &kAllyLook ? "ally" : "air-strike";
    tour.press(skill->pictures.normal);
    tour.press("shop/exchange.png");
    tour.shot(fmt::format("tank-exchange-{}", name), 0.2f);
    tour.press(kClose);
    session.wait(0.5f);
    tour.press(skill->pictures.normal);
    tour.shot(fmt::format("tank-{}", name), 1.1f);
  }
  // The check for a battlefield comes first, so FightStage is not called without a battle; a
  // result of 0 or more counts as a win.
  tour.expect(Battlefield::current() && FightStage(session) >= 0, "a win");
  tour.shot("tank-won", 1.5f);
}

// No Pilot plays here: the tank is left alone in stage 34 until the restart button shows that it
// has lost.
void VisitLossAndShop(Tour& tour) {
  if (!StartOnMap(tour, 34) || !Enter(tour, 34)) return;
  const auto lost = [&] { return tour.session.findButton("restart.png") != nullptr; };
  tour.expect(tour.session.waitFor(lost, 120), "a loss");
  tour.shot("tank-lost", 0.5f);
  tour.press(kShopButton.normal);
  tour.shot("tank-shop");
}

void VisitTerrains(Tour& tour) {
  for (int stage : {10, 13, 25, 37, 50}) {
    // Every stage starts from its own save, so one that fails is skipped and the rest still get
    // their pictures.
    if (!StartOnMap(tour, stage)) continue;
    tour.expect(BuyUpgrades(tour.session), "the shop");
    tour.shot(fmt::format("tank-map-{}", ChapterOf(stage)), 0.2f);
    if (!Enter(tour, stage)) continue;
    // The condition never holds, so this plays for 4 seconds or until the battle ends, and the
    // result is of no interest. The temporary Pilot is destroyed at the end of the statement,
    // which lifts its thumb before the shot and before FightStage takes over.
    Pilot(tour.session).playUntil([] { return false; }, 4);
    tour.shot(fmt::format("tank-battle-{}", ChapterOf(stage)), 0);
    // Only the stage that closes the first chapter is fought to its end, for the gift and the map
    // after it.
    if (stage != kStagesPerChapter) continue;
    tour.expect(FightStage(tour.session) >= 0, "the first boss's end");
    tour.shot("tank-gift", 0.5f);
    tour.press(kClose);
    tour.shot("tank-map-cloud");
  }
  if (!StartOnMap(tour, kStages)) return;
  tour.press(kShopButton.normal);
  tour.shot("tank-shop-late");
}

}  // namespace

// Each visit starts the game itself, so none depends on where the one before it stopped.
void TourTank(Tour& tour) {
  VisitMenuAndTutorial(tour);
  VisitBattlePopups(tour);
  VisitLossAndShop(tour);
  VisitTerrains(tour);
}

}  // namespace playtest
