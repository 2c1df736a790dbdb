// Building the main menu, and the tick that keeps its cards in place.
#include "frontend/chapters/ccbLayer.h"

#include <fmt/format.h>

#include "core/Common.h"
#include "engine/base/System.h"
#include "engine/scene/ParticleSystem.h"
#include "frontend/CMainMenu.h"
#include "frontend/GuideFinger.h"
#include "frontend/chapters/Chapters.h"

using namespace engine;

namespace {

constexpr float kTick = 0.01f;

namespace tag {
constexpr int kEntrance = 1;
constexpr int kPlate = 4;
constexpr int kFading = 8;
constexpr int kEmbers = 100;
constexpr int kIcons = 111;
constexpr int kHeading = 201;
constexpr int kButtons = 202;
constexpr int kSparkle = 268;
constexpr int kFirstBackground = 280;
}  // namespace tag

namespace z {
constexpr int kBackground = -1;
constexpr int kSparkle = 2;
constexpr int kHiddenLevel = 4;
constexpr int kFront = 5;
}  // namespace z

constexpr Vec2 kEmbersPlace{400, 10};

constexpr Vec2 kHolderPlace{158, 242};
constexpr Vec2 kButtonOnHolder{120, 157};
constexpr Vec2 kGlintOnHolder{-1, 20};
constexpr Strip kHolderGlint{"Animation/hidelevel/", 7, {216, 230}};
constexpr float kGlintPause = 2;

constexpr Strip kSparkle{"tu/xiaoguo/", 9, {329, 273}, 0.05f};
constexpr Vec2 kSparklePlace{CardRow::kCentre - 4, 240};
constexpr int kSparkleLife = 32;
constexpr int kSparkleRest = 200;  // Ticks at least, and up to as many again.

}  // namespace

ccbLayer::ccbLayer() {
  s_pccbLayer = this;
  BindButton("On1", &ccbLayer::ChangeShowModeStart);
  BindButton("On2", &ccbLayer::ChangeShowModeStart);
  BindButton("On8", &ccbLayer::OnReturn);
  BindButton("On9", &ccbLayer::OnShop);
  BindCallback("Start", &ccbLayer::SetTouch);
  BindCallback("Over", &ccbLayer::SetDistouch);
  BindCallback("Effect", [] {});
  BindCallback("On5", &ccbLayer::ChangeShowMode);
  BindCallback("On6", &ccbLayer::ChangeShowMode);
  schedule(&ccbLayer::FixLocation, kTick);
}

ccbLayer::~ccbLayer() { CMainMenu::ReleaseArmatureData(); }

void ccbLayer::onNodeLoaded(Node*) {
  // Lifts these parts of the layout over the cards, whose pictures and frames lie at 1 and 3, and
  // over the hidden level's button at 4.
  for (int part : {tag::kHeading, tag::kButtons, tag::kFading}) Part(part)->setZOrder(z::kFront);
  icons_ = Part(tag::kIcons);
  fading_ = Part(tag::kFading);
  addChild(ParticleSystem::create("MainMenuParticle.plist", kEmbersPlace), 0, tag::kEmbers);
  plate_.emplace(Part(tag::kPlate));

  for (int chapter = 0; chapter < kChapterCount; ++chapter) {
    cards_.emplace_back(chapter, this, icons_);
    // The tower gets a card but no background, so there are six cards and five backgrounds.
    if (chapter == kTowerChapter) break;
    addChild(Sprite::create(fmt::format("tu/bj{}.jpg", chapter + 1), {}, kCorner), z::kBackground,
             tag::kFirstBackground + chapter);
  }
  PlaceCards();
  ShowBackground(0);
  AddHiddenLevelButton();
  HideShow();

  // The gallery borrows the carousel's plate and backgrounds; HideAll and ObjectShow give them
  // back to the chapter afterwards.
  gallery_.emplace(this, Part(tag::kEntrance), [this](int boss) {
    plate_->showMoving(false);
    plate_->showBoss(boss);
    ShowBackground(boss);
  });
}

void ccbLayer::AddHiddenLevelButton() {
  hiddenLevel_ = Sprite::create("tu/bi.png", kHolderPlace);
  hiddenLevel_->addChild(MenuItem::create(
      "tu/tiaozhan.png", "tu/tiaozhan2.png", [this](MenuItem*) { HideLevel(); }, kButtonOnHolder));
  hiddenLevel_->addChild(PlayLooped(kHolderGlint, kGlintOnHolder, kCorner, kGlintPause), z::kFront);
  hiddenLevel_->setVisible(false);
  addChild(hiddenLevel_, z::kHiddenLevel);
}

