// A won or lost level: its stars and achievements, and the boards that follow.

#include "battle/CGameControler.h"
#include "battle/overlays/ccbGameoverBtnMenu.h"
#include "battle/overlays/ccbGameoverMenu.h"
#include "battle/overlays/ccbGetItemLayer.h"
#include "core/AchieveAdd.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "core/Routes.h"

using namespace engine;

namespace {

constexpr std::array<Vec2, 3> kStarSlots{{{552, 92}, {623, 130}, {694, 99}}};
constexpr Vec2 kBadgeSlot{623, 100};
constexpr Strip kStarShines{"tu5/xingxing/", 12, {154, 140}};
constexpr Strip kBadgeGlints{"tu5/boss/ku", 2, {129, 123}};
constexpr Strip kBadgeImpact{"tu5/boss/", 8, {361, 235}};
constexpr float kFirstStampSeconds = 0.3f;
constexpr float kSecondsPerStar = 0.7f;

// The four are tested independently, so one win can count for several, such as an unhurt win
// without a shot by the ranger.
void CountAchievements(const CGameControler& game) {
  const auto count = [&game](bool earned, int event) {
    if (earned) AchieveAdd::Add(event, 0, game.level.number);
  };
  count(game.tally.unhurt, kAchievePerfectWin);
  count(game.tally.noGunFired, kAchieveUnfiredWin);
  count(GameApp::s_HeroType == kRanger, kAchieveRangerWin);
  count(GameApp::s_HeroType == kRobot, kAchieveRobotWin);
}

void RecordStars(CGameControler& game) {
  const int level = game.level.number;
  // Has to come before earned, because the goals for time, heals, escort health and finishing are
  // decided here.
  game.stars.finish(game.tally.secondsPlayed(), game.escort.health);
  // Keeps the best result: with 3 stars stored, a later win with 2 leaves 3.
  GameApp::s_LevelStar.set(level, std::max(GameApp::s_LevelStar[level], game.stars.earned()));
}

// Used by both outcomes. The offer is added hidden, and ShowOverBtn brings it in after the stamps,
// so this must have run before then.
void PrepareBoards(CGameControler& game) {
  game.addChild(MakeVeil(), z::kResultVeil, tag::kResultVeil);
  game.overlays.offer = OpenLayout<ccbGetItemLayer>(&game);
  game.overlays.offer->setVisible(false);
  game.addChild(game.overlays.offer, z::kOffer, tag::kOffer);
}

// Slams a picture down onto the result board.
void Stamp(CGameControler& game, std::string_view picture, Vec2 slot, int z, ActionPtr then) {
  constexpr float kSeconds = 0.2f;
  GameApp::AudioPlayEffect("MS3/star.mp3");
  Sprite* stamp = Sprite::create(picture, {300, 240});
  // Begins at eight times its size and shrinks to 1 while it flies to its slot, both within 0.2
  // seconds. The action passed as then starts after the landing.
  stamp->setScale(8);
  stamp->runAction(act::Sequence(act::Spawn(act::ScaleTo(kSeconds, 1), act::MoveTo(kSeconds, slot)),
                                 std::move(then)));
  game.addChild(stamp, z);
}

void ShowStarMovie(CGameControler& game, int star) {
  // The star serves as an index into the three slots; ShowStar keeps it below the number earned,
  // which is at most 3.
  Stamp(game, kStarShines.picture(3), kStarSlots[star], z::kResultStars, Animate(kStarShines));
}

void ShowStarBoss(CGameControler& game) {
  const auto showImpact = [&game] {
    Sprite* impact = PlayOnce(kBadgeImpact, kBadgeSlot, {0.46f, 0.5f});
    impact->setScale(1.5f);
    game.addChild(impact, z::kResultStars);
  };
  // Over its impact, and under the offer that follows.
  Stamp(game, kBadgeGlints.picture(1), kBadgeSlot, z::kOffer,
        act::Sequence(act::Call(showImpact), Animate(kBadgeGlints)));
  // The badge has the same z as the offer, which PrepareBoards added earlier; the offer's z is set
  // again to keep it in front.
  game.overlays.offer->setZOrder(z::kOffer);
}

}  // namespace

void CGameControler::Win() {
  // The tutorial leaves here, so it records neither achievements nor stars and gets no result
  // board.
  if (level.isTutorial()) return GuideOver();
  CountAchievements(*this);
  // Recorded before the boards open, as ShowStar later reads the number of stars earned.
  RecordStars(*this);
  phase.frozen = true;
  PrepareBoards(*this);
  overlays.result->Win();
}

void CGameControler::Lose() {
  // A loss shares the boards but records no stars or achievements.
  PrepareBoards(*this);
  overlays.result->Lose();
}

void CGameControler::ShowStar() {
  const auto after = [this](float seconds, std::function<void()> step) {
    runAction(act::Sequence(act::Delay(seconds), act::Call(std::move(step))));
  };
  // The last level of a chapter and the hidden levels show a single badge, however many stars were
  // earned.
  const bool badge = levels::EndsChapter(level.number) || level.number >= kFirstHiddenLevel;
  const int stamps = badge ? 1 : stars.earned();
  for (int stamp = 0; stamp < stamps; ++stamp) {
    // Stamps start at 0.3, 1.0 and 1.7 seconds. Each callback keeps its own copy of the stamp's
    // number, since the loop is over long before it runs.
    after(kFirstStampSeconds + stamp * kSecondsPerStar,
          [this, badge, stamp] { badge ? ShowStarBoss(*this) : ShowStarMovie(*this, stamp); });
  }
  // Three stamps give 2.7 seconds, which leaves the last one, started at 1.7, time to land. With
  // no stars the buttons come after 0.6.
  scheduleOnce(&CGameControler::ShowOverBtn, stamps * kSecondsPerStar + 0.6f);
}

void CGameControler::ShowOverBtn() {
  if (overlays.result->IsWin()) {
    overlays.resultButtons->Win();
    overlays.result->StartBtn();
    overlays.offer->Appear1();
  } else {
    overlays.resultButtons->Lose();
    overlays.offer->Appear2(false);
  }
}

void CGameControler::GameOver() {
  GameApp::ChangeScene(
      level.number >= kTowerLevel
          ? routes::Chapters()
          : routes::StartMenu(levels::Chapter(level.number), level.difficulty, false));
}
