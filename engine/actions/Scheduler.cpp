#include "engine/actions/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// The games write one step as 0.016 s.
constexpr double kShortestStepInterval = 0.016;

// In the order in which they came to have work. One that left is null until the step's end.
std::vector<Agenda*> listed;
std::uint64_t stepNumber = 0;

// Whose callback is being run: what it stops must outlive the call.
Agenda* executing = nullptr;
std::size_t executingAction = 0;

bool MeansEveryStep(double interval) {
  return interval <= 0 || (interval + kTimeTolerance >= kShortestStepInterval &&
                           interval <= kStepSeconds + kTimeTolerance);
}

}  // namespace

Agenda::~Agenda() { unlist(); }

void Agenda::addTimer(TimerKey key, float interval, bool repeats,
                      std::function<void(float)> callback) {
  removeTimer(key);
  const double seconds = MeansEveryStep(interval) ? kStepSeconds : interval;
  timers_.push_back(std::make_unique<Timer>(
      Timer{key, std::move(callback), seconds, 0, stepNumber, repeats, false}));
  list();
}

void Agenda::removeTimer(TimerKey key) {
  for (const auto& timer : timers_) {
    if (timer->key == key) timer->stopped = hasStopped_ = true;
  }
  sweep();
}

bool Agenda::hasTimer(TimerKey key) const {
  return std::ranges::any_of(timers_,
                             [&](auto& timer) { return timer->key == key && !timer->stopped; });
}

void Agenda::removeAllTimers() {
  for (const auto& timer : timers_) timer->stopped = hasStopped_ = true;
  sweep();
}

void Agenda::addAction(ActionPtr action) {
  actions_.push_back({std::move(action), stepNumber, false});
  list();
}

void Agenda::removeAllActions() {
  for (Running& running : actions_) running.stopped = hasStopped_ = true;
  sweep();
}

bool Agenda::hasActions() const { return !std::ranges::all_of(actions_, &Running::stopped); }

void Agenda::setOnStage(bool onStage) {
  onStage_ = onStage;
  onStage ? list() : unlist();
}

void Agenda::stepAll() {
  ++stepNumber;
  for (const auto run : {&Agenda::runTimers, &Agenda::runActions}) {
    for (std::size_t i = 0; i < listed.size(); ++i) {
      Agenda* agenda = executing = listed[i];
      if (!agenda) continue;
      (agenda->*run)();
      executing = nullptr;
      agenda->sweep();
    }
  }

  std::erase_if(listed, [](Agenda* agenda) {
    if (!agenda) return true;
    agenda->place_ = kUnlisted;
    return agenda->timers_.empty() && agenda->actions_.empty();
  });
  for (std::size_t i = 0; i < listed.size(); ++i) listed[i]->place_ = i;
}

bool Agenda::runningActionStopped() {
  return executing && executing->actions_[executingAction].stopped;
}

void Agenda::runTimers() {
  for (std::size_t i = 0; i < timers_.size() && mayRun(); ++i) {
    Timer& timer = *timers_[i];
    if (timer.addedInStep == stepNumber) continue;
    timer.elapsed += kStepSeconds;
    while (!timer.stopped && mayRun() && timer.elapsed + kTimeTolerance >= timer.interval) {
      timer.elapsed -= timer.interval;
      if (!timer.repeats) timer.stopped = hasStopped_ = true;
      timer.callback(static_cast<float>(timer.interval));
    }
  }
}

void Agenda::runActions() {
  const std::size_t count = actions_.size();
  for (std::size_t i = 0; i < count && mayRun(); ++i) {
    if (actions_[i].stopped) continue;
    executingAction = i;
    // An action begun in this step shows its first moment, and moves from the next step on.
    const double seconds = actions_[i].addedInStep == stepNumber ? 0 : kStepSeconds;
    if (actions_[i].action->advance(owner_, seconds)) actions_[i].stopped = hasStopped_ = true;
  }
}

void Agenda::sweep() {
  if (!hasStopped_ || executing == this) return;
  hasStopped_ = false;
  // What a stopped action holds may call back in as it dies, so it dies after the lists are whole.
  std::vector<ActionPtr> stopped;
  for (Running& running : actions_) {
    if (running.stopped) stopped.push_back(std::move(running.action));
  }
  std::erase_if(actions_, [](const Running& running) { return running.stopped; });
  std::erase_if(timers_, [](const auto& timer) { return timer->stopped; });
}

void Agenda::list() {
  if (place_ != kUnlisted || !onStage_ || (timers_.empty() && actions_.empty())) return;
  place_ = listed.size();
  listed.push_back(this);
}

void Agenda::unlist() {
  if (place_ != kUnlisted) listed[std::exchange(place_, kUnlisted)] = nullptr;
}

}  // namespace engine
