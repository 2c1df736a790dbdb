/*
 * Runs the opening as two timed steps. Both scenes are of the same class and differ in which timer
 * their factory sets, so a factory that schedules nothing would leave the run standing on its
 * scene.
 */
#include "frontend/startup/logo.h"

#include "core/DesignSpace.h"
#include "core/GameApp.h"
#include "frontend/startup/ComicLayer.h"

using namespace engine;

namespace {

constexpr float kFirstSceneSeconds = 0.05f;
constexpr float kWhiteSeconds = 0.01f;

}  // namespace

logo* logo::Create() {
  auto* scene = Make<logo>();
  scene->scheduleOnce(&logo::StartGame_WIN32, kFirstSceneSeconds);
  return scene;
}

logo* logo::CreateScene() {
  auto* scene = Make<logo>();
  scene->addChild(FitToWindow(ColorLayer::create(kWhite, kOpaque, kDesignSize)));
  scene->scheduleOnce(&logo::time, kWhiteSeconds);
  return scene;
}

void logo::StartGame_WIN32() { GameApp::ChangeScene(CreateScene()); }

void logo::time() { GameApp::FadeToScene(ComicLayer::CreateScene()); }
