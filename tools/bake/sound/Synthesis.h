// One layer of a sound effect: a source, filters and an envelope.
#pragma once

#include <vector>

#include "tools/bake/sound/Recording.h"

namespace bake {

enum class Wave { kSine, kSquare, kSaw, kBell, kNoise, kCrackle, kVoice };

// Values spread evenly over the layer's length, with an even glide in pitch between them.
using Glide = std::vector<double>;

struct SoundLayer {
  Wave wave = Wave::kSine;
  double at = 0;
  double seconds = 0.2;
  double gain = 1;
  double attack = 0.002;
  double decay = 2;  // 0 holds, 1 falls in a line, more falls ever more sharply.
  Glide pitch = {440};
  Glide low, high, band;  // Filters' frequencies.
  Glide jaw = {700};      // A voice's two formants.
  Glide tongue = {1200};
  double rough = 0;
  double vibrato = 0;  // Rates in Hz.
  double tremolo = 0;
  double drive = 0;
  double times = 1;
  double every = 0.1;
  double rise = 0;  // Semitones from one time to the next.
};

// Adds the layer to the samples, which grow as needed.
void Mix(const SoundLayer& layer, unsigned seed, std::vector<float>& samples);

// Adds the echoes of a room that take about this long to die.
void AddRoom(double seconds, std::vector<float>& samples);

}  // namespace bake
