// A piece of music as notes in time, read from a `.score` source.
#pragma once

#include "tools/bake/pipeline/Job.h"
#include "tools/bake/sound/Recording.h"

namespace bake {

// General MIDI's.
constexpr int kDrumChannel = 9;

struct Score {
  struct Instrument {
    int channel;
    int program;
    int volume;
    int pan;
  };
  struct Note {
    double start;
    double end;
    int channel;
    int key;
    int velocity;
  };

  std::string output;
  std::vector<Instrument> instruments;
  std::vector<Note> notes;
  double seconds = 0;
  bool loops = true;
};

std::optional<Score> ReadScore(Job& job);

// Plays it on the instrument bank. Empty when the bank cannot be read.
Recording Perform(const Score& score);

}  // namespace bake
