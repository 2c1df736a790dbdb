// Timers, actions, and what callbacks may do to the things that call them.
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using Time = Stage;

struct Counter : Node {
  // The count rises before the hook runs and the counter is not read after it, so a hook may take
  // the counter off the stage.
  void tick() {
    ++ticks;
    if (onTick) onTick();
  }

  int ticks = 0;
  std::function<void()> onTick;
};

TEST_F(Time, IntervalsKeepTheirRemainder) {
  // The 600 steps are ten seconds, so 0.1 gives 100 ticks. An interval of 0.01 is shorter than a
  // step and needs two ticks in some steps to reach 1000, yet 0.016 ticks once a step and not the
  // 625 times that division gives.
  for (const auto& [interval, ticks] : {std::pair{0.f, 600},
                                        {0.016f, 600},
                                        {0.01f, 1000},
                                        {1 / 90.f, 900},
                                        {0.1f, 100},
                                        {3.f, 3}}) {
    auto* counter = add(Make<Counter>());
    counter->schedule(&Counter::tick, interval);
    session.step(600);
    EXPECT_EQ(counter->ticks, ticks) << interval;
  }
}

TEST_F(Time, SchedulingAgainReplacesTheTimer) {
  auto* counter = add(Make<Counter>());
  counter->schedule(&Counter::tick);
  // Half a second is 30 steps. A surviving per-step timer would show within the first 29, and a
  // repeating one would fire again in the next 60.
  counter->scheduleOnce(&Counter::tick, 0.5f);
  session.step(29);
  EXPECT_EQ(counter->ticks, 0);
  session.step(60);
  EXPECT_EQ(counter->ticks, 1);
}

TEST_F(Time, ItPassesOnlyOnStageAndPausingSparesTheChildren) {
  const Ref<Counter> parent = Make<Counter>();
  auto* child = Make<Counter>();
  parent->addChild(child);
  parent->schedule(&Counter::tick);
  child->schedule(&Counter::tick);
  // Five steps off the stage count for nothing, two reach both counters, three reach the child
  // alone and seven under the paused director reach neither, which makes 2 and 2 + 3.
  session.step(5);
  add(parent.get());
  session.step(2);
  parent->pause();
  session.step(3);
  Director::get().pause();
  session.step(7);
  EXPECT_EQ(parent->ticks, 2);
  EXPECT_EQ(child->ticks, 5);
}

TEST_F(Time, ActionsReachTheirGoalsOnTime) {
  Sprite* sprite = add(Sprite::create("red.png"));
  sprite->setRotation(350);
  // The turn from 350 to 10 goes the short way through 360, so it stands at 0 halfway. Each of the
  // forty moves lasts one and a half steps, so leftover time must carry over for them to end at
  // two seconds.
  sprite->runAction(act::Sequence(act::Spawn(act::MoveTo(1, {100, 0}), act::ScaleTo(0.5f, 2),
                                             act::RotateTo(1, 10), act::FadeOut(1)),
                                  act::Repeat(act::MoveBy(0.025f, {0, 1}), 40),
                                  act::TintTo(0.1f, kBlue), act::Hide()));
  session.wait(0.5f);
  EXPECT_THAT(sprite->position(), IsAt(50, 0));
  EXPECT_NEAR(sprite->rotation(), 0, 0.01);
  EXPECT_NEAR(sprite->opacity(), 128, 1);
  EXPECT_EQ(sprite->scale().x, 2);
  session.wait(1.5f);
  EXPECT_THAT(sprite->position(), IsAt(100, 40));
  EXPECT_TRUE(sprite->isVisible());
  session.wait(0.1f);
  EXPECT_EQ(sprite->color(), kBlue);
  EXPECT_FALSE(sprite->isVisible());
  EXPECT_FALSE(sprite->hasActions());
}

TEST_F(Time, ALoopingAnimationCallsBackAfterEveryPass) {
  int passes = 0;
  Sprite* sprite = add(Sprite::create("stripes.png"));
  // A picture lasts six steps and a pass twelve, so the 60 steps below hold five passes.
  const Animation blink{{SpriteFrame::of("red.png"), SpriteFrame::of("green.png")}, 0.1f};
  sprite->runAction(act::Forever(act::Sequence(act::Animate(blink), act::Call([&] { ++passes; }))));
  session.step(5);
  EXPECT_EQ(sprite->picture(), "red.png");
  session.step();
  EXPECT_EQ(sprite->picture(), "green.png");
  session.step(54);
  EXPECT_EQ(passes, 5);
}

TEST_F(Time, AnEndlessActionThatTakesNoTimeLetsTheStepEnd) {
  int calls = 0;
  add(Node::create())->runAction(act::Forever(act::Call([&] { ++calls; })));
  session.step();
  EXPECT_LE(calls, 2);
}

TEST_F(Time, ACallbackMayEndItsOwnActionTimerOrNode) {
  const std::function<void(Node*)> endings[] = {
      [](Node* node) { node->removeFromParent(); },
      [](Node* node) { node->parent()->removeAllChildren(); },
      [](Node* node) {
        node->stopAllActions();
        node->unscheduleAll();
        for (int i = 0; i < 50; ++i) node->runAction(act::Delay(1));
      }};
  for (const auto& end : endings) {
    bool wentOn = false;
    Node* actor = add(Node::create());
    actor->runAction(
        act::Sequence(act::Call([&] { end(actor); }), act::Call([&] { wentOn = true; })));
    session.step(3);
    EXPECT_FALSE(wentOn);

    int ticks = 0;
    auto* counter = add(Make<Counter>());
    counter->onTick = [&] { ++ticks, end(counter); };
    // About sixteen ticks are due within the first step, so ending the timer must also cancel
    // those still owed in that step.
    counter->schedule(&Counter::tick, 0.001f);
    session.step(3);
    EXPECT_EQ(ticks, 1);
  }
}

TEST_F(Time, ASceneIsReplacedBetweenStepsAndThenDies) {
  const Weak<Counter> first = add(Make<Counter>());
  auto* second = add(Make<Counter>());
  first->onTick = [] { Director::get().replaceScene(Scene::create()); };
  first->schedule(&Counter::tick);
  second->schedule(&Counter::tick);
  // The fixture gives up its own hold, so that the weak reference can show the old scene's death.
  // The second counter still ticks in the step that asks for the change.
  scene = nullptr;
  session.step();
  EXPECT_EQ(second->ticks, 1);
  session.step();
  EXPECT_FALSE(first);
}

}  // namespace
}  // namespace engine
