/*
 * Cleans, levels and encodes recordings. `RemoveOffset` and `Level` change the samples in place,
 * and `EncodeMp3` turns them into bytes. Levelling comes after whatever else alters the sound,
 * since it sets the final loudness and bends the peaks. All channels of a recording must be
 * equally long, because the first one's length is used for each.
 */
#include "tools/bake/sound/Recording.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>

namespace bake {
namespace {

// Linear up to the knee, then bending towards a ceiling that leaves room for the codec's overshoot.
float RoundOff(float sample) {
  constexpr float kKnee = 0.55f;
  constexpr float kCeiling = 0.82f;
  // Both pieces meet at the knee with a slope of 1, so there is no kink. A sample of 1.0 has an
  // excess of 0.45 and comes out near 0.80; no input passes 0.82.
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (kCeiling - kKnee) * std::tanh(excess / (kCeiling - kKnee)), sample);
}

}  // namespace

double OffsetRemover::pass(double input) {
  // Below hearing, and slow enough to spare the deepest rumble of a blast.
  constexpr double kCornerHertz = 12;
  // About 0.9983, so what a constant offset leaves in the output fades to a third in some 600
  // samples, or 15 milliseconds.
  constexpr double kKept = 1 - 2 * std::numbers::pi * kCornerHertz / kSampleRate;
  output_ = input - before_ + kKept * output_;
  before_ = input;
  return output_;
}

void RemoveOffset(Recording& recording, bool loops) {
  for (auto& channel : recording) {
    OffsetRemover remover;
    if (loops) {
      // This pass only brings the filter to its state at the loop's end; its results are dropped
      // and the samples stay as they were.
      for (const float sample : channel) remover.pass(sample);
    }
    for (float& sample : channel) sample = static_cast<float>(remover.pass(sample));
  }
}

bool Level(Recording& recording, double decibels, double seconds) {
  const size_t window = SamplesIn(seconds);
  double energy = 0;
  double loudest = 0;
  for (size_t i = 0; i < recording[0].size(); ++i) {
    for (const auto& channel : recording) {
      energy += channel[i] * channel[i];
      // The sample that leaves the window is taken off, so `energy` is a running sum and the cost
      // does not grow with the window's length.
      if (i >= window) energy -= channel[i - window] * channel[i - window];
    }
    loudest = std::max(loudest, energy);
  }
  if (loudest < 1e-9) return false;
  // The mean is taken over the whole window even if the sound is shorter. One that fills a quarter
  // of it counts as followed by silence, and gets twice the gain of an equally strong sound that
  // fills it.
  const double gain =
      std::pow(10, decibels / 20) / std::sqrt(loudest / (window * recording.size()));
  for (auto& channel : recording) {
    for (float& sample : channel) sample = RoundOff(static_cast<float>(sample * gain));
  }
  return true;
}

std::string EncodeMp3(const Recording& recording) {
  constexpr int kMonoKilobits = 96;
  constexpr int kStereoKilobits = 128;
  constexpr int kFastQuality = 7;
  constexpr size_t kSpareBytes = 16384;

  // Setting up an encoder fills tables that all encoders share.
  static std::mutex setUp;
  std::unique_lock lock(setUp);
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  const auto channels = static_cast<int>(recording.size());
  lame_set_num_channels(lame.get(), channels);
  lame_set_in_samplerate(lame.get(), kSampleRate);
  lame_set_out_samplerate(lame.get(), kSampleRate);
  lame_set_brate(lame.get(), channels == 1 ? kMonoKilobits : kStereoKilobits);
  lame_set_quality(lame.get(), kFastQuality);
  lame_init_params(lame.get());
  lock.unlock();

  // Room for the encoder's worst case, 1.25 bytes a sample and a fixed extra, so that both the
  // encoding and the flush fit.
  std::vector<unsigned char> bytes(recording[0].size() * 5 / 4 + kSpareBytes);
  const auto room = static_cast<int>(bytes.size());
  int length =
      lame_encode_buffer_ieee_float(lame.get(), recording.front().data(), recording.back().data(),
                                    static_cast<int>(recording[0].size()), bytes.data(), room);
  length += lame_encode_flush(lame.get(), bytes.data() + length, room - length);
  // The header overwrites the frame kept free for it at the start. It holds totals that are known
  // only after the flush, so it must come last.
  lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
  return {bytes.begin(), bytes.begin() + length};
}

}  // namespace bake
