// Keyframed movement of bones, timed in percent so that one motion fits any length.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

constexpr double kWholeMotion = 100;

enum class Channel { kX, kY, kRotation, kScaleX, kScaleY, kOpacity, kVisible, kDisplay, kOrder };

constexpr bool IsStepped(Channel channel) { return channel >= Channel::kVisible; }

struct MotionKey {
  std::optional<double> time;  // always set in a finished track
  double value = 0;
  std::string ease;  // likewise
};

struct MotionTrack {
  size_t bone = 0;
  Channel channel = Channel::kX;
  std::vector<MotionKey> keys;

  double valueAt(double time) const;
};

struct Motion {
  std::string name;
  int frames = 1;
  bool loop = false;
  std::vector<MotionTrack> tracks;

  // Takes the place of the track for the same bone and channel, if there is one.
  void put(MotionTrack track);
  // Puts every track of `other`, its moves multiplied by `amount`.
  void layer(const Motion& other, double amount);
};

bool IsEase(std::string_view name);

// Closes a loop and gives every key its time and ease. False if the times run backwards.
bool FinishTrack(MotionTrack& track, bool loop);

// The same looping track, `delay` percent late.
MotionTrack Delayed(const MotionTrack& track, double delay);

}  // namespace bake
