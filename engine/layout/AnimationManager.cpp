/*
 * Plays a timeline by counting fixed steps and setting each track to its value at the time
 * reached. play shows the first moment and puts advance on the root's timer; advance shows the
 * next step, makes the callbacks that are due, and at the end removes the timer and starts the
 * following timeline, if one is named.
 */
#include "engine/layout/AnimationManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Report.h"
#include "engine/layout/Timelines.h"

namespace engine {
namespace {

constexpr int kNone = -1;

}  // namespace

AnimationManager::AnimationManager(Node* root, std::string file,
                                   std::unique_ptr<LayoutTimelines> timelines)
    : root_(root), file_(std::move(file)), timelines_(std::move(timelines)) {}

AnimationManager::~AnimationManager() = default;

void AnimationManager::play(std::string_view name) {
  const auto& all = timelines_->timelines;
  const auto found = std::ranges::find(all, name, &Timeline::name);
  // An unknown name leaves the running timeline as it is.
  if (found == all.end()) return ReportContent(file_, fmt::format("no timeline \"{}\"", name));
  if (!root_) return;

  current_ = static_cast<int>(found - all.begin());
  steps_ = 0;
  nextCallback_ = 0;
  ++plays_;
  for (const Channel& channel : timelines_->channels) timelines_->set(channel, channel.base);
  show();
  root_->agenda_.addTimer(TimerKey::of(&AnimationManager::advance), 0, true,
                          [self = Ref(this)](float) { self->advance(); });
}

std::string_view AnimationManager::playing() const {
  return current_ == kNone ? std::string_view() : timelines_->timelines[current_].name;
}

void AnimationManager::advance() {
  const Timeline& timeline = timelines_->timelines[current_];
  // Worked out afresh from the step count, so rounding errors do not add up over a long timeline.
  const double now = ++steps_ * kStepSeconds + kTimeTolerance;
  const bool ends = now >= timeline.duration;
  show();

  const unsigned play = plays_;
  // The last step makes all callbacks still left, even those set later than the duration.
  while (nextCallback_ < timeline.callbacks.size() &&
         (ends || timeline.callbacks[nextCallback_].time <= now)) {
    // The index moves on before the call, because a callback may call play, which sets it back to
    // 0.
    timeline.callbacks[nextCallback_++].call();
    // A changed count means that a callback has started a timeline, whose state must not be
    // touched here.
    if (plays_ != play || !root_->isOnStage()) return;
  }
  if (!ends) return;
  current_ = kNone;
  root_->agenda_.removeTimer(TimerKey::of(&AnimationManager::advance));
  if (!timeline.next.empty()) this->play(timeline.next);
}

void AnimationManager::show() const {
  const Timeline& timeline = timelines_->timelines[current_];
  const auto time = static_cast<float>(steps_ * kStepSeconds + kTimeTolerance);
  for (const auto& [channel, curve] : timeline.tracks) {
    timelines_->set(timelines_->channels[channel], curve.at(steps_ == 0 ? 0 : time));
  }
}

}  // namespace engine
