/*
 * Builds a horizontal strip of chapter pages with their stage buttons inside a scroll view, and
 * turns taps into briefings and swipes into glides. init() loads the tables, reads the stage
 * reached from the saved settings, and derives from it which buttons work, which pages lie under
 * clouds and where the strip starts. A tap records the stage in the game manager and opens the
 * briefing; enterGameCallback() then swaps that for a loading panel, and a scheduled call cuts to
 * the battle. Finger, glide and scroll view can all move the strip, so update() keeps pulling its
 * offset back within the ends.
 */
#include "tank/scenes/ChapterScene.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/actions/Actions.h"
#include "tank/AnimationTools.h"
#include "tank/GameManager.h"
#include "tank/SoundManager.h"
#include "tank/scenes/GameScene11.h"
#include "tank/scenes/MenuScene.h"
#include "tank/scenes/TankShop.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kTopBarZ = 2;
constexpr int kBriefingZ = 3;
constexpr int kLoadingZ = 4;
constexpr int kWelcomeZ = 10;
constexpr int kCloudZ = 3;
constexpr int kBriefingTag = 900;

// Indexed by a stage's stars, from none upwards, so it must stay one entry longer than kMostStars.
constexpr ButtonPictures kStageButtons[kMostStars + 1] = {{"stageUnlock.png", "stageUnlock1.png"},
                                                          {"stageCopper.png", "stageCopper1.png"},
                                                          {"stageSilver.png", "stageSilver1.png"},
                                                          {"stageGold.png", "stageGold1.png"}};
constexpr float kTopBarHeight = 0.93f;
constexpr float kCloudFadeSeconds = 3;

constexpr int kSwipePriority = 1;
constexpr float kShortestSwipe = 50;
constexpr float kGlideShare = 0.2f;  // Of the window's width.
constexpr float kGlideSeconds = 0.25f;

}  // namespace

// The finish flag sits in the game manager and not in the scene, so it outlasts a single chapter
// map. It is set last, once all the tables are in place.
void ChapterScene::preload() {
  GameManager& game = Game();
  if (game.getPreloadFinish()) return;
  AnimationTools::addAllAnimations();
  game.setMission(ReadPropertyList("Mission.plist"));
  game.setEnemyInfo(ReadPropertyList("enemy/Enemy.plist"));
  game.setMissionMain(ReadPropertyList("MissionMain.plist"));
  game.setMissionAdditional(ReadPropertyList("MissionAdditional.plist"));
  game.setBossInfo(ReadPropertyList("boss/Boss.plist"));
  game.setDialog(ReadPropertyList("Dialog.plist"));
  game.setPreloadFinish(true);
}

ChapterScene::~ChapterScene() {
  // A newer map may have put itself here in its init() before this one is destroyed, so only the
  // current holder clears the pointer.
  if (instance_ == this) instance_ = nullptr;
}

bool ChapterScene::init() {
  instance_ = this;
  preload();
  Game().setShopTag(0);
  KeepMusicGoing();
  addTopBar();

  const Value chapters = ReadPropertyList("Chapter.plist");
  const Value locations = ReadPropertyList("StageLocation.plist");
  // Everything below counts from this number, so a saved value out of range is forced into it: 0
  // becomes stage 1.
  reachedStage_ = std::clamp(saved::kReachedStage.get(), 1, kStages);
  // The first chapter's picture sets the size for all pages, so page centres and the strip's width
  // are multiples of its width.
  pageSize_ = Texture::load("Chapter_1.png")->size();
  pages_ = Layer::create();
  pages_->setSize({pageSize_.width * static_cast<float>(chapters.size()), pageSize_.height});
  for (int page = 0; page < chapters.size(); ++page) addPage(page, chapters[page], locations[page]);

  // Chapters count from 1 and pages from 0. With ten stages to a chapter, stage 23 is in chapter
  // 3, so reachedPage is 2: clouds start at page 3 and the strip opens two page widths to the
  // left.
  const int reachedPage = ChapterOf(reachedStage_) - 1;
  for (int page = reachedPage + 1; page < kChapters; ++page) addCloud(page);
  scrollView_ = ScrollView::create(pageSize_, pages_);
  addChild(scrollView_);
  scrollView_->setOffset({-pageSize_.width * static_cast<float>(reachedPage), 0});
  isCloudFadeOut();
  schedule(&ChapterScene::update);
  setTouchEnabled(true);

  // Marked as soon as it is shown, so leaving the map without answering does not bring the welcome
  // back.
  if (saved::kWelcomed.get() == 0) {
    addChild(TheAlert::create(TheAlert::kWelcome), kWelcomeZ);
    saved::kWelcomed.set(1);
  }
  return true;
}

