// Time: each node's timers and actions, and the list of the nodes on stage that have any.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

constexpr int kStepsPerSecond = 60;
constexpr double kStepSeconds = 1.0 / kStepsPerSecond;
// Six steps are 0.1 s, whichever way the numbers were rounded.
constexpr double kTimeTolerance = 1e-6;

// Tells one scheduled member function from another.
struct TimerKey {
  std::array<std::uintptr_t, 2> words{};

  template <class Method>
  static TimerKey of(Method method) {
    static_assert(sizeof method == sizeof words);
    TimerKey key;
    std::memcpy(key.words.data(), &method, sizeof method);
    return key;
  }
  bool operator==(const TimerKey&) const = default;
};

// One node's timers and actions. Any callback may add to it or take from it, itself included.
class Agenda {
 public:
  explicit Agenda(Node& owner) : owner_(owner) {}
  ~Agenda();

  void addTimer(TimerKey key, float interval, bool repeats, std::function<void(float)> callback);
  void removeTimer(TimerKey key);
  bool hasTimer(TimerKey key) const;
  void removeAllTimers();

  void addAction(ActionPtr action);
  void removeAllActions();
  bool hasActions() const;

  void setPaused(bool paused) { paused_ = paused; }
  void setOnStage(bool onStage);

  // One step of every agenda on stage: all the timers, then all the actions.
  static void stepAll();

  // Whether the action that is being advanced was stopped by one of its own callbacks.
  static bool runningActionStopped();

 private:
  struct Timer {
    TimerKey key;
    std::function<void(float)> callback;
    double interval;
    double elapsed;
    std::uint64_t addedInStep;
    bool repeats;
    bool stopped;
  };
  struct Running {
    ActionPtr action;
    std::uint64_t addedInStep;
    bool stopped;
  };
  static constexpr std::size_t kUnlisted = SIZE_MAX;

  bool mayRun() const { return onStage_ && !paused_; }
  void runTimers();
  void runActions();
  void sweep();
  void list();
  void unlist();

  Node& owner_;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<Running> actions_;
  std::size_t place_ = kUnlisted;
  bool onStage_ = false;
  bool paused_ = false;
  bool hasStopped_ = false;
};

}  // namespace engine
