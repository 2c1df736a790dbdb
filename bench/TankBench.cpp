// Target: a step of the tank game's busiest stage, without drawing, in 0.2 ms.
#include <benchmark/benchmark.h>

#include "host/Games.h"
#include "tank/scenes/GameScene11.h"
#include "tank/units/KVTank.h"
#include "tools/playtest/tank/Campaign.h"

namespace {

using namespace tank;

constexpr int kBusiestStage = 49;  // Five enemies at a time, a nest, and forty tiles.
constexpr int kStepsPerBattle = 900;
constexpr int kStepsPerShot = 10;

// The player circles and fires without a break, and the battle starts again before it thins out.
void StepOfTheBusiestTankStage(benchmark::State& state) {
  playtest::Session session;
  playtest::PrepareTankSave(kBusiestStage);
  session.launch(host::ApplicationOf({.tank = true}));
  if (!playtest::ReachChapterMap(session) || !playtest::EnterStage(session, kBusiestStage)) {
    return state.SkipWithError("the stage did not start");
  }

  constexpr engine::Vec2 kJoystick{150, 150};
  int thumb = session.down(kJoystick);
  int step = 0;
  for (auto _ : state) {
    if (step % kStepsPerBattle == 0) {
      state.PauseTiming();
      session.up(thumb);
      CutTo(GameScene11::scene());
      session.waitFor([] { return Battlefield::current()->isUnderWay(); });
      Battlefield::current()->player()->setInvincible(true);
      thumb = session.down(kJoystick);
      state.ResumeTiming();
    }
    session.move(thumb, kJoystick + getAnglePosition(60, static_cast<float>(++step) / 40));
    if (step % kStepsPerShot == 0) {
      session.up(session.down(GameScene11::sharedGameScene11()->fireButton()->position()));
    }
    session.step();
  }
  if (!Battlefield::current()->isUnderWay()) state.SkipWithError("the battle stood still");
}
BENCHMARK(StepOfTheBusiestTankStage)->Unit(benchmark::kMillisecond);

}  // namespace
