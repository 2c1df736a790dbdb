// The monkey on small games: a scene with no way out is a dead end within a short run, one that a
// player can leave never is, and where the guide's hand points or slides, the monkey follows.
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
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
constexpr std::string_view kHand = "guide/shop/shou1.png";
constexpr Vec2 kFingertip{0.9f, 0.95f};
constexpr Vec2 kWay{-200, 0};  // Of a sliding hand.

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
  std::function<void(Vec2, Vec2)> onSwipe;

  Screen() {
    setTouchEnabled(true);
    setKeypadEnabled(true);
  }
  void keyBackClicked() override {
    if (onBack) onBack();
  }
  void ccTouchesBegan(Touches touches) override { start_ = touches.front().location; }
  void ccTouchesEnded(Touches touches) override {
    if (onTap) onTap(touches.front().location);
    if (onSwipe) onSwipe(start_, touches.front().location);
  }

 private:
  Vec2 start_;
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

int timesLed = 0;

// Where the hand points, only a finger on its tip leads on.
Scene* LeftWhereTheHandPoints() {
  Scene* scene = Scene::create();
  Screen* screen = AddScreen(scene);
  AddButton(screen, {0.5f, 0.5f});
  const Vec2 tip = WindowSize().at({0.7f, 0.3f});
  screen->addChild(Sprite::create(kHand, tip, kFingertip));
  screen->onTap = [tip](Vec2 location) {
    if (Distance(location, tip) > 20) return;
    ++timesLed;
    Leave(&LeftWhereTheHandPoints);
  };
  return scene;
}

// Where the hand slides, only a swipe along its way leads on.
Scene* LeftWhereTheHandSlides() {
  Scene* scene = Scene::create();
  Screen* screen = AddScreen(scene);
  AddButton(screen, {0.5f, 0.5f});
  const Vec2 start = WindowSize().at({0.6f, 0.3f});
  Sprite* hand = Sprite::create(kHand, start, kFingertip);
  hand->runAction(act::Forever(
      act::Sequence(act::MoveBy(1, kWay), act::Call([hand, start] { hand->setPosition(start); }))));
  screen->addChild(hand);
  screen->onSwipe = [start](Vec2 from, Vec2 to) {
    const bool alongTheWay = std::abs(from.y - start.y) < 20 && from.x <= start.x + 20 &&
                             from.x >= start.x + kWay.x - 20 && to.x - from.x < kWay.x * 0.75f;
    if (!alongTheWay) return;
    ++timesLed;
    Leave(&LeftWhereTheHandSlides);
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

TEST(Monkey, FollowsTheGuidesHand) {
  for (const SceneMaker make : {&LeftWhereTheHandPoints, &LeftWhereTheHandSlides}) {
    timesLed = 0;
    std::int64_t frames = 0;
    EXPECT_TRUE(Soak(make, frames));
    EXPECT_GE(timesLed, 50);
  }
  EXPECT_THAT(TakeContentReports(), testing::IsEmpty());
}

}  // namespace
}  // namespace playtest
