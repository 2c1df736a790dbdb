// Music and sound effects by file name. Without a sound device everything runs, silently.
#pragma once

#include <functional>
#include <string_view>

namespace engine::audio {

// False, with a line in the log, when there is no device.
bool Open();
// Stops everything and forgets every sound; the device stays as it is.
void End();
void Close();

void PreloadMusic(std::string_view name);
void PlayMusic(std::string_view name, bool loop);
void StopMusic();
void PauseMusic();
void ResumeMusic();
// The track that was started and not stopped; empty when there is none.
std::string_view CurrentMusic();

void PreloadEffect(std::string_view name);
// Gives the number of this playing, from 1 up.
int PlayEffect(std::string_view name);
void StopAllEffects();
void PauseAllEffects();
void ResumeAllEffects();

// 0 to 100; 100 at the start.
float EffectsVolume();
void SetEffectsVolume(float volume);

// Hears the name of every effect that is played: the ears of a run without a device.
void SetEffectListener(std::function<void(std::string_view)> listener);

// Once a step: starts the effects that were asked for, each once, as soon as it is decoded.
void Update();

}  // namespace engine::audio
