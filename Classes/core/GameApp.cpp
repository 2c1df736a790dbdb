/*
 * Drives the application's life cycle and puts sound and scene changes behind static functions.
 * The sound switch s_VoiceOpen is checked before AudioPlayBgm, AudioPlayEffect and AudioResume do
 * anything, while stopping and pausing work regardless of it. Muting moves the effects' volume
 * into m_voice, and restoring takes it back from there. Scene changes freeze the running scene
 * before the Director gets the next one.
 */
#include "core/GameApp.h"

#include "core/Common.h"
#include "core/Leaderboard.h"
#include "core/Routes.h"
#include "core/Sounds.h"
#include "core/Weapons.h"
#include "engine/audio/Audio.h"

using namespace engine;

namespace {

constexpr int kFirstKeptVolume = 50;
constexpr float kFullVolume = 100;

constexpr std::string_view kEarlyMusic[] = {sounds::kHomeMusic,      "MS/Music/level1/1.mp3",
                                            "MS/Music/level1/2.mp3", sounds::kTutorialMusic,
                                            "MS/Music/level2/2.mp3", sounds::kShopMusic,
                                            sounds::kChaptersMusic,  sounds::kMoreMusic};

bool SoundIsOn() { return GameApp::s_VoiceOpen != 0; }

void MuteEffects() {
  // Read before the volume is set to 0, or RestoreEffects would bring back silence.
  GameApp::m_voice = static_cast<int>(audio::EffectsVolume());
  audio::SetEffectsVolume(0);
}

void RestoreEffects() { audio::SetEffectsVolume(static_cast<float>(GameApp::m_voice)); }

void FreezeRunningScene() {
  Scene* running = Director::get().runningScene();
  if (!running) return;
  // Keeps the old scene's own actions from running on during a timed transition.
  running->stopAllActions();
  running->pause();
}

}  // namespace

GameApp::GameApp(GameOptions options) {
  options_ = std::move(options);
  // Gives RestoreEffects a volume to use before anything has been muted.
  m_voice = kFirstKeptVolume;
  ResetToFirstStart();
  audio::PreloadEffect(sounds::kComic);
}

GameApp::~GameApp() {
  CHttpHandle::DestroyInstance();
  audio::End();
}

bool GameApp::onLaunch() {
  LoadGuide();
  Director::get().replaceScene(routes::Logo());
  return true;
}

void GameApp::onBackground() {
  Director::get().pause();
  audio::PauseMusic();
  audio::PauseAllEffects();
  MuteEffects();
}

void GameApp::onForeground() {
  Director::get().resume();
  audio::ResumeMusic();
  audio::ResumeAllEffects();
  RestoreEffects();
}

int GameApp::WeaponIndex(int weapon) { return IsWeapon(weapon) ? WeaponFacts(weapon).display : -1; }

int GameApp::WeaponSpeed(int weapon) { return WeaponFacts(weapon).fireInterval; }

// The weapon has to be a real one: unlike WeaponIndex, this does not check it before indexing
// s_WeaponLevel.
int GameApp::WeaponDamage(int weapon) {
  return WeaponFacts(weapon).damage.at(s_WeaponLevel[weapon]);
}

void GameApp::AudioInit1() {
  for (std::string_view music : kEarlyMusic) audio::PreloadMusic(music);
}

void GameApp::AudioInit2() { audio::PreloadMusic(sounds::kTutorialMusic); }

void GameApp::AudioPlayBgm(std::string_view path, bool loop) {
  if (!SoundIsOn()) return;
  // AudioStopBgm leaves the effects at 0 without touching m_voice, so the next music brings them
  // back at full volume.
  audio::SetEffectsVolume(kFullVolume);
  audio::PlayMusic(path, loop);
}

void GameApp::AudioStopBgm() {
  audio::StopMusic();
  audio::StopAllEffects();
  audio::SetEffectsVolume(0);
}

void GameApp::AudioStopB() { audio::StopMusic(); }

void GameApp::AudioPause() {
  audio::PauseAllEffects();
  audio::PauseMusic();
}

void GameApp::AudioResume() {
  if (!SoundIsOn()) return;
  audio::ResumeAllEffects();
  audio::ResumeMusic();
}

int GameApp::AudioPlayEffect(std::string_view path) {
  return SoundIsOn() ? audio::PlayEffect(path) : -1;
}

void GameApp::AudioSetVoice() {
  if (SoundIsOn()) {
    RestoreEffects();
  } else {
    MuteEffects();
  }
}

void GameApp::AudioSwitch() {
  // Flipped first, because AudioSetVoice acts on the new value.
  s_VoiceOpen = SoundIsOn() ? 0 : 1;
  AudioSetVoice();
}

void GameApp::ChangeScene(Scene* scene) {
  // Tested before the freeze, so a null scene leaves the present one running.
  if (!scene) return;
  FreezeRunningScene();
  Director::get().replaceScene(scene);
}

void GameApp::ChangeScene(Scene* scene, eTransition kind, float seconds) {
  if (!scene) return;
  FreezeRunningScene();
  Director::get().replaceScene(scene, kind, seconds);
}