void ChapterScene::addTopBar() {
  addChild(
      Menu::create({Button(
                        kShopButton, [this] { goToStoreScene(); }, Window(0.9f, kTopBarHeight)),
                    Button(
                        {kBackButton.normal, kBackButton.normal}, [this] { backToMenuScene(); },
                        Window(0.1f, kTopBarHeight))}),
      kTopBarZ);
  addChild(Sprite::create("shop/label_star.png", Window(0.68f, kTopBarHeight)), kTopBarZ);
  addChild(Text(saved::kStars.get(), 36, Window(0.75f, kTopBarHeight)), kTopBarZ);
}

// Page 2, for example, is centred 2.5 page widths along the strip and half a page up.
Vec2 ChapterScene::centreOfPage(int page) const {
  return pageSize_.at({static_cast<float>(page) + 0.5f, 0.5f});
}

void ChapterScene::addPage(int page, const Value& chapter, const Value& locations) {
  Sprite* picture = Sprite::create(chapter["bg"].asString(), centreOfPage(page));
  // A page numbers its own ten stages, and none beyond the last.
  const int stagesOnPage = std::clamp(kStages - kStagesPerChapter * page, 0, kStagesPerChapter);
  const int buttons = CountFrom(chapter["max"], stagesOnPage, "Chapter.plist",
                                fmt::format("chapter {}'s max", page + 1));
  for (int button = 1; button <= buttons; ++button) {
    // With ten stages to a chapter, button 3 on page 1 is stage 13, and its place comes from the
    // key location3 in that page's own entry.
    addStageButton(picture, kStagesPerChapter * page + button,
                   locations[fmt::format("location{}", button)].asPoint());
  }
  pages_->addChild(picture);
}

void ChapterScene::addStageButton(Node* page, int stage, Vec2 location) {
  // The clamp keeps a saved star count outside 0 to kMostStars from reading beyond the picture
  // table.
  const ButtonPictures& pictures =
      kStageButtons[std::clamp(saved::StarsOfStage(stage).get(), 0, kMostStars)];
  MenuItem* button = Button(
      pictures, [this, stage] { popUp(stage); }, location);
  button->setTag(stage);
  // Each button has a menu to itself, because enabling works on the whole menu here: stages past
  // the reached one are drawn but cannot be chosen.
  Menu* menu = Menu::create({button});
  menu->setEnabled(stage <= reachedStage_);

  // The stage reached pulses: a copy of its picture swells to 1.3 and shrinks back every half
  // second. The copy is a plain sprite, and the tap belongs to the button in the menu.
  if (stage == reachedStage_) {
    Sprite* pulse = Sprite::create(pictures.normal, location);
    pulse->runAction(
        act::Forever(act::Sequence(act::ScaleTo(0.25f, 1.3f), act::ScaleTo(0.25f, 1))));
    page->addChild(pulse, 1);
  }
  // For a button 100 high, the number and its plate go 65 below the button's location.
  const Vec2 underneath = location - Vec2{0, 0.65f * button->size().height};
  page->addChild(Sprite::create("bg_gray.png", underneath), 1);
  page->addChild(Text(stage, 24, underneath), 2);
  page->addChild(menu);
}

