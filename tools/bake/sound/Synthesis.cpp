/*
 * Renders layers of sound sample by sample and adds them to one shared buffer. Mix builds a fresh
 * Player for each repetition, so phase, filters and noise start from rest and depend only on the
 * layer and the seed. A sample passes from its source through the optional filters, drive, offset
 * removal and tremolo to the envelope. AddRoom works on whatever the buffer holds when it is
 * called, so layers mixed in later get no echo.
 */
#include "tools/bake/sound/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kReleaseSeconds = 0.01;
constexpr double kVibratoDepth = 0.05;

double At(const Glide& glide, double share) {
  const double place = share * static_cast<double>(glide.size() - 1);
  const auto index = static_cast<size_t>(place);
  const double next = glide[std::min(index + 1, glide.size() - 1)];
  return glide[index] * std::pow(next / glide[index], place - static_cast<double>(index));
}

// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
 public:
  struct Outputs {
    double low, band, high;
  };

  // Less damping means a sharper resonance: at its centre frequency the band output is the input
  // times 1 / damping, about 2.9 times for 0.35.
  Outputs pass(double input, double hertz, double damping = 1.2) {
    // The tangent has its pole at half the sample rate; the cap at 0.45 keeps clear of it.
    const double g = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    // All three outputs depend on one another within the same sample, so `high` is solved for
    // first and the others follow from it.
    const double high = (input - (damping + g) * band_ - low_) / (1 + g * (g + damping));
    const double band = g * high + band_;
    const double low = g * band + low_;
    band_ = g * high + band;
    low_ = g * band + low;
    return {low, band, high};
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

class Player {
 public:
  Player(const SoundLayer& layer, unsigned seed, double transpose)
      : layer_(layer), random_(seed), transpose_(transpose) {}

  // Call it once a sample, in order: `time` only places the envelopes and wobbles, while phase and
  // filters advance by one sample with each call.
  double sample(double time) {
    const double share = time / layer_.seconds;
    double value = source(time, share);
    if (!layer_.low.empty()) value = low_.pass(value, At(layer_.low, share)).low;
    if (!layer_.high.empty()) value = high_.pass(value, At(layer_.high, share)).high;
    if (!layer_.band.empty()) value = band_.pass(value, At(layer_.band, share), 0.35).band;
    if (layer_.drive > 0) value = std::tanh(value * layer_.drive);
    value = offset_.pass(value);
    // Swings between 0.1 and 1, so the sound never quite vanishes.
    if (layer_.tremolo > 0) value *= 0.55 + 0.45 * std::cos(kTurn * layer_.tremolo * time);
    // Fades in over the attack and out over the last hundredth of a second, since a jump at either
    // end would click.
    const double edges =
        std::min({1.0, time / layer_.attack, (layer_.seconds - time) / kReleaseSeconds});
    return value * edges * std::pow(1 - share, layer_.decay) * layer_.gain;
  }

 private:
  double noise() { return 2.0 * random_() / std::minstd_rand::max() - 1; }

  double source(double time, double share) {
    const double wobble = kVibratoDepth * std::sin(kTurn * layer_.vibrato * time);
    const double hertz =
        At(layer_.pitch, share) * transpose_ * (1 + wobble + layer_.rough * jitter_ / 4);
    const double before = phase_;
    // Counts whole cycles and is never wrapped, because the bell multiplies it by 2.76 and 5.40,
    // which would jump at a wrap.
    phase_ += hertz / kSampleRate;
    // Drawn once a cycle rather than once a sample, so roughness shifts whole cycles instead of
    // adding hiss.
    if (std::floor(phase_) != std::floor(before)) jitter_ = noise();
    const double saw = 2 * (phase_ - std::floor(phase_)) - 1;

    switch (layer_.wave) {
      case Wave::kSine: return std::sin(kTurn * phase_);
      case Wave::kSquare: return saw < 0 ? 0.5 : -0.5;
      case Wave::kSaw: return saw;
      case Wave::kBell: return bell(share);
      case Wave::kNoise: return noise();
      case Wave::kCrackle: return crackle(hertz);
      case Wave::kVoice: return voice(saw, share);
    }
    return 0;
  }

  // The partials of a struck bar; the higher, the sooner they die.
  double bell(double share) const {
    double value = 0;
    for (const double partial : {1.0, 2.76, 5.40}) {
      // The first partial has an exponent of 0 and fades with the layer alone. Halfway through,
      // the second is down to 0.5^3.52, about 0.09 of its start.
      value +=
          std::sin(kTurn * phase_ * partial) * std::pow(1 - share, 2 * (partial - 1)) / partial;
    }
    return value;
  }

  // Bursts of noise at random moments, `hertz` of them a second.
  double crackle(double hertz) {
    constexpr double kFadeASample = 0.994;
    // The left side is even over 0..1, so a burst starts with a chance of hertz / kSampleRate in
    // each sample. Its strength lies between 0.5 and 2.5 and halves in about 115 samples.
    if ((noise() + 1) / 2 < hertz / kSampleRate) burst_ = 1.5 + noise();
    return (burst_ *= kFadeASample) * noise();
  }

  // A buzzing throat and its breath, through the resonances of a mouth.
  double voice(double saw, double share) {
    constexpr double kThirdFormant = 2700;
    const double throat = saw * (1 + layer_.rough * jitter_) + noise() * (0.08 + layer_.rough / 2);
    return formants_[0].pass(throat, At(layer_.jaw, share), 0.18).band +
           formants_[1].pass(throat, At(layer_.tongue, share), 0.12).band * 0.7 +
           formants_[2].pass(throat, kThirdFormant, 0.1).band * 0.25;
  }

  const SoundLayer& layer_;
  std::minstd_rand random_;
  double transpose_;
  double phase_ = 0;
  double jitter_ = 0;
  double burst_ = 0;
  Filter low_, high_, band_, formants_[3];
  OffsetRemover offset_;
};

}  // namespace

