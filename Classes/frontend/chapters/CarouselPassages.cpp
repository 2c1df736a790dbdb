// The main menu's ways to the gallery, the level page, the shop and the home screen, and back.
#include "core/GameApp.h"
#include "core/Sounds.h"
#include "frontend/CMainMenu.h"
#include "frontend/chapters/ccbLayer.h"
#include "frontend/chapters/ccbLevelMenu.h"
#include "frontend/shop/ccbShopMenu.h"
#include "frontend/startup/CFirstLogin.h"

using namespace engine;

namespace {

// Stored in introTicks_ by passages that must not play the intro, while 0 starts it over.
constexpr int kNoIntro = 105;
constexpr float kCardsLeave = 0.5f;
constexpr float kLevelPageLeaves = 0.6f;

bool GuideHoldsPlayer() { return GameApp::s_FirstLogin == kStageFirstLevel; }
bool OnCarousel() { return CMainMenu::GetStatus() == MenuStatus::kCarousel; }
bool OnLevelPage() { return CMainMenu::GetStatus() == MenuStatus::kLevelPage; }

}  // namespace

// The hidden level's button goes before the timeline starts; ObjectShow brings it back once the
// row rests in the centre.
void ccbLayer::Move(std::string_view timeline) {
  hiddenLevel_->setVisible(false);
  Play(timeline);
}

void ccbLayer::BottomMove() { Move("dizuoshou"); }

void ccbLayer::BottomBack() {
  shopOpening_ = false;
  grip_ = Grip::kFree;
  introTicks_ = 0;
  Move("dizuoshou hui");
}

void ccbLayer::AllMove() {
  introTicks_ = kNoIntro;
  Move("zhuanchang");
}

// The cards are hidden here in either case. On the carousel the restarted intro reveals them at
// its end, while on the level page they stay hidden.
void ccbLayer::AllBack() {
  changingMode_ = shopOpening_ = leaving_ = false;
  SetSpriteDisable(false);
  icons_->setVisible(false);
  if (OnCarousel()) introTicks_ = 0;
  Move("zhuanchang hui");
}

void ccbLayer::AllMoveWithBottom() {
  // False hides the cards and also takes the row out of the tick's hands, so that FixLocation does
  // not place them again. The still copies in icons_ stand in for them during the timeline.
  SetSpriteDisable(false);
  introTicks_ = kNoIntro;
  icons_->setVisible(true);
  Move("zhuanchang dizuo");
}

void ccbLayer::AllBackWithBottom() {
  GameApp::AudioPlayBgm(sounds::kChaptersMusic);
  changingMode_ = shopOpening_ = leaving_ = levelPageOpen_ = false;
  // Keeps the chapter and resets the rest: the row is centred, and both touch points are equal, so
  // snap finds no old swipe to act on.
  row_ = {.chapter = row_.chapter};
  grip_ = Grip::kFree;
  introTicks_ = 0;
  CMainMenu::SetDifficult(0);
  ObjectShow();
  Move(kDefaultTimeline);
}

void ccbLayer::Back() {
  if (OnCarousel()) {
    PlaceCards();
    SetTouch();
  } else {
    icons_->setVisible(false);
  }
  ObjectShow();
}

void ccbLayer::FinishReturn() {
  // Leaves a single tick of the intro, so the next RunIntro ends it and shows the cards.
  introTicks_ = kIntroTicks - 1;
  leaving_ = false;
  Back();
}

void ccbLayer::ChangeShowModeStart() {
  if (changingMode_ || shopOpening_ || GuideHoldsPlayer() || !OnCarousel() || IsCovered()) return;
  grip_ = Grip::kFree;
  changingMode_ = true;
  SetTouch();
  // The timeline is chosen by the mode being left, so this must come before setOpen. HideAll, in
  // turn, needs the new mode.
  Play(gallery_->isOpen() ? "dizuoshou copy copy" : "dizuoshou copy");
  gallery_->setOpen(!gallery_->isOpen());
  HideAll();
}

void ccbLayer::HideAll() {
  // Back from the gallery, only the background is set here; the tick, which stands still while the
  // gallery is open, places the cards again.
  if (!gallery_->isOpen()) return ShowBackground(row_.chapter);
  icons_->setVisible(false);
  for (ChapterCard& card : cards_) card.setVisible(false);
  hiddenLevel_->setVisible(false);
  RemoveSparkle();
}

void ccbLayer::OnShop() {
  if (gallery_->isOpen() || !IntroOver() || shopOpening_ || GuideHoldsPlayer() || IsCovered()) {
    return;
  }
  // Turns away a second tap while the timer below runs, which would schedule the shop twice.
  shopOpening_ = true;
  CMainMenu::m_bShop = true;
  SetDistouch();
  if (OnCarousel()) {
    AllMoveWithBottom();
    scheduleOnce(&ccbLayer::GoToShop, kCardsLeave);
  } else if (OnLevelPage()) {
    CMainMenu::GetMenuLevel()->ShopReturn();
    AllMove();
    scheduleOnce(&ccbLayer::GoToShop, kLevelPageLeaves);
  }
}

void ccbLayer::GoToShop() { CMainMenu::GetMenuShop()->Appear(); }

void ccbLayer::OnReturn() {
  // A shop that is sliding away brings the level page back itself, and would do so over the cards.
  const bool shopInTheWay = OnLevelPage() && CMainMenu::GetMenuShop()->IsHandingBack();
  // Once leaving_ is set, further taps are ignored, so the scene is not changed twice.
  if (leaving_ || GuideHoldsPlayer() || shopInTheWay) return;
  changingMode_ = false;
  if (OnCarousel()) {
    leaving_ = true;
    GameApp::ChangeScene(CFirstLogin::CreateScene(false, false));
  } else if (OnLevelPage()) {
    leaving_ = true;
    levelPageOpen_ = false;
    SetTouch();
    CMainMenu::GetMenuLevel()->Return();
  }
}
