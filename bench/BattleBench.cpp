// Target: a step with 50 monsters under constant fire in 0.2 ms, and no worse than linear to 500.
#include <benchmark/benchmark.h>

#include "battle/CGameControler.h"
#include "core/GameApp.h"
#include "tools/playtest/shooter/Hands.h"

namespace {

constexpr int kLongLevel = 9;

// The first chapter's crowd, all on screen, and too tough to die.
void Gather(playtest::Session& session, CGameControler& game, int count) {
  constexpr std::array kKinds{kShambler, kKnifeThrower, kRunner, kRiser, kHound, kGunner};
  // The level's own monsters go first, so that the crowd is exactly `count`.
  game.stage.front->m_Monsters.clear();
  for (int i = 0; i < count; ++i) {
    // The product is taken before the remainder, so offsets run from 100 to 599: monster 14 stands
    // at 100 + 518 % 500 = 118.
    game.stage.front->m_Monsters.push_back({.x = game.hero.x + 100 + i * 37 % 500,
                                            .y = game.hero.y,
                                            .kind = kKinds[i % kKinds.size()]});
  }
  // Monsters join the battle only as it steps. Health is refilled before each step, so that the
  // wait does not wear the hero down.
  while (game.foes.monsters.size() < count) {
    game.vitals.health = kFullHealth;
    session.step();
  }
  // Set once all have joined, on the monsters in battle rather than on the level's list.
  for (MonsterInfomation& monster : game.foes.monsters) monster.hp = 2'000'000'000;
}

void BattleStepUnderFire(benchmark::State& state) {
  playtest::Session session;
  session.launch([] { return std::make_unique<GameApp>(); });
  GameApp::s_WeaponUse[kGunSlot] = kMinigun;
  engine::Scene* scene = engine::Scene::create();
  CGameControler& game = *CGameControler::NewGameControler(scene, kLongLevel, 0);
  game.GameLoadingSecond();
  game.GameStart();
  GameApp::ChangeScene(scene);
  session.waitFor([&] { return game.TakesInput() && !game.hero.inAir; });
  game.vitals.healBoxes = 2'000'000'000;
  Gather(session, game, state.range(0));

  playtest::Hands(session).fire(true);
  for (auto _ : state) {
    // Refilled before each step, so that the fire lasts however many iterations the benchmark
    // chooses.
    game.arsenal.ammunition = kMaxBullets;
    session.step();
  }
  // Steps of a stopped battle would not measure the fight, so such a run is reported as an error.
  if (!game.TakesInput()) state.SkipWithError("the battle stopped");
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BattleStepUnderFire)
    ->Arg(50)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
