/*
 * Runs the tutorial as a chain of lessons on an open field: drive, shoot, call an air strike, call
 * an ally against a boss, and leave through the portal. The scheduled move() drives the tanks and
 * tests whether the present lesson is done, and then calls the next step. Steps after the first go
 * through begin(), which sets lesson_, stops the player's tank and changes the speech and the
 * arrow, and then bring in that lesson's opponents, button or portal. The practice enemies are
 * built in init() and wait in reserve_ until sendIn() puts them on the field. finish() shows the
 * reward and stops move().
 */
#include "tank/scenes/GameScene11FirstLead.h"

#include "engine/actions/Actions.h"
#include "tank/GameManager.h"
#include "tank/scenes/ChapterScene.h"
#include "tank/ui/TheAlert.h"
#include "tank/ui/TouchLayer.h"
#include "tank/units/KVEnemyTank.h"
#include "tank/units/KVFriendTank.h"
#include "tank/units/KVTank.h"
#include "tank/units/KVTankBoss.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kBackdropZ = -15;
constexpr int kOpponentZ = -14;
constexpr int kJoystickZ = -14;
constexpr int kPlayerZ = -13;
constexpr int kTouchLayerZ = -5;
constexpr int kAllyZ = 3;
constexpr int kArrowZ = 10;
constexpr int kSpeechZ = 12;
constexpr int kRewardZ = 15;
constexpr int kBackButtonZ = 20;

constexpr int kSpeechTag = 1010;
constexpr int kSkillsTag = 1012;
constexpr int kInstructorTag = 10010;
constexpr int kPlayerTag = 10011;

// Places, in fractions of the window.
constexpr Vec2 kPlayerStart{0.3f, 0.2f};
constexpr Vec2 kAllyStart{2 / 3.0f, 2 / 3.0f};
constexpr Vec2 kSpeechAt{0.8f, 0.7f};
// sendIn() starts from the first point on each call, so the single tank of the shooting lesson and
// the first of the next wave both appear in the middle of the window.
constexpr Vec2 kSpawnPoints[] = {{0.5f, 0.5f}, {0.2f, 0.3f}, {0.3f, 0.6f}, {0.4f, 0.5f},
                                 {0.5f, 0.7f}, {0.6f, 0.5f}, {0.7f, 0.1f}, {0.3f, 0.4f}};

// The arrow swings from startsAt to turnsAt and back.
struct ArrowPath {
  Vec2 turnsAt;
  Vec2 startsAt;
};
// One path for each lesson from kDrive to kExit, in that order. fingerLead() finds it by the
// distance from kDrive, so a lesson put in between needs a row at the same place.
constexpr ArrowPath kArrowPaths[] = {{{0.25f, 0.45f}, {0.25f, 0.6f}},
                                     {{0.6f, 0.75f}, {0.6f, 0.6f}},
                                     {{0.25f, 0.85f}, {0.1f, 0.85f}},
                                     {{0.25f, 0.65f}, {0.1f, 0.65f}},
                                     {{0.6f, 0.75f}, {0.6f, 0.6f}}};
constexpr float kArrowSwingSeconds = 0.5f;

constexpr float kDistanceToDrive = 150;
constexpr float kAirStrikeRecharge = 4;
constexpr int kPracticeEnemies = 8;
constexpr int kLastPlayingFinger = 1;

EnemyModel* PracticeEnemy() {
  EnemyModel* model =
      EnemyModel::create({.attack = 5, .defense = 10, .hp = 10},
                         {.speed = 1, .bulletTime = 2, .bulletSpeed = 4, .bullet = 1});
  model->setAi(kRoamer);
  model->setHead("enemy/canon1.png");
  model->setBody("enemy/armor1.png");
  model->setChain1("enemy/trackwheel1.png");
  model->setChain2("enemy/trackwheel2.png");
  return model;
}

EnemyModel* PracticeBoss() {
  EnemyModel* model =
      EnemyModel::create({.attack = 24, .defense = 30, .hp = 120},
                         {.speed = 0.7f, .bulletTime = 2, .bulletSpeed = 5, .bullet = 6});
  model->setEid(kStealthBoss);
  return model;
}

EnemyModel* PracticeAlly() {
  return EnemyModel::create({.attack = 280, .defense = 10, .hp = 10},
                            {.speed = 2, .bulletTime = 2, .bulletSpeed = 6, .bullet = 3});
}

}  // namespace

