/*
 * Turns the Music and Sound numbers into files and plays them through the engine's audio, reading
 * the player's switches at every call. The enum values are indexes into the two file tables, so
 * the order of each table must follow its enum. The one manager preloads when it is built on first
 * use, and after forget() the next use builds and preloads again.
 */
#include "tank/SoundManager.h"

#include <array>
#include <optional>

#include "engine/audio/Audio.h"
#include "tank/Settings.h"

using namespace engine;

namespace tank {
namespace {

constexpr std::array kMusicFiles{"mp3/music_theme.mp3", "mp3/music_level_a.mp3",
                                 "mp3/music_level_b.mp3", "mp3/music_level_c.mp3",
                                 "mp3/music_level_boss.mp3"};

constexpr std::array kSoundFiles{
    "mp3/music_level_boss.mp3", "mp3/sfx_explosiontank.mp3", "mp3/sfx_plasma.mp3",
    "mp3/sfx_sonic.mp3",        "mp3/sfx_click.mp3",         "mp3/sfx_clickchapter.mp3",
    "mp3/sfx_cancel.mp3",       "mp3/sfx_buy.mp3",           "mp3/sfx_money.mp3",
    "mp3/sfx_fire1.mp3",        "mp3/sfx_fire2.mp3",         "mp3/sfx_fire3.mp3",
    "mp3/sfx_fire4.mp3",        "mp3/sfx_drop.mp3",          "mp3/sfx_starbomb.mp3",
    "mp3/sfx_walk.mp3",         "mp3/sfx_star.mp3",          "mp3/sfx_victory.mp3",
    "mp3/sfx_defeat.mp3",       "mp3/sfx_whistle.mp3"};
// Ties the table's length to the last enumerator. It can't notice two swapped entries, and a sound
// added after kWhistleSound needs this line changed too.
static_assert(kSoundFiles.size() == kWhistleSound + 1);

constexpr std::array kPreloadedEffects{
    kSoundFiles[kVictorySound],       kSoundFiles[kDefeatSound],
    kSoundFiles[kTankDestroyedSound], "mp3/sfx_explosionboss.mp3",
    kSoundFiles[kCancelSound],        kSoundFiles[kPlasmaSound],
    kSoundFiles[kSonicSound],         kSoundFiles[kClickSound],
    kSoundFiles[kBombsFallSound],     kSoundFiles[kBombsBurstSound],
    kSoundFiles[kEngineSound],        kSoundFiles[kStarSound],
    kSoundFiles[kBuySound],           kSoundFiles[kChapterClickSound],
    kSoundFiles[kMoneySound],         kSoundFiles[kFireSound1],
    kSoundFiles[kFireSound2],         kSoundFiles[kFireSound3],
    kSoundFiles[kFireSound4],         "mp3/sfx_explosion.mp3",
    kSoundFiles[kWhistleSound]};

std::optional<SoundManager> instance;

}  // namespace

SoundManager::SoundManager() {
  for (const char* file : kMusicFiles) audio::PreloadMusic(file);
  for (const char* file : kPreloadedEffects) audio::PreloadEffect(file);
}

SoundManager* SoundManager::sharedEngine() {
  // The constructor is private, so the object is made here and moved in; emplace() could not reach
  // it.
  if (!instance) instance = SoundManager();
  return &*instance;
}

void SoundManager::forget() { instance.reset(); }

void SoundManager::PlayBGM(int number) {
  // With the switch off this returns without touching the current track, so turning music off also
  // takes a call of stopBackgroundMusic().
  if (!saved::kMusicOn.get() || number < 0 || number >= std::ssize(kMusicFiles)) return;
  audio::PlayMusic(kMusicFiles[number], true);
}

void SoundManager::PlaySFX(int number) {
  if (!saved::kEffectsOn.get() || number < 0 || number >= std::ssize(kSoundFiles)) return;
  audio::PlayEffect(kSoundFiles[number]);
}

void SoundManager::stopBackgroundMusic() { audio::StopMusic(); }

// Any current track counts, so KeepMusicGoing() leaves battle music running as well.
bool SoundManager::isBackgroundMusicPlaying() const { return !audio::CurrentMusic().empty(); }

void KeepMusicGoing() {
  if (!SoundManager::sharedEngine()->isBackgroundMusicPlaying()) Play(kThemeMusic);
}

}  // namespace tank
