/*
 * Builds the title scene and then the home screen on it: CreateScene either waits 2.5 seconds for
 * InitData to load the save first, or calls ShowHome at once.
 */
#include "frontend/startup/CFirstLogin.h"

#include "core/GameApp.h"
#include "frontend/home/ccbLoginMenu.h"

using namespace engine;

namespace {

constexpr float kTitleSeconds = 2.5f;

}  // namespace

Scene* CFirstLogin::CreateScene(bool init, bool direct) {
  Scene* scene = Scene::create();
  ccbFirstLogin* art = FitToWindow(OpenLayout<ccbFirstLogin>());
  auto* title = Make<CFirstLogin>(scene, art);
  scene->addChild(title, -1);
  scene->addChild(art, -1);
  if (init && !direct) {
    title->scheduleOnce(&CFirstLogin::InitData, kTitleSeconds);
  } else {
    // Nothing is loaded on this path, so the caller must come with the save already loaded.
    title->ShowHome(direct);
  }
  return scene;
}

void CFirstLogin::LoadGame() {
  GameApp::AudioInit1();
  GameApp::DataInit2();
  if (GameApp::s_VoiceOpen == 0) GameApp::AudioSetVoice();
}

void CFirstLogin::InitData() {
  LoadGame();
  ShowHome(false);
}

void CFirstLogin::ShowHome(bool openAchievements) {
  ccbLoginMenu::LoginScene(scene_, openAchievements);
  art_->Play("Untitled Timeline");
}
