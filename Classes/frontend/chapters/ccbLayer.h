// The main menu: the carousel of chapter cards, and the boss gallery as its second mode.
#pragma once

#include <optional>
#include <vector>

#include "core/LayoutScreen.h"
#include "frontend/chapters/BossGallery.h"
#include "frontend/chapters/CardRow.h"
#include "frontend/chapters/ChapterCard.h"
#include "frontend/chapters/NamePlate.h"

class ccbLayer : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"1.ccbi", "ccbLayer"};
  static inline engine::Weak<ccbLayer> s_pccbLayer;

  ccbLayer();
  ~ccbLayer() override;
  void onNodeLoaded(engine::Node* node) override;

  int GetLevel() const { return row_.chapter; }
  // A chapter that has no card gives the first.
  void SetLevel(int chapter);
  // True shows the cards, false hides them.
  void SetSpriteDisable(bool show);
  void SetTouch() { setTouchEnabled(true); }

  // Making room for the level page, and taking it back.
  void BottomMove();
  void BottomBack();
  // Leaving for the shop and coming back from it: over the level page, and over the cards.
  void AllMove();
  void AllBack();
  void AllMoveWithBottom();
  void AllBackWithBottom();

  void Back();
  // The level page has gone: the cards come back with the next tick.
  void FinishReturn();
  void OnReturn();

  void ccTouchesBegan(engine::Touches touches) override;
  void ccTouchesMoved(engine::Touches touches) override;
  void ccTouchesEnded(engine::Touches touches) override;

 private:
  enum class Grip { kFree, kDragged, kHidden };

  static constexpr int kIntroTicks = 100;

  // ccbLayer.cpp
  void AddHiddenLevelButton();
  void FixLocation();
  void Sparkle();
  void RemoveSparkle();
  void RunIntro();
  void PlaceCards();
  void ObjectShow();
  void ShowBackground(int chapter);
  void HideShow();
  void GuideInit();
  void GuideFingerCreate(engine::Vec2 position);
  bool IntroOver() const { return introTicks_ >= kIntroTicks; }

  // CarouselTouches.cpp
  // By the loading panel or the shop.
  bool IsCovered() const;
  bool CardsTakeTouches() const;
  bool IsDragging(const engine::Touch& touch) const;
  void Drag(engine::Vec2 location);
  void OpenChapter();
  void SetDistouch();
  void HideLevel();

  // CarouselPassages.cpp
  void Move(std::string_view timeline);
  void ChangeShowModeStart();
  void ChangeShowMode() { changingMode_ = false; }
  void HideAll();
  void OnShop();
  void GoToShop();

  CardRow row_;
  Grip grip_ = Grip::kFree;
  int finger_ = 0;
  int introTicks_ = 0;
  int sparkleTicks_ = 0;
  int chapterStars_ = 0;

  bool leaving_ = false;
  bool levelPageOpen_ = true;
  bool cardsHidden_ = false;
  bool shopOpening_ = false;
  bool changingMode_ = false;
  bool guideShown_ = false;

  std::vector<ChapterCard> cards_;
  std::optional<NamePlate> plate_;
  std::optional<BossGallery> gallery_;
  engine::Ref<engine::Node> icons_;  // Still copies of the cards, for the entry.
  engine::Ref<engine::Node> fading_;
  engine::Ref<engine::Node> hiddenLevel_;
};
