// The tour of the gallery: each boss in the middle of each of its attacks, and the reward.
#include "battle/CGameControler.h"
#include "core/GameApp.h"
#include "core/Routes.h"
#include "tools/playtest/Tour.h"
#include "tools/playtest/shooter/FrontEnd.h"
#include "tools/playtest/shooter/Hands.h"

namespace playtest {

namespace {

using Boss = const MonsterInfomation&;

constexpr float kLongestWait = 120;

// Dereferences the controller without a check, so a battle must already exist when this is called.
CGameControler& Game() { return *CGameControler::GetGameControler(); }

// The state counts as a threshold, not an exact match: with 10 frames, a shot at -10 or -11 passes
// and one at -9 does not.
bool InFlight(Thrower thrower, int frames) {
  return std::ranges::any_of(Game().foes.projectiles, [=](const Chopper& shot) {
    return shot.thrower == thrower && shot.state <= -frames;
  });
}

// The tests are plain function pointers, so their lambdas capture nothing and reach whatever lies
// beyond the boss through Game(). Rows of one level must stay together, as each change of level
// starts a new arena.
struct Moment {
  int level;
  std::string_view name;
  bool (*comes)(Boss);
  bool provoked = false;  // The boss does this only once it has been hurt.
};

// In the order in which they come.
constexpr Moment kMoments[] = {
    {55, "charger-blow", [](Boss boss) { return boss.timers[2] == -20; }},
    {55, "charger-rocks",
     [](Boss) { return Game().foes.monsters.size() > 1 && Game().foes.monsters[1].y < 280; }},
    {55, "charger-charge", [](Boss boss) { return boss.timers[0] == -23; }},
    {56, "hydra-spit", [](Boss boss) { return boss.timers[0] == -38; }},
    {56, "hydra-flame", [](Boss boss) { return boss.timers[5] == -45; }},
    {56, "hydra-poison", [](Boss boss) { return boss.timers[4] == -45; }},
    {56, "hydra-frost", [](Boss boss) { return boss.timers[3] == -45; }},
    {57, "leaper-throw", [](Boss) { return InFlight(Thrower::kLeaperBall, 10); }},
    {57, "leaper-eruption", [](Boss) { return InFlight(Thrower::kEruption, 45); }},
    {57, "leaper-slam", [](Boss boss) { return boss.buried; }, true},
    {58, "sweeper-volley", [](Boss) { return InFlight(Thrower::kBossBullet, 6); }},
    {58, "sweeper-sweep", [](Boss boss) { return boss.timers[0] == -40; }},
    {59, "carrier-wave", [](Boss boss) { return boss.timers[2] == -30; }},
    {59, "carrier-hatch", [](Boss boss) { return boss.timers[0] == 2 && boss.timers[5] == 50; },
     true},
    {59, "carrier-troops", [](Boss boss) { return boss.timers[0] < 0; }},
    {60, "laser-slam", [](Boss boss) { return boss.timers[2] == -28; }},
    {60, "laser-beam", [](Boss) { return Game().foes.boss.laser != nullptr; }},
    {60, "laser-turrets", [](Boss boss) { return boss.timers[5] == 860; }},
};

bool EnterArena(Tour& tour, int level) {
  tour.start({}, [] {
    PrepareShooterSave([] {
      GameApp::s_Medal = 1000;
      GameApp::s_WeaponUse = {kWarAxe, kMinigun, -1};
      for (const int weapon : {kWarAxe, kMinigun}) {
        GameApp::s_WeaponOwn[weapon] = 1;
        GameApp::s_WeaponLevel[weapon] = kMaxWeaponLevel;
      }
      GameApp::s_BulletNum[kMinigun] = kMaxBullets;
    });
  });
  if (!tour.reach(ReachHome(tour.session), "the home screen")) return false;
  GameApp::ChangeScene(routes::StartGame(level, 0));
  // The controller is tested first because Game() would dereference null until the battle exists.
  const auto bossIsThere = [] {
    return CGameControler::GetGameControler() && !Game().foes.monsters.empty();
  };
  return tour.reach(tour.session.waitFor(bossIsThere), "a boss");
}

// The hero stands and takes it, and pays for a revival when he must.
bool Endure(Tour& tour, Hands& hands, bool firing, const std::function<bool()>& over) {
  // The result is dropped because the wait also ends when no revival can be had; only asking
  // over() again tells success from that.
  tour.session.waitFor(
      [&] {
        if (Game().phase.panelOpen && !tour.session.press("sell/8/chongsheng.png")) return true;
        if (firing && !Game().foes.monsters.empty()) {
          // Monster 0 is taken for the boss. With the boss at 300 and the hero at 500 this gives
          // -1: he walks left until he faces that way, then stands still and only fires.
          const int toBoss = Game().foes.monsters[0].x < Game().hero.x ? -1 : 1;
          hands.walk(toBoss == Game().hero.facing ? 0 : toBoss);
          hands.fire(Game().foes.monsters[0].hittable);
        }
        return over();
      },
      kLongestWait);
  // The wait can end while he is walking or firing, and those touches would otherwise last into
  // the next moment.
  hands.letGo();
  return over();
}

}  // namespace

void TourBosses(Tour& tour) {
  Hands hands(tour.session);
  int level = 0;
  for (const Moment& moment : kMoments) {
    // The exchange stores the new level before the call reads it. The first row compares 0 with 55
    // and enters; the second finds 55 and stays in the same fight.
    if (std::exchange(level, moment.level) != moment.level) EnterArena(tour, level);
    // After a failed entry the level's other rows are skipped too, since the level is already
    // stored; the next level's first row tries a new arena.
    if (tour.stranded() || !CGameControler::GetGameControler()) continue;
    const auto comes = [&] {
      return !Game().foes.monsters.empty() && moment.comes(Game().foes.monsters[0]);
    };
    tour.expect(Endure(tour, hands, moment.provoked, comes), moment.name);
    // Taken even when the moment never came, so the picture shows what happened instead.
    tour.shot(std::string("boss-").append(moment.name), 0);
  }

  // Enters afresh, as the loop ends in the last boss's arena; here he fires from the start.
  if (!EnterArena(tour, kFirstGalleryLevel)) return;
  hands.swingLever();
  tour.expect(Endure(tour, hands, true, [] { return Game().phase.bossReward; }), "the reward");
  tour.shot("boss-reward-starts", 0.7f);
  tour.shot("boss-reward", 2);
}

}  // namespace playtest
