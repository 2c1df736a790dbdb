/*
 * Builds one row for each achievement, filters and scrolls the rows, and lets finished ones be
 * claimed. The constructor makes all rows once, and later calls only show, hide and move them.
 * Open starts with the full list and, after the settling time, AchieveStart applies the filter
 * that was asked for. ApplyFilter decides which rows are visible and how far they may scroll, then
 * has ScrollTo place them; Drag ends in ScrollTo as well.
 */
#include "frontend/home/AchievementsBoard.h"

#include <fmt/format.h>

#include "core/AchieveAdd.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "core/Sounds.h"
#include "engine/scene/ProgressTimer.h"
#include "frontend/home/Board.h"

using namespace engine;

namespace {

constexpr float kRowX = 54;
constexpr int kFirstRowY = 156;
constexpr int kRowPitch = 103;
constexpr int kScrollSlack = 256;  // Of the rows' height, what need not be scrolled past.
constexpr int kDragGain = 2;
constexpr float kSettleSeconds = 1.5f;

constexpr Strip kArrow{"Animation/towardtips/", 4, {40, 104}};
constexpr Digits kMedalDigits{"tu7/suzi.png", {20, 29}};
constexpr Digits kProgressDigits{"tu7/suzi2.png", {12, 16}};
constexpr Vec2 kRewardPosition{500, 58};
constexpr Vec2 kBarPosition{121, 28};
constexpr int kUnfinishedBarShare = 96;  // Percent, so that "nearly" never looks like "done".

constexpr int kProgressTag = 100;
constexpr int kNeedTag = 101;
constexpr int kRewardTag = 102;
constexpr int kMedalsTag = 888;

void AddHeading(Sprite* row, int achievement) {
  Sprite* icon = Sprite::create(fmt::format("tu7/tubiao/{}.png", achievement + 1), {55, 50});
  Sprite* title = Sprite::create(fmt::format("tu7/zi/{}.png", achievement + 1), {125, 62}, kCorner);
  for (Sprite* picture : {icon, title}) {
    picture->setScale(0.9f);
    row->addChild(picture);
  }
  row->addChild(Sprite::create("tu7/xunzhang.png", {403, 60}));
  common::ShowNumber(row, AchieveAdd::GetMedal(achievement), kMedalDigits, {420, 41}, kMedalsTag);
}

// The slash starts where the first number ends, and the second number follows one digit cell, 12
// pixels, further on, so the line stays tight for counts of any length.
void AddProgress(Sprite* row, int now, int need) {
  const GlyphLabel* label = common::ShowNumber(row, now, kProgressDigits, {275, 28}, kProgressTag);
  const Vec2 slash = label->position() + Vec2{label->size().width, 0};
  row->addChild(Sprite::create("tu7/xie.png", slash, kCorner));
  common::ShowNumber(row, need, kProgressDigits, slash + Vec2{kProgressDigits.cell.width, 0},
                     kNeedTag);

  // Whole-number steps: 29 of 30 gives 96 percent, and 96 percent of that gives a bar of 92. An
  // unfinished bar reaches 95 at most. The division comes before any comparison, so need must not
  // be 0.
  const int percent = now * 100 / need;
  ProgressTimer* bar = ProgressTimer::createBar("tu7/jindu1.png", {0, 0.5f}, {1, 0});
  bar->setAnchor(kCorner);
  bar->setPosition(kBarPosition);
  bar->setPercentage(static_cast<float>(now < need ? percent * kUnfinishedBarShare / 100 : 100));
  row->addChild(Sprite::create("tu7/jindi2.png", kBarPosition, kCorner));
  row->addChild(bar);
}

}  // namespace

AchievementsBoard::AchievementsBoard(Node* frame)
    : upperArrow_(PlayLooped(kArrow, {50, 210})),
      lowerArrow_(PlayLooped(kArrow, {50, -210})),
      filterToggle_(MenuToggle::create({{"tu7/xianshikelingqu.png", "tu7/xianshikelingqu2.png"},
                                        {"tu7/xianshiquanbu.png", "tu7/xianshiquanbu2.png"}},
                                       [this](MenuItem*) { ChangeAchieveShow(); }, {619, 12})) {
  Sprite* housing = Sprite::create("tu7/waikuang.png");
  housing->addChild(filterToggle_);
  frame->addChild(housing);
  lowerArrow_->setFlipY(true);
  frame->addChild(upperArrow_, 10);
  frame->addChild(lowerArrow_, 10);

  for (int achievement = 0; achievement < kAchievementCount; ++achievement) AddRow(achievement);
}

