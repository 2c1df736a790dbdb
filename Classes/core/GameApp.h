// The shooter's application object: its life cycle, its saved state, its sound and its scenes.
#pragma once

#include <string>
#include <string_view>

#include "core/SavedState.h"
#include "engine/app/Application.h"
#include "engine/scene/Director.h"

struct GameOptions {
  std::string leaderboardHost;  // HOST[:PORT]; empty for none.
  bool tutorial = false;        // A new player starts with the tutorial battle.
};

using eTransition = engine::Transition;

class GameApp : public engine::Application, public SavedState {
 public:
  // Puts every class-level value back to what it is at a first start.
  explicit GameApp(GameOptions options = {});
  ~GameApp() override;

  bool onLaunch() override;
  void onBackground() override;
  void onForeground() override;

  static const GameOptions& Options() { return options_; }

  // A weapon's display on the hero (see kFirstBladeDisplay); -1 for what is no weapon.
  static int WeaponIndex(int weapon);
  // Frames between two shots.
  static int WeaponSpeed(int weapon);
  // At the weapon's present upgrade level.
  static int WeaponDamage(int weapon);

  // The music of the menus, and that of the first battle.
  static void AudioInit1();
  static void AudioInit2();
  static void AudioPlayBgm(std::string_view path, bool loop = true);
  // Silences the effects too, until the next music starts.
  static void AudioStopBgm();
  // The music alone.
  static void AudioStopB();
  static void AudioPause();
  static void AudioResume();
  // The effect's id; -1 with the sound off.
  static int AudioPlayEffect(std::string_view path);
  // Effects are short, so they are left to end by themselves.
  static void AudioStopEffect(int /*id*/) {}
  static void AudioSetVoice();
  // Flips the sound switch. Saving it, and starting or stopping the music, is up to the caller.
  static void AudioSwitch();

  // A null scene is ignored.
  static void ChangeScene(engine::Scene* scene);
  static void ChangeScene(engine::Scene* scene, eTransition kind, float seconds);
  static void FadeToScene(engine::Scene* scene) { ChangeScene(scene, eTransition::kFade, 1); }

  // The effects' volume, kept while they are muted.
  static inline int m_voice;

 private:
  static inline GameOptions options_;
};
