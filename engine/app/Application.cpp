/*
 * Passes a host's calls on to the single application and the engine's services. StartUp keeps the
 * host's functions and sizes the window before it makes and launches the game, and ShutDown clears
 * this state so that StartUp can work again.
 */
#include "engine/app/Application.h"

#include "engine/armature/Armature.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/render/Typesetter.h"
#include "engine/scene/Director.h"
#include "engine/storage/Store.h"

namespace engine {
namespace {

std::unique_ptr<Application> application;
native::HostCalls hostCalls;
bool inBackground = false;

}  // namespace

void exitGame() {
  if (hostCalls.exitGame) hostCalls.exitGame();
}

void about() {
  if (hostCalls.about) hostCalls.about();
}

namespace native {

bool StartUp(Size frame, const ApplicationFactory& factory, HostCalls host) {
  if (application) return true;
  hostCalls = std::move(host);
  Director::get().setWindowSize(frame);
  application = factory();
  return application->onLaunch();
}

void Frame() {
  http::DeliverReplies();
  Director::get().step();
  audio::Update();
  store::Flush();
}

void EnterBackground() {
  // The exchange ignores a repeated notice, so onBackground and onForeground keep alternating.
  if (!application || std::exchange(inBackground, true)) return;
  input::LiftAllFingers();
  application->onBackground();
}

void EnterForeground() {
  if (std::exchange(inBackground, false)) application->onForeground();
}

void ShutDown() {
  http::CancelAll();
  Director::get().clear();
  input::LiftAllFingers();
  application.reset();
  inBackground = false;
  hostCalls = {};
  DrainPool();

  audio::End();
  armature_library::Purge();
  animation_cache::Purge();
  frame_cache::Purge();
  Texture::purgeCache();
  CloseFonts();
  // Comes last, so that anything stored while the scenes and the application ended is flushed too.
  store::Flush();
}

}  // namespace native

}  // namespace engine