void AchievementsBoard::AddRow(int achievement) {
  const int now = std::max(0, AchieveAdd::GetNumNow(achievement));
  const int need = AchieveAdd::GetNumNeed(achievement);
  Sprite* row = Sprite::create("tu7/achiveboard.png");
  AddHeading(row, achievement);
  AddProgress(row, now, need);
  addChild(row);
  // Completion is taken once, when the board is built. The row must be in rows_ before ShowReward
  // looks it up, and rows are added in order, so that the index is the achievement's number.
  rows_.push_back({row, now == need});
  ShowReward(achievement);
}

void AchievementsBoard::ShowReward(int achievement) {
  const Row& row = rows_[achievement];
  Node* reward = nullptr;
  if (!row.complete) {
    reward = Sprite::create("tu7/weidacheng.png");
  } else if (GameApp::s_Achieve[achievement]) {
    reward = Sprite::create("tu7/yilingqu.png");
  } else {
    reward = MenuItem::create("tu7/weilingqu.png", "tu7/weilingqu2.png",
                              [this, achievement](MenuItem*) { OnGetAchive(achievement); });
  }
  reward->setPosition(kRewardPosition);
  // The old reward is removed by its tag, so a claimed row swaps its button for the picture
  // instead of carrying both.
  row.sprite->removeChildByTag(kRewardTag);
  row.sprite->addChild(reward, 0, kRewardTag);
}

// A refused claim changes nothing. After a successful one the row stays in the claimable list
// until the filter is next applied.
void AchievementsBoard::OnGetAchive(int achievement) {
  if (!AchieveAdd::Claim(achievement)) return;
  GameApp::AudioPlayEffect("MS3/getAchieve.mp3");
  ShowReward(achievement);
}

void AchievementsBoard::Open(bool onlyClaimable) {
  opensOnClaimable_ = onlyClaimable;
  ApplyFilter(false);
  // The arrows would only flicker past while the board slides in.
  HideArrows();
  scheduleOnce(&AchievementsBoard::AchieveStart, kSettleSeconds);
}

void AchievementsBoard::Close() {
  // A board closed before it has settled would otherwise still turn its page and bring the arrows
  // back.
  unschedule(&AchievementsBoard::AchieveStart);
  EndDrag();
  HideArrows();
}

void AchievementsBoard::HideArrows() {
  upperArrow_->setVisible(false);
  lowerArrow_->setVisible(false);
}

// The board has settled: whatever was dragged while it slid starts again from the top.
void AchievementsBoard::AchieveStart() {
  EndDrag();
  GameApp::AudioPlayEffect(sounds::kPageTurn);
  ApplyFilter(opensOnClaimable_);
}

void AchievementsBoard::ChangeAchieveShow() {
  GameApp::AudioPlayEffect(sounds::kPageTurn);
  ApplyFilter(!onlyClaimable_);
}

void AchievementsBoard::ApplyFilter(bool onlyClaimable) {
  onlyClaimable_ = onlyClaimable;
  filterToggle_->setSelectedIndex(onlyClaimable ? 1 : 0);

  int shown = 0;
  for (int achievement = 0; achievement < kAchievementCount; ++achievement) {
    const Row& row = rows_[achievement];
    const bool claimable = row.complete && !GameApp::s_Achieve[achievement];
    row.sprite->setVisible(claimable || !onlyClaimable);
    shown += row.sprite->isVisible();
  }
  // Four rows give 412 - 256 = 156, which equals kFirstRowY, so nothing scrolls. Each further row
  // adds 103: five give 259. The lower bound keeps the limit valid for shorter lists.
  scrollLimit_ = std::max(shown * kRowPitch - kScrollSlack, kFirstRowY);
  ScrollTo(kFirstRowY);

  removeChildByTag(kBoardTipTag);
  if (shown == 0)
    addChild(Sprite::create("tu7/wu.png", kBoardTipPosition), kBoardTipZ, kBoardTipTag);
}

void AchievementsBoard::Drag(float y) {
  if (!lastTouchY_) return;
  ScrollTo(topY_ + kDragGain * (static_cast<int>(y) - *lastTouchY_));
  BeginDrag(y);
}

// ApplyFilter must have run first, since the clamp needs a limit no lower than kFirstRowY. Hidden
// rows take no room: three shown rows at the top stand at 156, 53 and -50, whatever lies between
// them in rows_.
void AchievementsBoard::ScrollTo(int topY) {
  topY_ = std::clamp(topY, kFirstRowY, scrollLimit_);
  upperArrow_->setVisible(topY_ > kFirstRowY);
  lowerArrow_->setVisible(topY_ < scrollLimit_);
  int y = topY_;
  for (const Row& row : rows_) {
    if (!row.sprite->isVisible()) continue;
    row.sprite->setPosition({kRowX, static_cast<float>(y)});
    y -= kRowPitch;
  }
}
