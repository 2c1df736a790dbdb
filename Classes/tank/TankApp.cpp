/*
 * Starts the tank game on its logo scene, and pauses and resumes the director and the sound with
 * the app. The constructor clears the shared managers before onLaunch() builds a scene that may
 * use them.
 */
#include "tank/TankApp.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/LogoScene.h"
#include "tank/units/KVTools.h"

using namespace engine;

namespace tank {

TankApp::TankApp() {
  GameManager::forget();
  SoundManager::forget();
  KVTools::clear();
}

bool TankApp::onLaunch() {
  Director::get().replaceScene(LogoScene::scene());
  return true;
}

void TankApp::onBackground() {
  Director::get().pause();
  audio::PauseMusic();
  audio::PauseAllEffects();
}

void TankApp::onForeground() {
  Director::get().resume();
  audio::ResumeMusic();
  audio::ResumeAllEffects();
}

}  // namespace tank
