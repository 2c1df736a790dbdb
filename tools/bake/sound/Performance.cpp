// Scores played on the instrument bank and baked to MP3.
#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "tools/bake/sound/Score.h"

namespace bake {
namespace {

constexpr const char* kInstrumentBank = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double kRingSeconds = 2;
// Under the effects, so that a shot or a cry is heard over the music and the two together keep
// clear of full scale.
constexpr double kMusicDecibels = -24;
constexpr double kMeasuredSeconds = 3;

enum Controller { kVolume = 7, kPan = 10, kReverb = 91 };

// A velocity of 0 ends the note.
struct Event {
  size_t sample;
  int velocity;
  int channel;
  int key;

  auto operator<=>(const Event&) const = default;
};

std::vector<Event> EventsOf(const Score& score) {
  std::vector<Event> events;
  for (const Score::Note& note : score.notes) {
    events.push_back({SamplesIn(note.start), note.velocity, note.channel, note.key});
    events.push_back({SamplesIn(note.end), 0, note.channel, note.key});
  }
  std::ranges::sort(events);
  return events;
}

// What still rings at the end is heard at the start, as it will be once the piece comes round.
void CloseTheLoop(Recording& recording, size_t length) {
  for (auto& channel : recording) {
    for (size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void BakeScore(Job& job) {
  const auto score = ReadScore(job);
  if (!score) return;
  Recording recording = Perform(*score);
  if (recording.empty() || !Level(recording, kMusicDecibels, kMeasuredSeconds)) {
    job.fail({job.source()},
             std::string("no sound came of it; is ") + kInstrumentBank + " installed?");
    return;
  }
  job.write(score->output, EncodeMp3(recording));
}

const SourceKind kScores(".score", 3, BakeScore);

}  // namespace

Recording Perform(const Score& score) {
  // The library's first use sets up what all synthesisers share.
  static std::mutex setUp;
  std::unique_lock lock(setUp);
  const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(
      new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.55);
  const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> owner(
      new_fluid_synth(settings.get()), delete_fluid_synth);
  fluid_synth_t* synth = owner.get();
  if (fluid_synth_sfload(synth, kInstrumentBank, 0) == FLUID_FAILED) return {};
  for (const auto& [channel, program, volume, pan] : score.instruments) {
    fluid_synth_program_change(synth, channel, program);
    fluid_synth_cc(synth, channel, kVolume, volume);
    fluid_synth_cc(synth, channel, kPan, 64 + pan);
    fluid_synth_cc(synth, channel, kReverb, 45);
  }
  lock.unlock();

  Recording recording(2, std::vector<float>(SamplesIn(score.seconds + kRingSeconds)));
  size_t played = 0;
  const auto playUntil = [&](size_t sample) {
    fluid_synth_write_float(synth, static_cast<int>(sample - played), &recording[0][played], 0, 1,
                            &recording[1][played], 0, 1);
    played = sample;
  };
  for (const Event& event : EventsOf(score)) {
    playUntil(event.sample);
    fluid_synth_noteon(synth, event.channel, event.key, event.velocity);
  }
  playUntil(recording[0].size());
  if (score.loops) CloseTheLoop(recording, SamplesIn(score.seconds));
  RemoveOffset(recording, score.loops);
  return recording;
}

}  // namespace bake
