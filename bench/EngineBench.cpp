// Targets: 500 flushed writes in 30 ms; a step of 2,000 busy sprites in 0.3 ms.
#include <benchmark/benchmark.h>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"
#include "tools/playtest/Session.h"

namespace {

using namespace engine;

void FiveHundredFlushedWrites(benchmark::State& state) {
  const playtest::Session session;
  int value = 0;
  for (auto _ : state) {
    for (int key = 0; key < 500; ++key) {
      // The value never repeats, so each write changes its key: key 0 gets 1 in the first pass and
      // 501 in the second.
      store::SetInt(std::to_string(key), ++value);
      store::Flush();
    }
  }
}
// Wall time, because waiting for the disk does not show up in processor time.
BENCHMARK(FiveHundredFlushedWrites)->Unit(benchmark::kMillisecond)->UseRealTime();

void StepOfTwoThousandBusySprites(benchmark::State& state) {
  playtest::Session session;
  Scene* scene = Scene::create();
  for (int i = 0; i < 2000; ++i) {
    Sprite* sprite = Sprite::create(SpriteFrame{});
    // The two moves cancel out after 1.2 s, so the sprites stay around their places however long
    // the run is, and both actions always have work.
    sprite->runAction(act::Forever(
        act::Sequence(act::MoveBy(0.5f, {40, 0}, Ease::kSineOut), act::MoveBy(0.7f, {-40, 0}))));
    sprite->runAction(act::Forever(act::RotateBy(1, 360)));
    scene->addChild(sprite);
  }
  Director::get().replaceScene(scene);
  for (auto _ : state) session.step();
}
BENCHMARK(StepOfTwoThousandBusySprites)->Unit(benchmark::kMillisecond);

}  // namespace