bool GameScene11FirstLead::init() {
  Game().setIsfirstlead(true);
  addChild(Sprite::create("Tiled/bg1.png", Window(kCentre)), kBackdropZ);
  // Runs before the joystick exists, so stepOne() shows the speech and the arrow itself and does
  // not use begin(), which would call on the stick.
  stepOne();
  addInstructor();

  player_ = KVTank::createTank(true);
  player_->setPosition(Window(kPlayerStart));
  // move() has no branch for a lost player, so the lessons count on the tank surviving.
  player_->setInvincible(true);
  addChild(player_, kPlayerZ, kPlayerTag);

  for (int i = 0; i < kPracticeEnemies; ++i) {
    reserve_.push_back(KVEnemyTank::createEnemyTank());
    reserve_.back()->init(PracticeEnemy());
  }

  addButtons();
  addJoystick(kJoystickZ);
  addChild(TouchLayer::create(), kTouchLayerZ, tag::kTouchLayer);
  schedule(&GameScene11FirstLead::move);
  return true;
}

// The instructor is only a picture made of three sprites in one node, not a unit. The tracks are
// added first, so that the body and then the head are drawn over them.
void GameScene11FirstLead::addInstructor() {
  Node* instructor = Node::create();
  for (const char* part : {"tank/trackwheel6.png", "tank/body6.png", "tank/head6.png"}) {
    instructor->addChild(Sprite::create(part));
  }
  instructor->setRotation(-90);
  instructor->setPosition(Window(0.9f, 0.9f));
  addChild(instructor, kPlayerZ, kInstructorTag);
}

void GameScene11FirstLead::addButtons() {
  addChild(Menu::create({Button(
               kBackButton, [this] { breakLead(); }, Window(0.1f, 0.93f))}),
           kBackButtonZ);
  Menu* skills = Menu::create();
  addChild(skills, z::kButtons, kSkillsTag);
  // Both skills are made here with a stock of one and hidden at once. stepThree() and stepFour()
  // reveal them when their lessons begin.
  addSkillButtons(skills, 1, 1);
  airStrike_.setVisible(false);
  ally_.setVisible(false);
}

void GameScene11FirstLead::breakLead() { CutTo(ChapterScene::scene()); }

void GameScene11FirstLead::skillPlane() { launchAirStrike(kAirStrikeRecharge); }

void GameScene11FirstLead::skillTank() {
  KVFriendTank* helper = KVFriendTank::createFriendTank();
  helper->init(PracticeAlly());
  helper->setPosition(Window(kAllyStart));
  addChild(helper, kAllyZ);
  // Kept so that stepFive() can dismiss the ally once the boss has fallen.
  helper_ = helper;
  // Blocked with no recharge, unlike the ally of a stage, so the lesson gives one helper.
  ally_.block();
}

// Each step changes lesson_, and the tests further down see the change in the same call. The order
// of the lines and what each step puts on the field therefore matter together.
void GameScene11FirstLead::move() {
  if (Game().getIsTankMoving()) player_->move(joystick()->getMrad());
  const Vec2 player = player_->position();

  // Distance counts in any direction from the start. stepTwo() has to send its tank in at once,
  // because the next line would otherwise find kShoot with an empty field and skip the lesson.
  if (lesson_ == kDrive && Distance(player, Window(kPlayerStart)) > kDistanceToDrive) stepTwo();
  // Returns at once, so the new wave first moves in the next call.
  if (lesson_ == kShoot && enemies().empty()) return stepThree();
  for (KVEnemyTank* enemy : enemies()) enemy->move(player);
  if (lesson_ == kAirStrike && enemies().empty()) stepFour();
  if (boss()) boss()->move(player);
  // Asks boss_ and not boss(), which is null when the boss is off the field; the kept reference
  // still answers after that. It is set by then, because stepFour() both enters kAlly and builds
  // the boss.
  if (lesson_ == kAlly && boss_->isDestroyed()) stepFive();
  if (playerIsInPortal()) finish();
}

void GameScene11FirstLead::stepOne() {
  dialogLead(kDrive);
  fingerLead(kDrive);
}

void GameScene11FirstLead::stepTwo() {
  begin(kShoot);
  sendIn(1);
}

void GameScene11FirstLead::stepThree() {
  begin(kAirStrike);
  airStrike_.setVisible(true);
  // Sends in all that is left: one of the eight went out in stepTwo(), so seven remain.
  sendIn(kPracticeEnemies - 1);
}

