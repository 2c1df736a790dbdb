// The actions that are made of other actions.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"

namespace engine::act {
namespace {

// Never equals the pass count, which starts at 0 and is not raised for endless repeats.
constexpr int kEndless = -1;

// Passes leftover time along, so no time is lost between actions: if the first needs 0.02 of a
// 0.05 s step, the second moves by 0.03 in that same step.
class SequenceAction : public Action {
 public:
  explicit SequenceAction(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

  std::optional<double> advance(Node& node, double seconds) override {
    for (; next_ < actions_.size(); ++next_) {
      const auto left = actions_[next_]->advance(node, seconds);
      // A callback may have stopped the whole action even though this child finished, and then the
      // next child must not start.
      if (!left || Agenda::runningActionStopped()) return std::nullopt;
      seconds = *left;
    }
    next_ = 0;
    return seconds;
  }

 private:
  std::vector<ActionPtr> actions_;
  std::size_t next_ = 0;
};

// Ends with its slowest child. Children that finished in earlier steps are skipped, since
// advancing them would start them afresh.
class SpawnAction : public Action {
 public:
  explicit SpawnAction(std::vector<ActionPtr> actions)
      : actions_(std::move(actions)), finished_(actions_.size()) {}

  std::optional<double> advance(Node& node, double seconds) override {
    double leastLeft = seconds;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
      if (finished_[i]) continue;
      const auto left = actions_[i]->advance(node, seconds);
      if (Agenda::runningActionStopped()) return std::nullopt;
      finished_[i] = left.has_value();
      // The child that needed most decides: leftovers of 0.03 and 0.01 give back 0.01.
      leastLeft = std::min(leastLeft, left.value_or(0));
    }
    if (std::find(finished_.begin(), finished_.end(), false) != finished_.end())
      return std::nullopt;
    // Cleared so that a surrounding repeat can run the group again.
    finished_.assign(actions_.size(), false);
    return leastLeft;
  }

 private:
  std::vector<ActionPtr> actions_;
  std::vector<bool> finished_;
};

class RepeatAction : public Action {
 public:
  RepeatAction(ActionPtr action, int times) : action_(std::move(action)), times_(times) {}

  std::optional<double> advance(Node& node, double seconds) override {
    for (bool wholePass = false; passes_ != times_; wholePass = true) {
      const auto left = action_->advance(node, seconds);
      if (!left || Agenda::runningActionStopped()) return std::nullopt;
      if (times_ != kEndless) {
        ++passes_;
      } else if (wholePass && *left >= seconds) {
        return std::nullopt;  // Passes that take no time would never let the step end.
      }
      seconds = *left;
    }
    // Zero passes skip the loop and give back all the time.
    passes_ = 0;
    return seconds;
  }

 private:
  ActionPtr action_;
  int times_;
  int passes_ = 0;
};

}  // namespace

ActionPtr Sequence(std::vector<ActionPtr> actions) {
  // Nulls go here, because the advancing loops call every child unchecked.
  std::erase(actions, nullptr);
  return std::make_unique<SequenceAction>(std::move(actions));
}

ActionPtr Spawn(std::vector<ActionPtr> actions) {
  std::erase(actions, nullptr);
  return std::make_unique<SpawnAction>(std::move(actions));
}

ActionPtr Repeat(ActionPtr action, int times) {
  // A negative count becomes 0; otherwise -1 would mean endless.
  return std::make_unique<RepeatAction>(std::move(action), std::max(times, 0));
}

ActionPtr Forever(ActionPtr action) {
  return std::make_unique<RepeatAction>(std::move(action), kEndless);
}

}  // namespace engine::act
