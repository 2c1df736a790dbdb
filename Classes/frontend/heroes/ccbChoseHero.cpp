/*
 * Runs the hero choice and the robot that is put together part by part on it. A choice comes in by
 * touch or button, goes through Choose, and plays a timeline; the callbacks bound in the
 * constructor then lead to over, which opens the main menu. Appear starts a scan that repeats, and
 * its first pass has Show build the robot from the counts in GameApp. When guiding_ is set,
 * choices are refused, Show awards the first part, and Guide1 to Guide3 lead out of the screen
 * after six seconds.
 */
#include "frontend/heroes/ccbChoseHero.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "core/GameApp.h"
#include "engine/base/System.h"
#include "frontend/CMainMenu.h"
#include "frontend/GuideBoard.h"
#include "frontend/startup/CFirstLogin.h"

using namespace engine;

namespace {

// A hero's place on the screen.
struct Booth {
  int tag;
  std::string_view button;
  std::string_view pressedButton;
  int buttonZ;  // The robot's button stands over the robot.
  std::string_view chosenTimeline;
};

// Indexed by HeroType, so the entries must keep the order of that enum; the tags need not follow
// it.
constexpr Booth kBooths[kHeroCount] = {
    {2, "tu14/xuanze.png", "tu14/xuanze2.png", 0, "Default Timeline1"},
    {1, "tu14/xuanze.png", "tu14/xuanze2.png", 0, "Default Timeline2"},
    {3, "tu14/xuan.png", "tu14/xuan2.png", 3, "Default Timeline3"},
};
constexpr int kButtonTag = 1;
constexpr int kRobotTag = 2;
constexpr float kSoldierEdge = 230;
constexpr float kRangerEdge = 570;

constexpr int kSoldierNameTag = 101;
constexpr int kRangerNameTag = 102;
constexpr Strip kSoldierName{"Animation/HeroName/a", 6, {59, 201}};
constexpr Strip kRangerName{"Animation/HeroName/b", 6, {55, 201}};

constexpr Strip kScan{"tu14/jixie/yi", 6, {342, 373}};
constexpr Vec2 kRobotTop{0, -10};
constexpr Vec2 kTopCentre{0.5f, 1};
constexpr float kScanPause = 3;
constexpr float kTalkSeconds = 3;

constexpr Strip kLimbSparks{"Animation/buybody/2/", 4, {143, 208}};
constexpr Strip kChestSparks{"Animation/buybody/1/", 4, {144, 95}};

struct Weld {
  const Strip& sparks;
  Vec2 position;
  float scaleX;
};

// Indexed by part. The positions are in the screen's space, because FitPart adds the sparks to the
// screen and not to the robot. A scaleX of -1 mirrors the strip for the other side.
constexpr Weld kWelds[kRobotPartCount] = {
    {kLimbSparks, {363, 152}, -1}, {kLimbSparks, {455, 152}, 1}, {kLimbSparks, {322, 290}, -1},
    {kLimbSparks, {495, 290}, 1},  {kLimbSparks, {406, 320}, 1}, {kChestSparks, {406, 260}, 1},
};

// Calls itself after each glint, so that every wait is drawn anew, where act::Forever would repeat
// the first one. A draw of 7 waits 1.7 seconds. The strip is captured by reference and must
// outlive the sprite, as the constants above do.
void GlintNowAndThen(Sprite* name, const Strip& glint) {
  const float wait = 1 + static_cast<float>(RandomBelow(20)) / 10;
  name->runAction(act::Sequence(act::Delay(wait), Animate(glint),
                                act::Call([name, &glint] { GlintNowAndThen(name, glint); })));
}

Sprite* MakeName(const Strip& glint) {
  Sprite* name = Sprite::create(glint.picture(glint.frames));
  GlintNowAndThen(name, glint);
  return name;
}

// Every part is laid with its corner on the robot's origin, so its place on the body has to be in
// the picture itself.
Sprite* MakePart(int part) {
  return Sprite::create(fmt::format("tu14/jixie/ren{}.png", part + 1), {}, kCorner);
}

}  // namespace

Scene* ccbChoseHero::CreateScene() {
  Scene* scene = Scene::create();
  ccbChoseHero* screen = FitToWindow(OpenLayout<ccbChoseHero>());
  scene->addChild(screen);
  screen->Play();
  return scene;
}

ccbChoseHero::ccbChoseHero() {
  BindButton("On1", &ccbChoseHero::OnHero1);
  BindButton("On2", &ccbChoseHero::OnHero2);
  for (const char* name : {"over", "over1", "over2"}) BindCallback(name, &ccbChoseHero::over);
  BindCallback("start", &ccbChoseHero::Appear);
  GameApp::AudioStopB();
  setKeypadEnabled(true);
}

