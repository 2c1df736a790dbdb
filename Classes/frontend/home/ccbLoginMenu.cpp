/*
 * Runs the home screen: its main buttons, the board that slides in with the achievements, the
 * rankings or the "more" panel, and the prize reel. state_ says which of these is in front. Main
 * buttons act only in kIdle; opening something changes state_, and OnBack() or the reel's closing
 * callback sets it back. LoginScene() settles the login day before it opens the layout. A name
 * typed in either panel's field comes to this class, which checks and saves it and shows the
 * stored name in both.
 */
#include "frontend/home/ccbLoginMenu.h"

#include "core/Common.h"
#include "core/GameApp.h"
#include "core/Sounds.h"
#include "engine/base/System.h"
#include "frontend/CMainMenu.h"
#include "frontend/heroes/ccbChoseHero.h"
#include "frontend/home/AchievementsBoard.h"
#include "frontend/home/DailyLogin.h"
#include "frontend/home/MorePanel.h"
#include "frontend/home/NameRules.h"
#include "frontend/home/RankingsPanel.h"
#include "frontend/home/ccbLoginEDLayer.h"

using namespace engine;

namespace {

// The layout's nodes.
constexpr int kFrameTag = 2;
constexpr int kBoardTag = 3;
constexpr int kPrizeLabelTag = 4;
constexpr int kPrizeButtonTag = 4349;

constexpr int kVeilTag = 14;
constexpr int kPlayGlowTag = 89;
constexpr int kRefusalTag = 146;
constexpr int kTitleTag = 3438;

constexpr Strip kPlayGlow{"Animation/StartGameBtn/", 6, {185, 201}};
constexpr Strip kPrizeLabel{"tu7/jiangli/", 3, {117, 59}};
constexpr Strip kTitle{"tu12/zi", 6, {432, 143}};

// Covers the screen all the while that the board slides.
constexpr Size kBoardVeilSize{1800, 600};
constexpr Vec2 kBoardVeilPosition{-1300, -300};
constexpr Vec2 kAchievementsVeilPosition{-1400, -300};

}  // namespace

void ccbLoginMenu::LoginScene(Scene* scene, bool openAchievements) {
  GameApp::AudioPlayBgm(sounds::kHomeMusic);
  const LoginDay today = LoginDay::Today();
  // Opening straight at the achievements does not count as a login, so that path leaves the streak
  // and the free spin alone.
  const bool newDay = !openAchievements && IsNewDay(today);
  // Done before the layout opens, because the reel's layer reads the streak once, while it loads.
  if (newDay) AdvanceStreak(today);

  ccbLoginMenu* home = FitToWindow(OpenLayout<ccbLoginMenu>());
  scene->addChild(home);
  if (openAchievements) {
    home->OpenAchievements(true);
    return;
  }
  home->Enter();
  if (newDay || GameApp::s_FirstLogin == kStageHeroGuide) {
    // Granted first, because the reel's board picks its price picture when it appears. In the hero
    // guide this happens even if the day is not new.
    GrantFreeSpin(today);
    home->OnGetPrize();
  }
}

ccbLoginMenu::ccbLoginMenu() {
  s_pLogin = this;
  BindMainButton("On1", &ccbLoginMenu::OnMainMenu);
  BindMainButton("On2", &ccbLoginMenu::OnShop);
  BindMainButton("On3", &ccbLoginMenu::OnHelp);
  BindMainButton("On4", &ccbLoginMenu::OnAchieve);
  BindMainButton("On5", &ccbLoginMenu::OnAbout);
  // Bound without the idle check, since it has to work while a panel is open; OnBack() tests the
  // state itself.
  BindButton("On6", &ccbLoginMenu::OnBack);
  BindMainButton("On7", &ccbLoginMenu::OnGetPrize);
  BindMainButton("On8", &ccbLoginMenu::OnExitGame);
  BindCallback("appear", &ccbLoginMenu::Appear);
  BindCallback("appear1", &ccbLoginMenu::Appear);
  BindCallback("disappear", &ccbLoginMenu::Disappear);
  BindCallback("show", &ccbLoginMenu::Show);
  setTouchEnabled(true);
  setKeypadEnabled(true);
}

