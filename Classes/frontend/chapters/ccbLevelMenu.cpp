/*
 * Fills the slots of the level page, brings the page in and out, and starts the chosen level.
 * Appear reads the chapter from the carousel, rebuilds the slots and turns touches on once they
 * have arrived; Return plays the way out and hands control back when it ends. A choice has two
 * halves: ccTouchesBegan notes the slot in selected_, and ccTouchesEnded passes it to Choose. Both
 * act only while the status kept by CMainMenu is the level page.
 */
#include "frontend/chapters/ccbLevelMenu.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "core/GameApp.h"
#include "frontend/CMainMenu.h"
#include "frontend/chapters/Chapters.h"
#include "frontend/chapters/ccbLayer.h"
#include "frontend/shop/ccbShopMenu.h"

using namespace engine;

namespace {

constexpr float kSlotsArrive = 0.7f;
constexpr float kSlotsLeave = 0.5f;
constexpr Size kSlotTarget{211, 107};  // In window pixels.
constexpr int kLastPlayableLevel = 23;

constexpr float kTipSeconds = 1;
constexpr int kTipZ = 25;
constexpr int kTipTag = 410;

constexpr int kUnfiredTag = 7;
constexpr int kPerfectTag = 8;
constexpr int kNumberTag = 9;
constexpr int kPictureTag = 10;
constexpr int kFirstStarTag = 11;
constexpr int kNumberZ = 1;
constexpr int kAwardZ = 2;

constexpr Vec2 kZombiePlace{110, 53};
constexpr Vec2 kBossPlace{100, 53};
constexpr Vec2 kNumberPlace{50, 79};
constexpr Vec2 kPerfectPlace{-70, -6};
constexpr Vec2 kUnfiredPlace{-37, -26};
constexpr std::array<Vec2, 3> kStarPlaces{{{48, 23}, {68, 1}, {48, -21}}};

bool IsOpen(int level) { return GameApp::s_LevelOpen[level] != kLevelLocked; }

Sprite* Carrying(std::string_view picture, std::string_view emblem, Vec2 place) {
  Sprite* sprite = Sprite::create(picture);
  sprite->addChild(Sprite::create(emblem, place));
  return sprite;
}

// A locked level gets the same picture in every slot, the boss's included. Boss emblems are
// numbered from 1, so chapter 0 takes boss1.png.
Sprite* SlotPicture(int chapter, int slot) {
  if (!IsOpen(FirstLevelOf(chapter) + slot)) return Sprite::create("tu2/xiaoguan.png");
  if (slot != kBossSlot) return Carrying("tu2/xiaoguankai.png", "tu2/suzi/tou.png", kZombiePlace);
  return Carrying("tu2/di2.png", fmt::format("tu2/suzi/boss{}.png", chapter + 1), kBossPlace);
}

void AddAwards(Node* node, int level) {
  if (GameApp::s_LevelPerfect[level]) {
    node->addChild(Sprite::create("tu2/1.png", kPerfectPlace), kAwardZ, kPerfectTag);
  }
  if (GameApp::s_LevelUnfire[level]) {
    node->addChild(Sprite::create("tu2/2.png", kUnfiredPlace), kAwardZ, kUnfiredTag);
  }
  // Capped at the three places, so that a larger saved count cannot index past kStarPlaces.
  const int stars = std::min<int>(GameApp::s_LevelStar[level], kStarPlaces.size());
  for (int star = 0; star < stars; ++star) {
    node->addChild(Sprite::create("tu2/xing.png", kStarPlaces[star]), kAwardZ,
                   kFirstStarTag + star);
  }
}

// Appear runs this on every visit, so the old children go first or the pictures would pile up. The
// boss slot and locked levels get no awards.
void FillSlot(Node* node, int chapter, int slot) {
  node->removeAllChildren();
  node->addChild(SlotPicture(chapter, slot), 0, kPictureTag);
  const std::string number = fmt::format("tu2/suzi/{}.png", slot + 1);
  node->addChild(Carrying("tu2/suzi/shang.png", number, kNumberPlace), kNumberZ, kNumberTag);

  const int level = FirstLevelOf(chapter) + slot;
  if (slot != kBossSlot && IsOpen(level)) AddAwards(node, level);
}

bool IsShowing() { return CMainMenu::GetStatus() == MenuStatus::kLevelPage; }

}  // namespace

void ccbLevelMenu::Appear() {
  chapter_ = CMainMenu::GetMenuMain()->GetLevel();
  CMainMenu::GetMenuMain()->SetSpriteDisable(false);
  for (int slot = 0; slot < kLevelsPerChapter; ++slot) FillSlot(Slot(slot), chapter_, slot);
  selected_.reset();
  Play();
  scheduleOnce(&ccbLevelMenu::SetTouch, kSlotsArrive);
}

void ccbLevelMenu::Return() {
  setTouchEnabled(false);
  // Without this, a return within the first 0.7 seconds would have touches turned on again during
  // the way out.
  unschedule(&ccbLevelMenu::SetTouch);
  Play(kExitTimeline);
  CMainMenu::GetMenuMain()->BottomBack();
  scheduleOnce(&ccbLevelMenu::ReturnCallBack, kSlotsLeave);
}

void ccbLevelMenu::ReturnCallBack() {
  CMainMenu::SetStatus(MenuStatus::kCarousel);
  CMainMenu::GetMenuMain()->FinishReturn();
}

std::optional<int> ccbLevelMenu::SlotAt(Vec2 location) {
  for (int slot = 0; slot < kLevelsPerChapter; ++slot) {
    if (Rect::around(ToWindow(Slot(slot)->position()), kSlotTarget).contains(location)) return slot;
  }
  return std::nullopt;
}

void ccbLevelMenu::ccTouchesBegan(Touches touches) {
  if (!selected_ && IsShowing() && !CMainMenu::m_bShop) {
    selected_ = SlotAt(touches.front().location);
  }
}

void ccbLevelMenu::ccTouchesEnded(Touches touches) {
  if (!selected_ || !IsShowing()) return;
  // The finger must lift over the slot it came down on; sliding off it drops the choice.
  if (SlotAt(touches.front().location) == selected_) Choose(*selected_);
  selected_.reset();
}

void ccbLevelMenu::Choose(int slot) {
  const int level = FirstLevelOf(chapter_) + slot;
  if (!IsOpen(level)) return;
  // At this stage of the guide only the chapter's first level can be started, and choosing it ends
  // the guide and saves that.
  if (GameApp::s_FirstLogin == kStageFirstLevel) {
    if (slot != 0) return;
    GameApp::s_FirstLogin = kStageGuideDone;
    GameApp::SaveGuide();
  }
  if (level > kLastPlayableLevel) {
    return ShowTip(this, kComingSoonTip, kDesignCentre, kTipSeconds, kTipZ, kTipTag);
  }
  // The status and the two static pointers are reset before StartGame is called, so nothing from
  // there on finds this page through them.
  CMainMenu::SetStatus(MenuStatus::kCarousel);
  s_pccbLevelMenu = nullptr;
  ccbShopMenu::s_pccbShopMenu = nullptr;
  GameApp::ChangeScene(CMainMenu::StartGame(level, CMainMenu::GetDifficult()));
}
