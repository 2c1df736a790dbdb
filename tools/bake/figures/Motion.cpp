/*
 * Completes the keys of motion tracks and works out values between them. FinishTrack closes loops,
 * fills in missing times and picks eases, in that order; valueAt relies on all three, and Delayed
 * samples a track through it. Tracks are kept in a motion by bone and channel, and a later one
 * replaces an earlier one.
 */
#include "tools/bake/figures/Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Ease.h"

namespace bake {
namespace {

constexpr int kDelaySamples = 40;

// Keys without a time are spaced evenly between their timed neighbours: two of them between the
// start and the end land at one and two thirds. There must be at least one key.
void SpreadTimes(std::vector<MotionKey>& keys) {
  if (!keys.front().time) keys.front().time = 0;
  if (!keys.back().time) keys.back().time = kWholeMotion;
  size_t timed = 0;
  for (size_t next = 1; next < keys.size(); ++next) {
    if (!keys[next].time) continue;
    for (size_t i = timed + 1; i < next; ++i) {
      keys[i].time = std::lerp(*keys[timed].time, *keys[next].time,
                               static_cast<double>(i - timed) / (next - timed));
    }
    timed = next;
  }
}

bool TurnsRoundAt(const std::vector<MotionKey>& keys, size_t index, bool loop) {
  const size_t last = keys.size() - 1;
  if (!loop && (index == 0 || index == last)) return true;
  // In a loop the first and last keys are the same moment, so the neighbour beyond either end is
  // one key further in.
  const double before = keys[index == 0 ? last - 1 : index - 1].value;
  const double after = keys[index == last ? 1 : index + 1].value;
  // Opposite directions give a negative product and a standstill gives zero; both count as
  // turning. Values 0, 5, 10 do not turn at 5, but 0, 5, 0 do.
  return (keys[index].value - before) * (after - keys[index].value) <= 0;
}

const char* NaturalEase(const std::vector<MotionKey>& keys, size_t from, bool loop) {
  // No stretch follows the last key. This also keeps a single key away from TurnsRoundAt, which
  // needs two.
  if (from + 1 == keys.size()) return "linear";
  const bool slowEnd = TurnsRoundAt(keys, from + 1, loop);
  // Movement is slow where it turns and keeps its speed where it passes through. Without a loop,
  // 0, 5, 10 start with sineIn and end with sineOut.
  if (TurnsRoundAt(keys, from, loop)) return slowEnd ? "sineInOut" : "sineIn";
  return slowEnd ? "sineOut" : "linear";
}

double Amplified(Channel channel, double value, double amount) {
  switch (channel) {
    case Channel::kX:
    case Channel::kY:
    case Channel::kRotation: return value * amount;
    case Channel::kScaleX:
    // A scale rests at 1, not 0, so its distance from 1 is what grows: 1.2 at an amount of 0.5
    // becomes 1.1.
    case Channel::kScaleY: return std::lerp(1.0, value, amount);
    default: return value;
  }
}

}  // namespace

bool IsEase(std::string_view name) { return engine::EaseNamed(name).has_value(); }

double MotionTrack::valueAt(double time) const {
  const auto next = std::ranges::find_if(keys, [&](const auto& key) { return *key.time > time; });
  // Before the first key its value holds; from the last key on, the last value does.
  if (next == keys.begin()) return next->value;
  const MotionKey& from = *std::prev(next);
  if (next == keys.end() || IsStepped(channel)) return from.value;
  // `next` is strictly later than `time` and `from` is not, so the divisor is above zero.
  const auto progress = static_cast<float>((time - *from.time) / (*next->time - *from.time));
  const double eased = engine::Eased(*engine::EaseNamed(from.ease), progress);
  return std::lerp(from.value, next->value, eased);
}

void Motion::put(MotionTrack track) {
  std::erase_if(tracks, [&](const MotionTrack& old) {
    return old.bone == track.bone && old.channel == track.channel;
  });
  tracks.push_back(std::move(track));
}

void Motion::layer(const Motion& other, double amount) {
  // A copy of each track, so that amplifying leaves the other motion as it was.
  for (MotionTrack track : other.tracks) {
    for (MotionKey& key : track.keys) key.value = Amplified(track.channel, key.value, amount);
    put(std::move(track));
  }
}

bool FinishTrack(MotionTrack& track, bool loop) {
  std::vector<MotionKey>& keys = track.keys;
  // A loop that stops short of the end returns to its first value. An untimed last key counts as
  // short too: values 0, 10 become 0, 10, 0, with 10 at the middle once the times are spread.
  if (loop && keys.size() > 1 && keys.back().time != kWholeMotion) {
    keys.push_back({kWholeMotion, keys.front().value});
  }
  SpreadTimes(keys);
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].ease.empty()) keys[i].ease = NaturalEase(keys, i, loop);
  }
  // False for times that run backwards or leave the motion; equal times are allowed.
  return std::ranges::is_sorted(keys, {}, &MotionKey::time) && *keys.front().time >= 0 &&
         *keys.back().time <= kWholeMotion;
}

// A delay cuts some eased stretch in two, which no pair of eases can express; hence the samples.
MotionTrack Delayed(const MotionTrack& track, double delay) {
  MotionTrack delayed{track.bone, track.channel};
  for (int sample = 0; sample <= kDelaySamples; ++sample) {
    const double time = kWholeMotion * sample / kDelaySamples;
    // Wraps around the loop: with a delay of a quarter, time 0 reads the track at three quarters.
    // The last sample reads the same spot as the first, so the result closes.
    const double laps = (time - delay) / kWholeMotion;
    delayed.keys.push_back(
        {time, track.valueAt((laps - std::floor(laps)) * kWholeMotion), "linear"});
  }
  return delayed;
}

}  // namespace bake
