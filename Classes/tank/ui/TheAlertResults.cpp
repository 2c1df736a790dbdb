// The popups that end a battle: won, lost, and the present for a finished chapter.
#include "engine/actions/Actions.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/ChapterScene.h"
#include "tank/scenes/GameScene11.h"
#include "tank/scenes/TankShop.h"
#include "tank/ui/TheAlert.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kBoardZ = 3;
constexpr int kWonBoardTag = 77;
constexpr int kStarZ = 3;
constexpr float kButtonGap = 50;

}  // namespace

void TheAlert::buildWon() {
  addBoard("result_bg.png", kBoardZ, kWonBoardTag);
  addMissionLines({0.08f, 0.48f}, 0.1f);
  // Must be filled before markAnimate, which reads an empty list as a finished row and would add
  // the buttons at once.
  results_ = GameScene11::sharedGameScene11()->missionResults();
  markAnimate();
}

// A chain of calls through the stars' actions: three results make four calls, the last of which
// finds the row complete and adds the buttons. Until then the popup offers no way out.
void TheAlert::markAnimate() {
  if (starsShown_ == std::ssize(results_)) return addButton();
  Sprite* star = Sprite::create(results_[starsShown_] ? "star_gold.png" : "star_grey.png",
                                onBoard(0.9f, 0.5f - 0.09f * starsShown_));
  // Raised after the place and picture are chosen, but before the action that calls back, so the
  // next call sees the next result.
  ++starsShown_;
  board_->addChild(star, kStarZ);
  // ScaleBy multiplies, so the star swells to 1.8 times its size and ends at 1.8 * 0.5 = 0.9 of
  // it, 0.2 seconds after it appeared.
  star->runAction(act::Sequence(act::ScaleBy(0.1f, 1.8f), act::ScaleBy(0.1f, 0.5f),
                                act::Call([this] { markAnimate(); })));
}

void TheAlert::addButton() {
  addMenu({0.5f, 0.13f}, {Button(kReturnButton, [this] { returnToChapterMap(); }),
                          Button(kContinueButton, [this] { continueNextGame(); })})
      ->alignInRow(kButtonGap);
}

void TheAlert::buildLost() {
  addBoard("result_bg1.png", kBoardZ);
  addSingleButton(kShopButton, {0.87f, 0.5f}, [] {
    Play(kClickSound);
    FadeTo(TankShop::scene());
  });
  addMenu({0.5f, 0.23f}, {Button(kReturnButton, [this] { returnToChapterMap(); }),
                          Button({"restart.png", "restart1.png"}, [this] { restartGame(); })})
      ->alignInRow(kButtonGap);
}

void TheAlert::buildGift() {
  addBoard("small_bg.png", kBoardZ);
  board_->addChild(Text("赠送一架飞机", 40, onBoard(0.5f, 0.6f)));
  addSingleButton(kCloseButton, {0.5f, 0.2f}, [this] {
    Play(kCancelSound);
    CutTo(ChapterScene::scene());
    closeDialog();
  });
}

void TheAlert::continueNextGame() {
  // The stage is set before the next scene is built. stage_ still holds the one just won, and it
  // is this one that decides: the end of a chapter leads to the map, any other stage straight to
  // battle.
  Game().setStage(stage_ + 1);
  FadeTo(ClosesChapter(stage_) ? ChapterScene::scene() : GameScene11::scene());
}

// Leaves the stage number alone, so the new battle is fought on the same stage.
void TheAlert::restartGame() {
  Play(kChapterClickSound);
  FadeTo(GameScene11::scene());
}

void TheAlert::returnToChapterMap() {
  StopMusic();
  closeDialog();
  FadeTo(ChapterScene::scene());
}

}  // namespace tank
