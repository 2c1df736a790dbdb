// The monkey's verdict on small games: a scene with no way out is a dead end within a short run,
// and one that a player can leave, however, never is.
#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/base/Report.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "tools/playtest/Monkey.h"

namespace playtest {
namespace {

using namespace engine;

constexpr std::int64_t kShortRun = 30000;
constexpr std::int64_t kLongestSearch = 12000;
constexpr std::string_view kButton = "tu/tiaozhan.png";
constexpr std::string_view kPressedButton = "tu/tiaozhan2.png";
constexpr std::string_view kCard = "tu2/xiaoguankai.png";

using SceneMaker = Scene* (*)();

class OneScene : public Application {
 public:
  explicit OneScene(SceneMaker make) : make_(make) {}
  bool onLaunch() override {
    Director::get().replaceScene(make_());
    return true;
  }
  void onBackground() override {}
  void onForeground() override {}

 private:
  SceneMaker make_;
};

// A window-sized layer that takes the back key and every finger, and does with them what it is
// told.
class Screen : public Layer {
 public:
  std::function<void()> onBack;
  std::function<void(Vec2)> onTap;

  Screen() {
    setTouchEnabled(true);
    setKeypadEnabled(true);
  }
  void keyBackClicked() override {
    if (onBack) onBack();
  }
  void ccTouchesEnded(Touches touches) override {
    if (onTap) onTap(touches.front().location);
  }
};

Screen* AddScreen(Scene* scene) {
  Screen* screen = Make<Screen>();
  scene->addChild(screen);
  return screen;
}

MenuItem* AddButton(Node* parent, Vec2 fractions, MenuItem::Handler handler = {}) {
  MenuItem* button =
      MenuItem::create(kButton, kPressedButton, std::move(handler), WindowSize().at(fractions));
  parent->addChild(Menu::create({button}));
  return button;
}

void Leave(SceneMaker make) { Director::get().replaceScene(make()); }

Scene* Stuck() {
  Scene* scene = Scene::create();
  Screen* screen = AddScreen(scene);
  for (const Vec2 place : {Vec2{0.2f, 0.8f}, Vec2{0.5f, 0.5f}, Vec2{0.8f, 0.2f}})
    AddButton(screen, place);
  return scene;
}

Scene* StuckAndSwallowing() {
  Scene* scene = Scene::create();
  scene->addChild(ColorLayer::create({20, 20, 20}, 255, WindowSize()));
  AddScreen(scene);
  return scene;
}

// The back key asks first, and only the answer leads on.
Scene* LeftByConfirmingTheBackKey() {
  Scene* scene = Scene::create();
  Screen* screen = AddScreen(scene);
  screen->onBack = [screen] {
    AddButton(screen, {0.9f, 0.9f}, [](MenuItem*) { Leave(&LeftByConfirmingTheBackKey); });
  };
  return scene;
}

// Among buttons that do nothing, a card in a corner that no button covers.
Scene* LeftByTheCard() {
  Scene* scene = Scene::create();
  Screen* screen = AddScreen(scene);
  for (const Vec2 place : {Vec2{0.3f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{0.7f, 0.5f}})
    AddButton(screen, place);
  Sprite* card = Sprite::create(kCard, WindowSize().at({0.08f, 0.92f}));
  screen->addChild(card);
  screen->onTap = [card](Vec2 location) {
    if (card->worldBox().contains(location)) Leave(&LeftByTheCard);
  };
  return scene;
}

bool Soak(SceneMaker make, std::int64_t& frames) {
  Session session;
  const bool passed = PlayMonkey(
      session, [make] { return std::make_unique<OneScene>(make); }, 1, kShortRun);
  frames = session.frames();
  return passed;
}

TEST(Monkey, ASceneWithNoWayOutIsADeadEndWithinAShortRun) {
  for (const SceneMaker make : {&Stuck, &StuckAndSwallowing}) {
    std::int64_t frames = 0;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Soak(make, frames));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("a dead end"));
    EXPECT_LT(frames, kLongestSearch);
  }
  TakeContentReports();
}

TEST(Monkey, AScenePlayersCanLeaveIsNoDeadEnd) {
  for (const SceneMaker make : {&LeftByConfirmingTheBackKey, &LeftByTheCard}) {
    std::int64_t frames = 0;
    EXPECT_TRUE(Soak(make, frames));
    EXPECT_GE(frames, kShortRun);
  }
  EXPECT_THAT(TakeContentReports(), testing::IsEmpty());
}

}  // namespace
}  // namespace playtest
