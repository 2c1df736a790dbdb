// Sound in memory, its loudness, and its MP3.
#pragma once

#include <string>
#include <vector>

namespace bake {

constexpr int kSampleRate = 44100;

inline size_t SamplesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

// One list of samples, -1 to 1, for each of one or two channels.
using Recording = std::vector<std::vector<float>>;

// Lets through everything but the slowest drift: an offset from zero wastes headroom and thumps
// as a sound starts or stops.
class OffsetRemover {
 public:
  double pass(double input);

 private:
  double before_ = 0;
  double output_ = 0;
};

// Over a loop the filter starts as the loop's end leaves it, so that the seam stays smooth.
void RemoveOffset(Recording& recording, bool loops);

// Brings the loudest stretch of that length to `decibels` below full scale, and rounds off the
// peaks that would clip. False for silence.
bool Level(Recording& recording, double decibels, double seconds);

// With the header that lets a player loop it without a gap.
std::string EncodeMp3(const Recording& recording);

}  // namespace bake
