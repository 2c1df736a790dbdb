// Target: the shooter's whole save, with every value changed, in 16 ms.
#include <benchmark/benchmark.h>

#include "core/GameApp.h"
#include "tools/playtest/Session.h"

namespace {

// The first three lists share a type and are looped over by pointer; the level values are set one
// level at a time, up to the saved count.
void ChangeEveryArray(int value) {
  for (auto* weapons : {&GameApp::s_BulletNum, &GameApp::s_WeaponLevel, &GameApp::s_WeaponOwn}) {
    weapons->fill(value);
  }
  GameApp::s_Achieve.fill(value);
  GameApp::s_AchieveNum.fill(value);
  GameApp::s_PrizeSave.fill(value);
  GameApp::s_Hero3Array.fill(value);
  for (LevelValues* levels :
       {&GameApp::s_LevelOpen, &GameApp::s_LevelStar, &GameApp::s_LevelPerfect,
        &GameApp::s_LevelUnfire, &GameApp::s_LevelKey, &GameApp::s_LevelHero2,
        &GameApp::s_LevelHero3}) {
    for (int level = 0; level < kSavedLevelCount; ++level) levels->set(level, value);
  }
}

void SaveAll(benchmark::State& state) {
  const playtest::Session session;
  const GameApp app;
  int value = 0;
  for (auto _ : state) {
    // A new value each time leaves nothing equal to the previous save. Filling the arrays is part
    // of the measured time, while setting up the session is not.
    ChangeEveryArray(++value);
    GameApp::SaveAll();
  }
}
BENCHMARK(SaveAll)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