Sprite* ChapterScene::addCloud(int page) {
  Sprite* cloud = Sprite::create("cloud_1.png", centreOfPage(page));
  pages_->addChild(cloud, kCloudZ);
  return cloud;
}

// Plays the opening of a newly reached chapter. init() puts lasting clouds only on the pages after
// it, so this page gets a cloud of its own that fades away. The saved flag for each chapter keeps
// the fade from playing again on the next visit, and chapter 1 has none because it is open from
// the start.
void ChapterScene::isCloudFadeOut() {
  const int chapter = ChapterOf(reachedStage_);
  if (chapter == 1 || saved::CloudFaded(chapter).get()) return;
  addCloud(chapter - 1)->runAction(act::FadeOut(kCloudFadeSeconds));
  saved::CloudFaded(chapter).set(true);
}

void ChapterScene::popUp(int stage) {
  if (childByTag(kBriefingTag)) return;  // Two fingers were down on two stages.
  Play(kChapterClickSound);
  // GameScene11::init() reads this number back, so this is how the choice reaches the battle.
  Game().setStage(stage);
  addChild(TheAlert::create(TheAlert::kBriefing), kBriefingZ, kBriefingTag);
}

// The stage is not built here but in loading(), which the scheduler runs after this callback has
// returned. By then the panel is in the scene, where a direct cut would do the heavy work first.
void ChapterScene::enterGameCallback() {
  removeChildByTag(kBriefingTag);
  AddLoadingPanel(this, kLoadingZ);
  scheduleOnce(&ChapterScene::loading, 0);
}

void ChapterScene::loading() { CutTo(GameScene11::scene()); }

void ChapterScene::goToStoreScene() {
  Play(kClickSound);
  FadeTo(TankShop::scene());
}

void ChapterScene::backToMenuScene() {
  Play(kClickSound);
  FadeTo(MenuScene::scene());
}

void ChapterScene::registerWithTouchDispatcher() {
  input::AddTargeted(this, kSwipePriority, false);
}

// The animations hold their own frames.
void ChapterScene::onExit() { frame_cache::Purge(); }

bool ChapterScene::ccTouchBegan(const Touch& touch) {
  touchStart_ = FromFrame(touch.location);
  pages_->stopAllActions();  // A glide would fight the finger.
  return true;
}

void ChapterScene::ccTouchEnded(const Touch& touch) {
  easeScrollView(FromFrame(touch.location).x - touchStart_.x);
}

// dx is the finger's net travel from touch to release. Up to 50 either way counts as a tap and
// moves nothing; beyond that the glide has a fixed length, whatever the swipe's. In a window 1000
// wide, a dx of -120 sends the strip 200 further left, or less if it meets the end.
void ChapterScene::easeScrollView(float dx) {
  if (std::abs(dx) <= kShortestSwipe) return;
  const Vec2 glide = Window(std::copysign(kGlideShare, dx), 0);
  pages_->runAction(
      act::MoveTo(kGlideSeconds, withinStrip(scrollView_->offset() + glide), Ease::kSineOut));
}

void ChapterScene::update() { scrollView_->setOffset(withinStrip(scrollView_->offset())); }

// Offsets run from 0 at the first page down to one page less than the strip's width. Five pages of
// 800 allow -3200 to 0, so -3500 becomes -3200 and 40 becomes 0. The min with 0 keeps the lower
// bound from exceeding the upper, which std::clamp requires, even for a strip narrower than a
// page. The vertical offset is held at 0.
Vec2 ChapterScene::withinStrip(Vec2 offset) const {
  const float leftmost = std::min(pageSize_.width - pages_->size().width, 0.0f);
  return {std::clamp(offset.x, leftmost, 0.0f), 0};
}

}  // namespace tank
