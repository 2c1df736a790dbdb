/*
 * Plays music and effects by name through SDL_mixer and caches what it loads. PlayEffect only
 * marks an effect as wanted; another thread decodes the file, and Update collects the finished
 * chunk and starts it. Music is loaded and played directly. The state struct holds what End
 * forgets, while hasDevice and effectListener outlast it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <future>
#include <utility>

#include "engine/base/NameMap.h"
#include "engine/base/Report.h"
#include "engine/resources/Content.h"

namespace engine::audio {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 32;
constexpr int kEveryChannel = -1;
// More of one effect at once is only louder.
constexpr int kMostVoicesOfAnEffect = 3;
constexpr float kFullVolume = 100;

// While `decoding` is valid the chunk still belongs to the future; Update moves it into `chunk`
// once.
struct Effect {
  std::future<Mix_Chunk*> decoding;  // Off the main thread, so that a first use costs no frame.
  Mix_Chunk* chunk = nullptr;
  int group = 0;
  bool wanted = false;
};

struct State {
  NameMap<Mix_Music*> music;
  NameMap<Effect> effects;
  std::string currentMusic;
  float effectsVolume = kFullVolume;
  int effectsPlayed = 0;
};

bool hasDevice = false;
State state;
std::function<void(std::string_view)> effectListener;

// Checked with or without a device, so that a silent run still finds what is missing.
bool IsPlayable(std::string_view name) {
  const bool exists = ContentExists(name);
  if (!exists) ReportContent(name, "no such sound");
  return exists && hasDevice;
}

Mix_Music* Music(std::string_view name) {
  return FindOrMake(state.music, name, [name]() -> Mix_Music* {
    if (!IsPlayable(name)) return nullptr;
    Mix_Music* music = Mix_LoadMUS(ContentPath(name).c_str());
    if (!music) ReportContent(name, Mix_GetError());
    return music;
  });
}

Effect& EffectNamed(std::string_view name) {
  return FindOrMake(state.effects, name, [name] {
    // The number of effects known so far gives each its own mixer group, which Start uses to find
    // its voices.
    Effect effect{.group = static_cast<int>(state.effects.size())};
    if (IsPlayable(name)) {
      // The task owns a copy of the path, since the caller's name may be gone before decoding
      // ends.
      effect.decoding = std::async(
          std::launch::async, [path = ContentPath(name)] { return Mix_LoadWAV(path.c_str()); });
    }
    return effect;
  });
}

void Start(const Effect& effect) {
  int voices = 0;
  for (int channel = 0; channel < kChannels; ++channel) {
    // Both tests are needed, because a channel still reports its last chunk after it has finished.
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect.chunk) ++voices;
  }
  // Below three voices the mixer picks any free channel. A fourth start takes over the channel of
  // the oldest voice in the group instead.
  const int place = voices < kMostVoicesOfAnEffect ? kEveryChannel : Mix_GroupOldest(effect.group);
  const int channel = Mix_PlayChannel(place, effect.chunk, 0);
  // Without this tag Mix_GroupOldest could not find the voice later. If no channel was free the
  // result is -1, and the sound is dropped.
  if (channel >= 0) Mix_GroupChannel(channel, effect.group);
}

}  // namespace

bool Open() {
  hasDevice = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
              Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
  if (!hasDevice) {
    Log(fmt::format("playing without sound: {}", SDL_GetError()));
    return false;
  }
  Mix_Init(MIX_INIT_MP3);
  Mix_AllocateChannels(kChannels);
  return true;
}

void End() {
  StopMusic();
  StopAllEffects();
  for (auto& [name, music] : state.music) Mix_FreeMusic(music);
  for (auto& [name, effect] : state.effects) {
    // A valid future means that Update has not taken the chunk yet; get waits for the decoder, so
    // that its result is freed too.
    Mix_FreeChunk(effect.decoding.valid() ? effect.decoding.get() : effect.chunk);
  }
  state = {};
  // Resetting the state does not reach the mixer, whose channels would keep their old volume.
  SetEffectsVolume(kFullVolume);
}

void Close() {
  // Needs the device, so it comes before hasDevice is cleared.
  End();
  if (!std::exchange(hasDevice, false)) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void PreloadMusic(std::string_view name) { Music(name); }

void PlayMusic(std::string_view name, bool loop) {
  StopMusic();
  // Set after StopMusic, which clears it, and whether or not the track can be played.
  state.currentMusic = name;
  if (Mix_Music* music = Music(name)) Mix_PlayMusic(music, loop ? -1 : 0);
}

void StopMusic() {
  state.currentMusic.clear();
  if (hasDevice) Mix_HaltMusic();
}

void PauseMusic() {
  if (hasDevice) Mix_PauseMusic();
}

void ResumeMusic() {
  if (hasDevice) Mix_ResumeMusic();
}

std::string_view CurrentMusic() { return state.currentMusic; }

void PreloadEffect(std::string_view name) { EffectNamed(name); }

int PlayEffect(std::string_view name) {
  // A flag and not a count: two calls before the next Update start one voice, though each gets its
  // own number.
  EffectNamed(name).wanted = true;
  if (effectListener) effectListener(name);
  return ++state.effectsPlayed;
}

void StopAllEffects() {
  // Keeps an effect that is still being decoded from starting after the stop.
  for (auto& [name, effect] : state.effects) effect.wanted = false;
  if (hasDevice) Mix_HaltChannel(kEveryChannel);
}

void PauseAllEffects() {
  if (hasDevice) Mix_Pause(kEveryChannel);
}

void ResumeAllEffects() {
  if (hasDevice) Mix_Resume(kEveryChannel);
}

float EffectsVolume() { return state.effectsVolume; }

void SetEffectsVolume(float volume) {
  state.effectsVolume = std::clamp(volume, 0.f, kFullVolume);
  // Scales 0 to 100 onto the mixer's 0 to 128, so 50 gives 64.
  const auto level = static_cast<int>(state.effectsVolume / kFullVolume * MIX_MAX_VOLUME);
  if (hasDevice) Mix_Volume(kEveryChannel, level);
}

void SetEffectListener(std::function<void(std::string_view)> listener) {
  effectListener = std::move(listener);
}

void Update() {
  if (!hasDevice) return;
  for (auto& [name, effect] : state.effects) {
    if (effect.decoding.valid()) {
      // Only asks, without waiting, so that a slow decode does not hold up the step. `wanted`
      // stays set and the effect starts in a later Update.
      if (effect.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
      effect.chunk = effect.decoding.get();
      if (!effect.chunk) ReportContent(name, "cannot be decoded");
    }
    // The request is cleared even when there is no chunk to play.
    if (std::exchange(effect.wanted, false) && effect.chunk) Start(effect);
  }
}

}  // namespace engine::audio
