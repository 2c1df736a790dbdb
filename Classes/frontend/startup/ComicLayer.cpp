/*
 * Plays the opening comic and chooses what follows it. ComicLayer takes the touches and passes
 * them to ccbComicLayer, whose layout callbacks lead from the first timeline to the second and
 * then to Over. Over goes on to a guide screen or to the title, while the tutorial option sends a
 * new player into a battle instead.
 */
#include "frontend/startup/ComicLayer.h"

#include "battle/CGameControler.h"
#include "core/GameApp.h"
#include "core/Sounds.h"
#include "engine/actions/Actions.h"
#include "frontend/CMainMenu.h"
#include "frontend/heroes/ccbChoseHero.h"
#include "frontend/startup/CFirstLogin.h"

using namespace engine;

namespace {

constexpr float kDeafSeconds = 0.1f;
constexpr float kTutorialDelay = 0.1f;

Sprite* MakeSkipHint() {
  Sprite* hint = Sprite::create("tu12/dianji1.png", {700, 25});
  hint->setScale(0.8f);
  hint->runAction(act::Forever(act::Sequence(act::ScaleTo(1, 1.2f), act::ScaleTo(1, 0.8f))));
  return hint;
}

void WelcomeNewPlayer() {
  GameApp::DataInit();
  GameApp::AudioInit2();
}

bool IsInGuide() {
  // Depends on the stage constants being numbered in the order of the guide.
  return GameApp::s_FirstLogin >= kStageHeroGuide && GameApp::s_FirstLogin <= kStageFirstLevel;
}

// The guide's screens are reached without the title screen, which loads for everyone else.
Scene* ResumeGuide() {
  CFirstLogin::LoadGame();
  switch (GameApp::s_FirstLogin) {
    case kStageHeroGuide: return ccbChoseHero::CreateScene();
    case kStageShopGuide: return CMainMenu::StartMenu(0, 0, true);
    default: return CMainMenu::StartMenu(-1, -1, false);
  }
}

}  // namespace

ccbComicLayer::ccbComicLayer() {
  BindCallback("over", &ccbComicLayer::Next);
  BindCallback("over2", &ccbComicLayer::Over);
  GameApp::AudioPlayEffect(sounds::kComic);
  if (GameApp::s_FirstLogin != kStageNewPlayer) {
    // A new player is given neither the hint nor the right to skip.
    m_bCanPress = true;
    addChild(MakeSkipHint(), 2);
  }
}

void ccbComicLayer::Skip() {
  if (m_bCanPress) Over();
}

void ccbComicLayer::SkipToTutorial() {
  WelcomeNewPlayer();
  scheduleOnce(&ccbComicLayer::StartGuide, kTutorialDelay);
}

void ccbComicLayer::Next() { Play("Default Timeline2"); }

void ccbComicLayer::Over() {
  // Further taps during the change of scene must not call Over again.
  m_bCanPress = false;
  if (GameApp::s_FirstLogin == kStageNewPlayer) {
    WelcomeNewPlayer();
    // Changed and saved before IsInGuide is asked, which thus sees the new stage.
    GameApp::s_FirstLogin = kStageReturning;
    GameApp::SaveGuide();
  }
  if (IsInGuide()) {
    GameApp::ChangeScene(ResumeGuide());
  } else {
    GameApp::FadeToScene(CFirstLogin::CreateScene(true, false));
  }
}

void ccbComicLayer::StartGuide() {
  Scene* scene = Scene::create();
  CGameControler* battle = CGameControler::NewGameControler(scene, kTutorialLevel, -1);
  battle->GameLoadingSecond();
  battle->GameStart();
  GameApp::ChangeScene(scene);
}

Scene* ComicLayer::CreateScene() {
  Scene* scene = Scene::create();
  ccbComicLayer* comic = FitToWindow(OpenLayout<ccbComicLayer>());
  scene->addChild(Make<ComicLayer>(comic), -1);
  scene->addChild(comic, -1);
  comic->Play();
  return scene;
}

ComicLayer::ComicLayer(ccbComicLayer* comic) : comic_(comic) {
  scheduleOnce(&ComicLayer::Start, kDeafSeconds);
}

void ComicLayer::Start() {
  if (GameApp::Options().tutorial && GameApp::s_FirstLogin == kStageNewPlayer) {
    // Touches stay off on this path, so a tap cannot call Over while StartGuide is pending.
    comic_->SkipToTutorial();
  } else {
    setTouchEnabled(true);
  }
}

void ComicLayer::ccTouchesBegan(Touches) { comic_->Skip(); }
