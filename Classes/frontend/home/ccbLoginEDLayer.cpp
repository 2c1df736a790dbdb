/*
 * Runs the prize machine from button to payout. Appear() shows the saved board and loads it into
 * the reel, so initPrize() must come first. OnStart() takes the free spin or the price, and after
 * a wind-up Start() sets Timer() going. Timer() drives the reel until it stops, credits the prize,
 * opens the prize box and, once that is ready, calls Finish(), which spins again, moves the guide
 * on or closes. spinning_ keeps both buttons at rest from a spin or a close until the next
 * Appear().
 */
#include "frontend/home/ccbLoginEDLayer.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "core/GameApp.h"
#include "engine/scene/ParticleSystem.h"
#include "frontend/CMainMenu.h"
#include "frontend/home/DailyLogin.h"

using namespace engine;

namespace {

// The layout's nodes.
constexpr int kMachineTag = 101;
constexpr int kBoardTag = 102;
constexpr int kStreakTag = 103;

constexpr int kFirstBoxTag = 10;
constexpr int kVeilTag = 14;
constexpr Size kVeilSize{1800, 600};
constexpr int kCostTag = 30;
constexpr int kHighlightTag = 50;

constexpr float kWindUpSeconds = 1.5f;
constexpr float kTickSeconds = 0.01f;
// Half a second, at one tick per 0.01 seconds.
constexpr int kHighlightTicks = 50;

constexpr Vec2 kMiddleWindow{165, 75};
constexpr float kWindowPitch = 160;
constexpr Vec2 kRunnerPlaces[] = {{100, 42}, {-290, 42}};
constexpr Strip kMiddleFrame{"tu16/zhuanpan/xuanzhong", 2, {108, 102}};

constexpr int kBoxesPerRow = 5;
// The prizes that a spin never wins sparkle on the board.
constexpr int kRareClass = 3;
constexpr int kShowpieceClass = 4;
constexpr int kSecondShowpieceClass = 6;
constexpr Strip kSparkle{"tu16/san", 2, {92, 89}};
constexpr Strip kHalo{"Animation/prize4/", 9, {90, 88}};

// From the streak's last day back to its first.
constexpr Vec2 kStreakMarks[kStreakDays] = {{157, 267}, {164, 349}, {170, 425}};

std::string PrizePicture(int row) { return fmt::format("tu16/item/{}.png", row); }

// Slots 0 to 4 fill the upper row and the rest the lower one: slot 7 is third there, at x 82 + 94
// * 2 = 270 and y 141.
Sprite* MakePrizeBox(int slot, int row) {
  constexpr Vec2 kMiddle{46, 44};
  const Vec2 position{static_cast<float>(82 + 94 * (slot % kBoxesPerRow)),
                      slot < kBoxesPerRow ? 228.f : 141.f};
  const int prizeClass = PrizeInRow(row).prizeClass;
  const bool showpiece = prizeClass == kShowpieceClass || prizeClass == kSecondShowpieceClass;
  Sprite* box = Sprite::create("tu16/di.png", position);
  // Showpieces get both animations, the rare class the sparkle alone.
  if (showpiece || prizeClass == kRareClass) box->addChild(PlayLooped(kSparkle, kMiddle));
  if (showpiece) box->addChild(PlayLooped(kHalo, kMiddle));
  box->addChild(Sprite::create(PrizePicture(row), kMiddle));
  return box;
}

}  // namespace

ccbLoginEDLayer::ccbLoginEDLayer(std::function<void()> onClosed) : onClosed_(std::move(onClosed)) {
  BindButton("On1", &ccbLoginEDLayer::OnStart);
  BindButton("On2", &ccbLoginEDLayer::OnBack);
}

void ccbLoginEDLayer::onNodeLoaded(Node*) {
  BuildMachine();
  BuildStreak();
  prizeBox_ = OpenLayout<ccbGetPrizeLayer>();
  addChild(prizeBox_, 5);
  setVisible(false);
}

void ccbLoginEDLayer::BuildMachine() {
  Node* machine = Part(kMachineTag);
  machine->setZOrder(5);
  machine->addChild(Sprite::create("tu16/zhuanpan/limian.png", {273, 175}), -5);

  window_ = common::CSizeLayer::createWithSize({424, 138});
  window_->setPosition({106, 160});
  machine->addChild(window_, -1);
  for (Ref<Sprite>& runner : runners_) {
    runner = Sprite::create("tu16/zhuanpan/pao.png", {}, kCorner);
    window_->addChild(runner);
  }
  window_->addChild(ParticleSystem::create("tu16/zhuanpan/beihou.plist", kMiddleWindow));
  window_->addChild(PlayLooped(kMiddleFrame, kMiddleWindow));
  for (Ref<Sprite>& item : items_) {
    item = Make<Sprite>();
    window_->addChild(item);
  }
}

void ccbLoginEDLayer::BuildStreak() {
  Node* panel = Part(kStreakTag);
  // The clamp keeps the loop within kStreakMarks. Marks start at the last day, so a streak that is
  // one day short gets a single mark, on that day.
  const int missingDays = kStreakDays - std::clamp(GameApp::s_PrizeDayNum, 0, kStreakDays);
  for (int i = 0; i < missingDays; ++i) {
    panel->addChild(Sprite::create("tu16/an.png", kStreakMarks[i]));
  }

  if (GameApp::s_WeaponOwn[kAssaultRifle]) {
    panel->addChild(Sprite::create("tu16/qian.png", {141, 70}));
    panel->addChild(Sprite::create("tu16/jiangli500.png", {141, 180}));
    return;
  }
  Sprite* badge = Sprite::create("tu16/qiang2.png", {168, 33}, {0.8f, 0.2f});
  badge->runAction(act::Forever(
      act::Sequence(act::ScaleTo(0.5f, 1.3f), act::ScaleTo(0.2f, 1), act::Delay(1.5f))));
  panel->addChild(Sprite::create("tu16/qiang1.png", {141, 70}));
  panel->addChild(badge);
  panel->addChild(Sprite::create("tu16/santian.png", {145, 180}));
}