void ccbLayer::SetLevel(int chapter) {
  // The loading steps can pass a chapter past the last card, which falls back to the first.
  row_.chapter = chapter >= 0 && chapter < kChapterCount ? chapter : 0;
  ObjectShow();
}

// True shows the cards, whatever the name suggests. The grip changes with them, because the tick
// would otherwise place hidden cards and so reveal them.
void ccbLayer::SetSpriteDisable(bool show) {
  for (ChapterCard& card : cards_) card.setVisible(show);
  cardsHidden_ = !show;
  grip_ = show ? Grip::kFree : Grip::kHidden;
}

// The intro runs before the grip is tested: its last tick frees the grip, and the row is placed in
// that same tick.
void ccbLayer::FixLocation() {
  if (gallery_->isOpen()) return;
  Sparkle();
  RunIntro();
  if (grip_ != Grip::kFree) return;
  row_.snap();
  PlaceCards();
  ObjectShow();
}

void ccbLayer::Sparkle() {
  const bool idle = row_.isCentred() && CMainMenu::GetStatus() == MenuStatus::kCarousel &&
                    IntroOver() && !shopOpening_;
  if (!idle || cardsHidden_ || !IsChapterOpen(row_.chapter)) return;

  // Counts idle ticks only, so the pause stretches while the row moves or a menu is open. The
  // random part is drawn again on each tick past the rest, which makes an early sparkle likelier
  // than a late one.
  if (++sparkleTicks_ == kSparkleLife && childByTag(tag::kSparkle)) {
    RemoveSparkle();
  } else if (sparkleTicks_ > kSparkleRest + RandomBelow(kSparkleRest)) {
    sparkleTicks_ = 0;
    addChild(PlayOnce(kSparkle, kSparklePlace), z::kSparkle, tag::kSparkle);
  }
}

void ccbLayer::RemoveSparkle() { removeChildByTag(tag::kSparkle); }

void ccbLayer::RunIntro() {
  if (IntroOver()) return;
  ++introTicks_;
  SetSpriteDisable(IntroOver());
  icons_->setVisible(!IntroOver());
  // Reached once per intro, on the tick that ends it, since later calls return at the top.
  if (IntroOver() && IsChapterOpen(row_.chapter) && row_.chapter != kTowerChapter) {
    hiddenLevel_->setVisible(true);
    GuideInit();
  }
}

void ccbLayer::PlaceCards() {
  fading_->setOpacity(row_.opacity());
  // With chapter 1 centred, cards 0 to 2 stand at 0, 400 and 800, and card 3 at 1200 is out of
  // sight.
  for (int card = 0; card < kChapterCount; ++card) cards_[card].SetPosition(row_.cardX(card));
}

void ccbLayer::ObjectShow() {
  if (gallery_->isOpen()) return;
  const int chapter = row_.chapter;
  // Settling also happens in the middle of a drag and can change the offset after the cards were
  // placed.
  if (row_.settle()) {
    // While a finger holds the row, the card keeps its drawn x, on which Drag builds the next
    // offset.
    if (grip_ == Grip::kFree && IsChapterOpen(chapter) && IntroOver()) {
      cards_[chapter].setX(CardRow::kCentre);
      hiddenLevel_->setVisible(chapter != kTowerChapter && !IsCovered());
      HideShow();
    }
    ShowBackground(chapter);
  }
  plate_->showMoving(!row_.isNearCentre());
  // The name comes up within 20 of the centre, a little before the row locks in at less than 10.
  if (row_.isNearCentre()) {
    plate_->showChapter(chapter);
  } else {
    plate_->hideNames();
  }
}

// Behind the tower, the layout's own backdrop shows.
void ccbLayer::ShowBackground(int chapter) {
  for (int i = 0; i < kTowerChapter; ++i) Part(tag::kFirstBackground + i)->setVisible(i == chapter);
  for (Node* icon : icons_->children()) icon->setVisible(icon->tag() == chapter);
}

// Stores the stars of the current chapter for HideLevel, which chooses its tip by them.
void ccbLayer::HideShow() { chapterStars_ = ChapterStars(row_.chapter); }

void ccbLayer::GuideInit() {
  // The intro can run again after a return, so the flag keeps the finger to one showing at this
  // spot.
  if (SavedState::s_FirstLogin != kStageFirstLevel || guideShown_) return;
  guideShown_ = true;
  GuideFingerCreate(kDesignCentre);
}

// On the scene, so that it also lies over the level page.
void ccbLayer::GuideFingerCreate(Vec2 position) {
  // The scene works in window pixels, so both the place and the size are converted from design
  // units. A later call moves the finger, as the earlier one is replaced.
  ShowGuideFinger(CMainMenu::GetScene(), ToWindow(position))->setScale(DesignScale().x);
}