void Mix(const SoundLayer& layer, unsigned seed, std::vector<float>& samples) {
  for (int time = 0; time < layer.times; ++time) {
    // A seed of its own gives each repetition different noise. With a rise of 2, the fourth one
    // (time 3) is 6 semitones up, a factor of 2^0.5.
    Player player(layer, seed + time, std::exp2(layer.rise * time / 12));
    const size_t start = SamplesIn(layer.at + layer.every * time);
    const auto length = static_cast<size_t>(layer.seconds * kSampleRate);
    // Only ever grows the buffer, with silence, so layers may overlap or come in any order.
    samples.resize(std::max(samples.size(), start + length));
    for (size_t i = 0; i < length; ++i) {
      samples[start + i] += static_cast<float>(player.sample(static_cast<double>(i) / kSampleRate));
    }
  }
}

void AddRoom(double seconds, std::vector<float>& samples) {
  constexpr double kWallSeconds[] = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533, 0.0619};
  constexpr float kWetness = 0.09f;
  constexpr float kBrightness = 0.45f;
  samples.resize(samples.size() + SamplesIn(seconds));
  // A copy, so that each wall echoes the source and not the echoes of the walls before it.
  const std::vector<float> dry = samples;
  for (const double wall : kWallSeconds) {
    // Chosen so that an echo falls to a thousandth after `seconds`: for one second and the first
    // wall, 0.001^0.0297 is about 0.81 a round trip.
    const auto feedback = static_cast<float>(std::pow(0.001, wall / seconds));
    std::vector<float> line(SamplesIn(wall));
    float muffled = 0;
    for (size_t i = 0; i < dry.size(); ++i) {
      float& echo = line[i % line.size()];
      // A one-pole low-pass inside the loop, so echoes grow duller with each round trip. The slot
      // must be read here before it is overwritten below.
      muffled += (echo - muffled) * kBrightness;
      samples[i] += muffled * kWetness;
      echo = dry[i] + muffled * feedback;
    }
  }
}

}  // namespace bake
