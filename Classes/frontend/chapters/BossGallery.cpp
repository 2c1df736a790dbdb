/*
 * Builds the exhibits of the bosses up front, hidden, and keeps one index, shown_, for the one on
 * display. Opening, closing and turning go through ShowBoss, which sets colour, lock and entrance
 * by whether the boss is beaten and reports a boss that comes up through onShown_. The button and
 * a tap on the carousel screen both end in BossEnter.
 */
#include "frontend/chapters/BossGallery.h"

#include <fmt/format.h>

#include "battle/hero/Figures.h"
#include "core/AssetTables.h"
#include "core/GameApp.h"
#include "frontend/CMainMenu.h"
#include "frontend/chapters/Chapters.h"

using namespace engine;

namespace {

struct Boss {
  MonsterKind kind;
  float x;
  float scale;
};

// The order must follow the chapters, because the same index picks the boss here, its progress in
// IsBossBeaten and its numbered pictures.
constexpr std::array<Boss, kChapterCount> kBosses{{
    {kChargerBoss, 420, 1.8f},
    {kHydraBoss, 415, 1.2f},
    {kLeaperBoss, 410, 1.55f},
    {kSweeperBoss, 400, 1.5f},
    {kCarrierBoss, 317, 1.0f},
    {kLaserBoss, 400, 1.6f},
}};

struct HydraHead {
  std::string_view name;
  Vec2 place;
};

constexpr std::array<HydraHead, 3> kHydraHeads{{
    {"jsboss2_hou", {445, 128}},
    {"jsboss2_zhu", {417, 124}},
    {"jsboss2_du", {369, 120}},
}};

constexpr float kFloor = 46;
constexpr Vec2 kLockPlace{400, 50};
constexpr Vec2 kInfoPlace{400, 360};
constexpr Vec2 kLeftPlace{150, 240};
constexpr Vec2 kRightPlace{650, 240};
constexpr Color kSilhouette{25, 25, 25};

constexpr int kFigureZ = 2;
constexpr int kCaptionZ = 6;
constexpr int kArrowsZ = 20;
constexpr int kEnterTag = 1;
constexpr int kNotOpenTag = 2;

// On show, each idles at the pace that its figure was drawn for.
Armature* Figure(std::string_view name, Vec2 place, const Boss& boss) {
  Armature* figure = Armature::create(name);
  figure->setPosition(place);
  figure->setScale(boss.scale);
  figure->play(0, 0, Loop::kForever);
  return figure;
}

}  // namespace

BossGallery::BossGallery(Node* screen, Node* entrance, std::function<void(int)> onShown)
    : onShown_(std::move(onShown)) {
  for (int boss = 0; boss < kChapterCount; ++boss) {
    exhibits_.push_back(makeExhibit(boss, screen));
    // Must hide, not show: with false, ShowBoss returns before it touches enter_ and notOpen_,
    // which do not exist yet.
    ShowBoss(boss, false);
  }

  const auto left = [this](MenuItem*) { Left(); };
  const auto right = [this](MenuItem*) { Right(); };
  arrows_ = Menu::create(
      {MenuItem::create("tu/fangxiang1.png", "tu/fangxiang12.png", left, kLeftPlace),
       MenuItem::create("tu/fangxiang2.png", "tu/fangxiang22.png", right, kRightPlace)});
  arrows_->setVisible(false);
  screen->addChild(arrows_, kArrowsZ);

  enter_ = MenuItem::create("tu/tiaozhan21.png", "tu/tiaozhan22.png",
                            [this](MenuItem*) { BossEnter(); });
  notOpen_ = Sprite::create("tu/weikaiqi.png");
  entrance->addChild(enter_, 0, kEnterTag);
  entrance->addChild(notOpen_, 0, kNotOpenTag);
}

BossGallery::Exhibit BossGallery::makeExhibit(int boss, Node* screen) {
  const Boss& facts = kBosses[boss];
  figures::LoadMonster(facts.kind);

  Exhibit exhibit;
  // The hydra gets four figures, three heads at places of their own and then the body at the x
  // from the table.
  if (facts.kind == kHydraBoss) {
    for (const auto& [name, place] : kHydraHeads) {
      exhibit.figures.emplace_back(Figure(name, place, facts));
    }
  }
  exhibit.figures.emplace_back(
      Figure(s_MonsterArmatureNames[facts.kind], {facts.x, kFloor}, facts));
  exhibit.lock = Sprite::create(fmt::format("LevelName/close{}.png", boss + 1), kLockPlace);
  exhibit.info = Sprite::create(fmt::format("LevelName/info{}.png", boss + 1), kInfoPlace);

  for (Armature* figure : exhibit.figures) screen->addChild(figure, kFigureZ);
  screen->addChild(exhibit.lock, kCaptionZ);
  screen->addChild(exhibit.info, kCaptionZ);
  return exhibit;
}

// Closing keeps shown_, so the gallery opens again on the boss seen last. It also leaves the
// entrance button as it was, which is why BossEnter checks open_.
void BossGallery::setOpen(bool open) {
  open_ = open;
  arrows_->setVisible(open);
  ShowBoss(shown_, open);
}

void BossGallery::turn(int step) {
  if (!open_) return;
  ShowBoss(shown_, false);
  // At either end the index stays put: Left on boss 0 hides it, shows it again and calls onShown_
  // once more.
  shown_ = std::clamp(shown_ + step, 0, kChapterCount - 1);
  ShowBoss(shown_, true);
}

void BossGallery::ShowBoss(int boss, bool show) {
  const Exhibit& exhibit = exhibits_[boss];
  // Read on each call, so a boss beaten since the last look gets its colours the next time it is
  // shown or hidden.
  const bool beaten = IsBossBeaten(boss);
  for (Armature* figure : exhibit.figures) {
    figure->setVisible(show);
    figure->setColor(beaten ? kWhite : kSilhouette);
  }
  exhibit.info->setVisible(show);
  exhibit.lock->setVisible(show && !beaten);
  if (!show) return;

  enter_->setVisible(beaten);
  notOpen_->setVisible(!beaten);
  onShown_(boss);
}

void BossGallery::BossEnter() {
  // The carousel calls this for a tap on the boss picture too, so hiding the button is not enough
  // to keep out an unbeaten boss.
  if (!open_ || !IsBossBeaten(shown_)) return;
  GameApp::ChangeScene(
      CMainMenu::StartGame(kFirstGalleryLevel + shown_, CMainMenu::GetDifficult()));
}