void ccbLoginEDLayer::initPrize() {
  // A usable board is kept, so that reopening the machine shows the same prizes.
  if (IsDrawnBoard(GameApp::s_PrizeSave)) return;
  GameApp::s_PrizeSave = DrawPrizeBoard();
  GameApp::SaveEveryDayItem();
}

void ccbLoginEDLayer::Appear() {
  setVisible(true);
  spinning_ = false;
  addChild(MakeVeil(kVeilOpacity, kVeilSize), -10, kVeilTag);
  Play("Default Timeline2");
  ShowBoard();
  // Load() leaves the offset at 0, which makes ShowReel() set all three pictures.
  reel_.Load(GameApp::s_PrizeSave);
  ShowReel();
}

void ccbLoginEDLayer::ShowBoard() {
  Node* board = Part(kBoardTag);
  for (int slot = 0; slot < GameApp::kPrizeSlots; ++slot) {
    board->removeChildByTag(kFirstBoxTag + slot);
    board->addChild(MakePrizeBox(slot, GameApp::s_PrizeSave[slot]), 0, kFirstBoxTag + slot);
  }
  board->removeChildByTag(kCostTag);
  board->addChild(
      Sprite::create(GameApp::s_PrizeFree ? "tu16/mianfei.png" : "tu16/500.png", {435, 50}), 0,
      kCostTag);
}

void ccbLoginEDLayer::ShowReel() {
  const Vec2 shift{static_cast<float>(reel_.offset()), 0};
  for (int window = 0; window < Reel::kWindowCount; ++window) {
    const Vec2 fromMiddle{kWindowPitch * static_cast<float>(window - 1), 0};
    // Slots change only at a turn, which puts the offset back to 0, so the other ticks just move
    // the pictures. At offset 30 the left one stands at x 165 - 160 + 30 = 35.
    if (reel_.offset() == 0) items_[window]->setPicture(PrizePicture(reel_.RowInWindow(window)));
    items_[window]->setPosition(kMiddleWindow + fromMiddle + shift);
  }
  for (std::size_t i = 0; i < runners_.size(); ++i) {
    runners_[i]->setPosition(kRunnerPlaces[i] + shift);
  }
}

void ccbLoginEDLayer::OnStart() {
  if (spinning_) return;
  // Pay() is reached only without a free spin. When it refuses, the spin does not begin and the
  // buttons stay live.
  if (!GameApp::s_PrizeFree && !Pay(GameApp::s_Money, kSpinPrice)) return;
  GameApp::s_PrizeFree = 0;
  // Set before the wind-up, so that a second press during it cannot pay again.
  spinning_ = true;
  Play();
  scheduleOnce(&ccbLoginEDLayer::Start, kWindUpSeconds);
}

void ccbLoginEDLayer::OnBack() {
  // During the hero guide the only way on is a spin.
  if (spinning_ || GameApp::s_FirstLogin == kStageHeroGuide) return;
  spinning_ = true;
  Close("Default Timeline4");
}

void ccbLoginEDLayer::Start() {
  reel_.Start();
  ticksSinceStop_ = 0;
  // A box still ready from the last prize would make Timer() finish on the first tick after the
  // stop.
  prizeBox_->SetReady(false);
  schedule(&ccbLoginEDLayer::Timer, kTickSeconds);
}

void ccbLoginEDLayer::Timer() {
  if (!reel_.HasStopped()) {
    reel_.Tick();
    ShowReel();
    return;
  }
  ++ticksSinceStop_;
  // Credited and saved on the first tick after the stop, before the prize box opens, so that
  // quitting during the highlight does not lose the prize.
  if (ticksSinceStop_ == 1) GetPrize();
  if (ticksSinceStop_ == kHighlightTicks) Next();
  if (prizeBox_->IsReady()) Finish();
}

void ccbLoginEDLayer::GetPrize() {
  CreditPrize(reel_.WinningRow());
  GameApp::SaveGetPrize();
  GameApp::SaveStatus();
  window_->addChild(ParticleSystem::create("tu16/zhuanpan/xuanzhong.plist", kMiddleWindow), 1,
                    kHighlightTag);
}

void ccbLoginEDLayer::Next() {
  window_->removeChildByTag(kHighlightTag);
  prizeBox_->initPrize(reel_.WinningRow());
  prizeBox_->Appear();
}

void ccbLoginEDLayer::Finish() {
  // This comes first, because a further spin schedules Timer() anew in Start(), and unscheduling
  // after that would stop it.
  unschedule(&ccbLoginEDLayer::Timer);
  if (PrizeInRow(reel_.WinningRow()).kind == PrizeKind::kSpinAgain) {
    // Goes straight to Start(), past the payment in OnStart().
    Start();
  } else if (GameApp::s_FirstLogin == kStageHeroGuide) {
    GameApp::s_FirstLogin = kStageShopGuide;
    GameApp::SaveGuide();
    // The whole scene is replaced, so onClosed_ is not called on this path.
    GameApp::ChangeScene(CMainMenu::StartMenu(0, 0, true));
  } else {
    Close("Default Timeline3");
    setVisible(false);
  }
}

void ccbLoginEDLayer::Close(std::string_view timeline) {
  removeChildByTag(kVeilTag);
  Play(timeline);
  onClosed_();
}
