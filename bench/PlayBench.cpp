// Targets, at 1280 x 768: a battle step at the 99th percentile in 0.2 ms; a battle frame's draw
// calls in 0.5 ms; the worst frame of play, the first use of each effect and sound included, in
// 16 ms; and after 50 battles, memory within 5 % of that after 5.
//
// First uses are first only once in a process: run each level in its own, with a filter such as
// --benchmark_filter='LevelPlayedByTheBot/9/'.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "battle/CGameControler.h"
#include "bench/Figures.h"
#include "core/GameApp.h"
#include "core/Ids.h"
#include "engine/audio/Audio.h"
#include "tools/playtest/shooter/LevelRun.h"

namespace {

using playtest::Session;

// Milliseconds of the steps from `first` on.
std::vector<double> StepsFrom(const Session& session, std::size_t first) {
  std::vector<double> steps;
  for (std::size_t i = first; i < session.stepTimes().size(); ++i) {
    steps.push_back(session.stepTimes()[i].step);
  }
  return steps;
}

std::vector<double> DrawingsFrom(const Session& session, std::size_t first) {
  std::vector<double> drawings;
  for (std::size_t i = first; i < session.stepTimes().size(); ++i) {
    drawings.push_back(session.stepTimes()[i].drawing);
  }
  return drawings;
}

double WorstFrame(const Session& session, std::size_t first) {
  double worst = 0;
  for (std::size_t i = first; i < session.stepTimes().size(); ++i) {
    const Session::StepTime& time = session.stepTimes()[i];
    worst = std::max(worst, time.step + time.drawing);
  }
  return worst;
}

// From the launch to the result, with sound, as in a window.
void LevelPlayedByTheBot(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int level = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::audio::Open();
    {
      Session session({.timesSteps = true});
      if (!playtest::EnterLevel(session, level, kSoldier)) {
        state.SkipWithError("the level did not start");
        break;
      }
      const std::size_t battle = session.stepTimes().size();
      const bool won = playtest::PlayEnteredLevel(session, level);
      state.counters["won"] = won;
      state.counters["battle frames"] = static_cast<double>(session.stepTimes().size() - battle);
      state.counters["step p99 ms"] = figures::Percentile(StepsFrom(session, battle), 0.99);
      state.counters["drawing p99 ms"] = figures::Percentile(DrawingsFrom(session, battle), 0.99);
      state.counters["drawing max ms"] = figures::Percentile(DrawingsFrom(session, battle), 1);
      state.counters["worst battle frame ms"] = WorstFrame(session, battle);
      state.counters["worst frame ms"] = WorstFrame(session, 0);
    }
    engine::audio::Close();
  }
}
BENCHMARK(LevelPlayedByTheBot)
    ->Arg(0)
    ->Arg(5)
    ->Arg(9)
    ->Arg(23)
    ->Arg(60)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The first chapter's levels won over and over, in one run of the game.
void FiftyBattles(benchmark::State& state) {
  constexpr int kLevels = 5;
  for (auto _ : state) {
    Session session;
    int won = 0;
    for (int tries = 0; won < 50 && tries < 100; ++tries) {
      GameApp::s_Money = 1'000'000;  // For the gear that the bot buys before each level.
      if (!playtest::PlayLevel(session, tries % kLevels, kSoldier)) continue;
      if (++won == 5) state.counters["MB after 5"] = figures::MegabytesOf("VmRSS");
    }
    state.counters["battles"] = won;
    state.counters["MB after 50"] = figures::MegabytesOf("VmRSS");
    state.counters["growth %"] =
        100 * (state.counters["MB after 50"] / state.counters["MB after 5"] - 1);
    state.counters["peak MB"] = figures::MegabytesOf("VmHWM");
  }
}
BENCHMARK(FiftyBattles)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