void GameScene11FirstLead::stepFour() {
  begin(kAlly);
  Game().setIsBosslead(true);
  ally_.setVisible(true);
  boss_ = KVTankBoss::createTankBoss();
  boss_->init(PracticeBoss(), Window(kCentre));
  addChild(boss_, kOpponentZ);
}

void GameScene11FirstLead::stepFive() {
  // The boss can fall without the ally having been called, and then there is no helper to dismiss.
  if (helper_) helper_->deadCall();
  begin(kExit);
  placePortal(Window(kCentre));
}

// move() must stop here: the player still stands in the portal, and each further call would add
// another reward popup.
void GameScene11FirstLead::finish() {
  lesson_ = kFinished;
  addChild(TheAlert::create(TheAlert::kTutorialReward), kRewardZ);
  unschedule(&GameScene11FirstLead::move);
}

void GameScene11FirstLead::begin(Lesson lesson) {
  lesson_ = lesson;
  joystick()->stickEnd();  // The tank stops, so that the player can read.
  dialogLead(lesson);
  fingerLead(lesson);
}

// The caller must ask for no more tanks than reserve_ holds, nor more than there are spawn points.
// Those sent in are erased from the front, so the next call finds its first tank at index 0 again.
void GameScene11FirstLead::sendIn(int count) {
  for (int i = 0; i < count; ++i) {
    reserve_[i]->setPosition(Window(kSpawnPoints[i]));
    addEnemyTank(reserve_[i], kOpponentZ);
  }
  reserve_.erase(reserve_.begin(), reserve_.begin() + count);
}

// The speech of the lesson before is taken away by its tag; the first call finds none. The text is
// looked up by the lesson's own value plus one, and not by the distance from kDrive as the arrow
// is, so renumbering the lessons would shift the texts.
void GameScene11FirstLead::dialogLead(Lesson lesson) {
  removeChildByTag(kSpeechTag);
  constexpr const char* kPicture = "FirsthandLead/dialog1.png";
  // A button with no action and the same picture for both states, so it serves only as a frame for
  // the text.
  MenuItem* box = Button({kPicture, kPicture}, nullptr, Window(kSpeechAt));
  Label* text = Paragraph(Game().getDialog()[lesson + 1]["describe"].asString(), 30, {330, 120},
                          Game().getYellow(), box->size().at({0.06f, 0.1f}));
  text->setAnchor(kCorner);
  box->addChild(text);
  addChild(Menu::create({box}), kSpeechZ, kSpeechTag);
}

void GameScene11FirstLead::fingerLead(Lesson lesson) {
  if (arrow_) arrow_->removeFromParent();
  const ArrowPath& path = kArrowPaths[lesson - kDrive];
  arrow_ = Sprite::create("FirsthandLead/arrow_down.png", Window(path.startsAt));
  // The way back takes the arrow's position while the sequence is being built. The arrow still
  // stands at startsAt then, so the swing closes on itself and can repeat without drifting.
  arrow_->runAction(
      act::Forever(act::Sequence(act::MoveTo(kArrowSwingSeconds, Window(path.turnsAt)),
                                 act::MoveTo(kArrowSwingSeconds, arrow_->position()))));
  addChild(arrow_, kArrowZ);
}

void GameScene11FirstLead::myTouchDelegateBegan(Touches touches) {
  for (const Touch& touch : touches) {
    if (joystick()->covers(touch.location)) joystick()->stickBegin(touch.location);
  }
}

void GameScene11FirstLead::myTouchDelegateMove(Touches touches) {
  for (const Touch& touch : touches) {
    if (touch.id <= kLastPlayingFinger) joystick()->stickMove(touch.location);
  }
}

// Only the lift of finger 0 ends the steering, so a shot with finger 1 leaves the tank driving.
// Shots are held back until the shooting lesson begins, and a lift over the stick does not count
// as one. A finger above 1 ends the handling of the batch.
void GameScene11FirstLead::myTouchDelegateEnded(Touches touches) {
  for (const auto& [finger, point] : touches) {
    if (finger > kLastPlayingFinger) return;
    if (finger == 0) joystick()->stickEnd();
    if (lesson_ >= kShoot && !joystick()->covers(point)) player_->shootAt(point);
  }
}

}  // namespace tank
