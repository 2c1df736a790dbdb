/*
 * Builds the main menu and routes its buttons: settings opens a popup over the scene, start leads
 * on to the chapters, and the infinite button only shows a short toast. Start works in two steps,
 * a loading panel first and the scene change from a scheduled callback.
 */
#include "tank/scenes/MenuScene.h"

#include "engine/app/Application.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/ChapterScene.h"
#include "tank/ui/TheAlert.h"
#include "tank/ui/ZRToast.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kSettingsButtonTag = 10;
constexpr float kComingSoonSeconds = 0.75f;

}  // namespace

bool MenuScene::init() {
  Game().setIsKeyBackClicked(false);
  Game().setCountPointNum(0);
  setKeypadEnabled(true);

  addChild(Sprite::create("bg_new.png", Window(kCentre)));
  addChild(Sprite::create("logo_tank.png", Window(0.3f, 0.75f)));

  const auto openSettings = [this] { addChild(TheAlert::create(TheAlert::kSettings)); };
  const auto comingSoon = [this] {
    addChild(ZRToast::create("即将开启，敬请期待", kToastFontSize, kComingSoonSeconds));
  };
  MenuItem* settings = Button({"sound.png", "sound1.png"}, openSettings, Window(0.8f, 0.9f));
  settings->setTag(kSettingsButtonTag);
  addChild(Menu::create(
      {settings, Button({"about.png", "about1.png"}, about, Window(0.9f, 0.9f)),
       Button(
           {"gameStart.png", "gameStart1.png"}, [this] { start(); }, Window(0.28f, 0.45f)),
       Button({"infinite.png", "infinite1.png"}, comingSoon, Window(0.28f, 0.25f))}));

  KeepMusicGoing();
  return true;
}

void MenuScene::keyBackClicked() { exitGame(); }

void MenuScene::start() {
  Play(kClickSound);
  AddLoadingPanel(this, 0);
  // Even with no delay this runs from the scheduler and not inside the button's callback, so the
  // loading panel is in place before the chapter scene is built.
  scheduleOnce(&MenuScene::toChapterScene, 0);
}

void MenuScene::toChapterScene() { CutTo(ChapterScene::scene()); }

}  // namespace tank
