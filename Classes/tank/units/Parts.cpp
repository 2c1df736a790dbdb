/*
 * Supplies the moving pieces that vehicles share: track pictures that swap as a step counter runs,
 * and actions that turn a part or slide a bar.
 */
#include "tank/units/Parts.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kLastRestingStep = 8;
constexpr int kStepsPerRound = 11;
constexpr float kBarSeconds = 0.2f;

}  // namespace

Tracks* Tracks::create(std::string_view first, std::string_view second) {
  auto* tracks = Make<Tracks>();
  tracks->setPicture(first);
  tracks->other_ = SpriteFrame::of(second);
  return tracks;
}

void Tracks::roll() {
  // Swaps at counts 9, 10 and 11. Three swaps leave the other picture showing, so the two take
  // turns at resting.
  if (counter_ > kLastRestingStep) setFrame(std::exchange(other_, frame()));
  counter_ = counter_ % kStepsPerRound + 1;
}

ActionPtr TurnTo(float heading) { return act::RotateTo(kTurnSeconds, Degrees(heading)); }

ProgressTimer* MakeBar(std::string_view picture, Vec2 position) {
  ProgressTimer* bar = ProgressTimer::createBar(picture, {0, 0}, {1, 0});
  bar->setPercentage(100);
  bar->setPosition(position);
  return bar;
}

// Starts from what the bar shows now, so a new hit during a slide causes no jump.
void RunBarTo(ProgressTimer* bar, float percent) {
  bar->runAction(act::ProgressFromTo(kBarSeconds, bar->percentage(), percent));
}

}  // namespace tank