void ccbChoseHero::onNodeLoaded(Node*) {
  s_pccbChoseHero = this;
  Part(kSoldierNameTag)->addChild(MakeName(kSoldierName));
  Part(kRangerNameTag)->addChild(MakeName(kRangerName));
  setTouchEnabled(true);
  for (HeroType hero : {kSoldier, kRanger, kRobot}) {
    const Booth& booth = kBooths[hero];
    Part(booth.tag)->addChild(MenuItem::create(booth.button, booth.pressedButton,
                                               [this, hero](MenuItem*) { Choose(hero); }),
                              booth.buttonZ, kButtonTag);
  }
  guiding_ = GameApp::s_FirstLogin == kStageHeroGuide;
  if (guiding_) Guide1();
}

// In design units, so the edges hold for any window size. Both edges, 230 and 570, belong to the
// robot in the middle.
void ccbChoseHero::ccTouchesBegan(Touches touches) {
  const float x = ToDesign(touches.front().location).x;
  if (x < kSoldierEdge) return OnHero1();
  x > kRangerEdge ? OnHero2() : OnHero3();
}

void ccbChoseHero::keyBackClicked() {
  busy_ = true;
  GameApp::ChangeScene(CFirstLogin::CreateScene(false, false));
}

// One press may arrive both as a touch and through a button. busy_ lets the first through and
// refuses the rest until the scene changes.
void ccbChoseHero::Choose(HeroType hero) {
  if (busy_ || guiding_) return;
  busy_ = true;
  GameApp::ChooseHero(hero);
  Play(kBooths[hero].chosenTimeline);
}

void ccbChoseHero::over() { GameApp::ChangeScene(CMainMenu::StartMenu(-1, -1, false)); }

void ccbChoseHero::Appear() {
  const auto hum = [this] {
    if (!busy_ && !guiding_) GameApp::AudioPlayEffect("MS4/bodyscan.mp3");
  };
  Sprite* scan = Sprite::create(kScan.picture(1), kRobotTop, kTopCentre);
  // Show is called on every pass but returns at once when the robot exists. The scan lies at 1,
  // over the robot at 0 and under its button at 3.
  scan->runAction(act::Forever(act::Sequence(
      act::Call(hum), Animate(kScan), act::Call([this] { Show(); }), act::Delay(kScanPause))));
  Part(kBooths[kRobot].tag)->addChild(scan, 1);
}

void ccbChoseHero::Show() {
  if (robot_) return;
  const bool complete = GameApp::s_Hero3 <= 0;
  robot_ = Sprite::create(complete ? "tu14/jixie/youse.png" : "tu14/jixie/wuse.png", kRobotTop,
                          kTopCentre);
  Part(kBooths[kRobot].tag)->addChild(robot_, 0, kRobotTag);
  if (complete) return;

  // s_Hero3 counts the parts still missing. Part 0 is marked missing and the count is set to the
  // full number, so that FitPart can take one off it.
  if (guiding_) {
    GameApp::s_Hero3Array[0] = 0;
    GameApp::s_Hero3 = kRobotPartCount;
    Award(0);
    return;
  }
  for (int part = 0; part < kRobotPartCount; ++part) {
    if (GameApp::s_Hero3Array[part]) robot_->addChild(MakePart(part));
  }
}

void ccbChoseHero::Award(int part) {
  Sprite* falling = MakePart(part);
  falling->setScale(4);
  // FitPart adds the lasting part before the falling one is removed, so the robot shows no gap.
  falling->runAction(act::Sequence(act::ScaleTo(1, 1), act::Call([this, part] { FitPart(part); }),
                                   act::RemoveSelf()));
  robot_->addChild(falling);
}

void ccbChoseHero::FitPart(int part) {
  GameApp::AudioPlayEffect("MS4/bodydown.mp3");
  // Only a part that was missing lowers the count, so fitting one twice cannot count it twice.
  if (!GameApp::s_Hero3Array[part]) {
    GameApp::s_Hero3Array[part] = 1;
    --GameApp::s_Hero3;
    robot_->addChild(MakePart(part));
  }

  const Weld& weld = kWelds[part];
  Sprite* sparks = Sprite::create(weld.sparks.picture(1), weld.position);
  sparks->setScaleX(weld.scaleX);
  sparks->setVisible(false);
  // The part is saved after the third run of the sparks; until then it is fitted in memory only.
  sparks->runAction(act::Sequence(act::Delay(0.1f), act::Show(),
                                  act::Repeat(Animate(weld.sparks), 3),
                                  act::Call(GameApp::SaveBody), act::RemoveSelf()));
  addChild(sparks, 3);
}

void ccbChoseHero::Guide1() {
  ShowGuideBoard(this, "guide/14.png");
  scheduleOnce(&ccbChoseHero::Guide2, kTalkSeconds);
}

void ccbChoseHero::Guide2() {
  ShowGuideBoard(this, "guide/15.png");
  scheduleOnce(&ccbChoseHero::Guide3, kTalkSeconds);
}

void ccbChoseHero::Guide3() {
  RemoveGuideBoard(this);
  OnNo();
}

void ccbChoseHero::OnNo() { GameApp::FadeToScene(CFirstLogin::CreateScene(true, false)); }