// The state is tested at the press, not at the binding, so once one button has opened a panel or
// begun to leave, a press on another does nothing.
void ccbLoginMenu::BindMainButton(std::string name, void (ccbLoginMenu::*action)()) {
  BindButton(std::move(name), [this, action] {
    if (state_ == State::kIdle) (this->*action)();
  });
}

void ccbLoginMenu::onNodeLoaded(Node*) {
  BuildBoard();
  addChild(PlayLooped(kPlayGlow, {60, 27}, kCorner), 1, kPlayGlowTag);
  // Hides the glow just added, until the layout calls back with "appear".
  Disappear();

  // The reel hands control back through this callback; without it state_ would stay at kReel and
  // the main buttons would stay dead.
  reel_ = OpenLayout<ccbLoginEDLayer>([this] { state_ = State::kIdle; });
  addChild(reel_, 11);
  Part(kPrizeButtonTag)->setZOrder(2);
  Part(kPrizeLabelTag)->setZOrder(3);
  Part(kPrizeLabelTag)->addChild(PlayLooped(kPrizeLabel, {}, kCentre, 2));
}

void ccbLoginMenu::BuildBoard() {
  board_ = Part(kBoardTag);
  achievements_ = Make<AchievementsBoard>(Part(kFrameTag));
  rankings_ = Make<RankingsPanel>();
  more_ = Make<MorePanel>();
  board_->addChild(Sprite::create("tu7/di.png", {54, 0}), -1);
  for (Node* panel : std::initializer_list<Node*>{achievements_, rankings_, more_}) {
    panel->setVisible(false);
    board_->addChild(panel);
  }
  Part(kFrameTag)->setVisible(false);

  rankings_->NameField()->setDelegate(this);
  more_->NameField()->setDelegate(this);
  ShowPlayerName();
}

void ccbLoginMenu::OnMainMenu() {
  state_ = State::kLeaving;
  GameApp::ChangeScene(ccbChoseHero::CreateScene());
  GameApp::AudioInit2();
}

void ccbLoginMenu::OnShop() {
  state_ = State::kLeaving;
  GameApp::ChangeScene(CMainMenu::StartMenu(0, -1, true));
}

void ccbLoginMenu::OnHelp() {
  CHttpHandle::GetInstance()->UpdateData(this);
  OpenPanel(State::kRankings);
  rankings_->Open();
}

void ccbLoginMenu::OpenAchievements(bool onlyClaimable) {
  GameApp::AudioPlayBgm(sounds::kShopMusic);
  GameApp::AudioPlayEffect(sounds::kPageTurn);
  OpenPanel(State::kAchievements);
  achievements_->Open(onlyClaimable);
}

void ccbLoginMenu::OnAbout() {
  GameApp::AudioPlayBgm(sounds::kMoreMusic);
  OpenPanel(State::kMore);
  more_->Open();
}

void ccbLoginMenu::OpenPanel(State panel) {
  state_ = panel;
  // Removing the title also ends its repeated shake, which runs as the title's own action.
  // Appear() starts it again.
  removeChildByTag(kTitleTag);
  achievements_->setVisible(panel == State::kAchievements);
  Part(kFrameTag)->setVisible(panel == State::kAchievements);
  rankings_->setVisible(panel == State::kRankings);
  more_->setVisible(panel == State::kMore);

  ColorLayer* veil = MakeVeil(kVeilOpacity, kBoardVeilSize);
  veil->setPosition(panel == State::kAchievements ? kAchievementsVeilPosition : kBoardVeilPosition);
  board_->addChild(veil, -10, kVeilTag);
  Play("Default Timeline copy");
}

