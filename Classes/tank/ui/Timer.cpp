/*
 * Counts the seconds of a stage and shows them as minutes and seconds. A callback once a second
 * raises the count and rewrites both labels, while turnBack changes only the count.
 */
#include "tank/ui/Timer.h"

#include <fmt/format.h>

#include <algorithm>

#include "tank/ui/Widgets.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kZ = 15;
constexpr int kMinutesTag = 101;
constexpr int kSecondsTag = 102;
constexpr Vec2 kMinutesToSeconds{80, 0};

}  // namespace

bool Timer::init() {
  minutes_ = Figures("00:", Window(0.5f, 0.95f));
  seconds_ = Figures("00", minutes_->position() + kMinutesToSeconds);
  addChild(Sprite::create("stageTime.png", Window(0.42f, 0.95f)), kZ);
  addChild(minutes_, kZ, kMinutesTag);
  addChild(seconds_, kZ, kSecondsTag);
  schedule(&Timer::countTime, 1);
  return true;
}

void Timer::countTime() {
  // turnBack can push the count below zero, so it is raised to 0 first: 5 seconds turned back by
  // 30 give -25, and the next tick shows 00:01.
  totalSeconds_ = std::max(totalSeconds_, 0) + 1;
  // 75 seconds give "01:" here and "15" below.
  minutes_->setText(fmt::format("{:02}:", totalSeconds_ / 60));
  seconds_->setText(fmt::format("{:02}", totalSeconds_ % 60));
}

}  // namespace tank
