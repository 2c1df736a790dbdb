#include "host/StepClock.h"

#include <algorithm>

#include "engine/actions/Scheduler.h"

namespace host {
namespace {

// After a longer stall the game slows down instead of racing to catch up.
constexpr double kMostCatchUp = 5;
// A 60 Hz display's jitter must not turn one step a frame into none and then two.
constexpr double kSlack = 0.25;

}  // namespace

int StepClock::stepsAfter(double seconds) {
  owed_ = std::min(owed_ + seconds * engine::kStepsPerSecond, kMostCatchUp);
  const int steps = owed_ < 1 - kSlack ? 0 : std::max(1, static_cast<int>(owed_ - kSlack));
  owed_ -= steps;
  return steps;
}

double StepClock::secondsToNextStep() const {
  return std::max(1 - owed_, 0.0) * engine::kStepSeconds;
}

}  // namespace host