void ccbLoginMenu::OnBack() {
  switch (state_) {
    case State::kAchievements:
      achievements_->Close();
      GameApp::AudioPlayBgm(sounds::kHomeMusic);
      break;
    case State::kRankings: rankings_->Close(); break;
    case State::kMore: break;
    default: return;
  }
  state_ = State::kIdle;
  more_->Close();
  board_->removeChildByTag(kVeilTag);
  board_->removeChildByTag(kBoardTipTag);
  Play("Default Timeline copy copy");
}

void ccbLoginMenu::OnGetPrize() {
  state_ = State::kReel;
  reel_->initPrize();
  reel_->Appear();
}

void ccbLoginMenu::OnExitGame() { exitGame(); }

void ccbLoginMenu::keyBackClicked() {
  if (state_ == State::kIdle) OnExitGame();
}

void ccbLoginMenu::Appear() {
  Part(kPlayGlowTag)->setVisible(true);
  // Two callbacks lead here, so a title that is already shaking is left alone.
  if (!childByTag(kTitleTag)) ShakeName();
}

void ccbLoginMenu::Disappear() { Part(kPlayGlowTag)->setVisible(false); }

void ccbLoginMenu::Show() {
  if (state_ == State::kMore) more_->Show();
}

// Plays the title once, rests, and calls itself from the title's action, with a new title for each
// round. The rest lasts 2 to 4.9 seconds: a draw of 15 gives (20 + 15) / 10 = 3.5.
void ccbLoginMenu::ShakeName() {
  const float rest = static_cast<float>(20 + RandomBelow(30)) / 10;
  Sprite* title = Sprite::create(kTitle.picture(kTitle.frames), {250, 370});
  title->runAction(
      act::Sequence(Animate(kTitle), act::Delay(rest), act::Call([this] { ShakeName(); })));
  // Old and new share a tag, so the old one goes before the new one is added.
  removeChildByTag(kTitleTag);
  addChild(title, 1, kTitleTag);
}

void ccbLoginMenu::ccTouchesBegan(Touches touches) {
  const Vec2 location = touches.front().location;
  if (state_ == State::kAchievements) achievements_->BeginDrag(location.y);
  if (state_ == State::kRankings) rankings_->Touch(ToDesign(location));
}

void ccbLoginMenu::ccTouchesMoved(Touches touches) {
  // Runs in every state, while BeginDrag() is called only with the achievements open, so a drag
  // can come here that never began.
  achievements_->Drag(touches.front().location.y);
}

void ccbLoginMenu::ccTouchesEnded(Touches) { achievements_->EndDrag(); }

bool ccbLoginMenu::onTextFieldInsertText(TextField*, std::string_view text) {
  if (IsAcceptableName(text)) {
    GameApp::SavePlayerName(text);
    CHttpHandle::GetInstance()->UpdateData(this);
    // Asks for nothing while the rankings are closed, as when the name was typed in the "more"
    // panel.
    rankings_->Refresh();
  } else {
    ShowTip(this, "tu7/kuai.png", {470, 295}, 4, 50, kRefusalTag);
  }
  // Runs in both cases, so that a refused text gives way to the stored name.
  ShowPlayerName();
  return true;
}

void ccbLoginMenu::ShowPlayerName() {
  const std::string name = GameApp::PlayerName();
  for (TextField* field : {rankings_->NameField(), more_->NameField()}) {
    field->setValue(name.empty() ? "New Player" : name);
  }
}

void ccbLoginMenu::ShowRank(int tag, std::string_view reply) {
  // A late reply for another tab counts as read, so it brings no tip.
  if (!rankings_->ShowRank(tag, reply)) NetError();
}

void ccbLoginMenu::NetError() {
  // Placed on the board under the tag that OnBack() removes, so the tip goes with the panel.
  ShowTip(board_, "tu7/wangluo.png", kBoardTipPosition, 1, kBoardTipZ, kBoardTipTag);
}
