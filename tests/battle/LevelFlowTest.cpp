// A level from its loading to its end: segments, each mode's win, death, and the tutorial's exit.

#include "battle/overlays/ccbGameoverMenu.h"
#include "battle/overlays/ccbGetItemLayer.h"
#include "core/Routes.h"
#include "engine/storage/Store.h"
#include "tests/battle/BattleFixture.h"
#include "tools/playtest/shooter/LevelRun.h"

namespace {

class LevelFlow : public BattleFixture {
 protected:
  static bool isOver() { return game().overlays.offer != nullptr; }
  // The result is looked at only once there is an offer.
  static bool isWon() { return isOver() && game().overlays.result->IsWin(); }

  // Presses right again in each frame that takes input, since a change of phase may drop the
  // finger. The finger is still down afterwards, so a caller who wants him to stand must let go.
  void walkUntil(const std::function<bool()>& done) {
    stepUntil(
        [&] {
          if (game().TakesInput()) hands.walk(1);
          return done();
        },
        3000);
  }
};

TEST_F(LevelFlow, LoadingLeadsToTheFlyInOrStraightToPlay) {
  for (int level : {0, 55}) {
    GameApp::ChangeScene(routes::StartGame(level, 0));
    // Loading takes 5.25 seconds, 315 frames: this stops at 310 and the next steps reach 320. By
    // then level 55 takes touches, while level 0 is still flying him in.
    step(5.25f * 60 - 5);
    EXPECT_FALSE(game().isTouchEnabled());
    step(10);
    EXPECT_EQ(game().isTouchEnabled(), level == 55);
    stepUntil([] { return game().TakesInput() && !hero().inAir; });
    EXPECT_NEAR(game().display()->GetArmature()->y(), kStanding, 15);
  }
}

TEST_F(LevelFlow, APlainLevelIsWonPastItsLastSegmentAndSavesItsStars) {
  start({.screens = 1});
  walkUntil(isOver);
  EXPECT_TRUE(isWon());
  // Segments count from 0, so this is the third.
  EXPECT_EQ(game().stage.front->GetTileMap()->file(), "Tile/0_2.tmx");
  EXPECT_TRUE(game().hud.endMarker->isVisible());
  EXPECT_EQ(engine::store::GetInt("h0"), 2);
  EXPECT_EQ(engine::store::GetInt("v0"), 1);
  EXPECT_EQ(engine::store::GetInt("w0"), 1);
  stepUntil([] { return game().overlays.offer->IsShown(); });
}

TEST_F(LevelFlow, ASegmentChangeEndsWhateverWasUnderWay) {
  GameApp::s_GrenadeNum = 2;
  start({.screens = 1,
         .objects = {ObjectAt(ObjectKind::kGas, 500), ObjectAt(ObjectKind::kPlant, 400)},
         .spawns = {SpawnAt(kRunner, 300)}});
  // Near the right edge, so that the gas cloud, the jump and the throw are all unfinished when he
  // crosses into the next segment.
  placeHero(690);
  stepUntil([] { return object().sprite.get(); });
  hands.walk(1);
  hands.tap(Button::kJump);
  stepUntil([] { return hero().vy < -12; });
  hands.tap(Button::kGrenade);
  walkUntil([] { return game().level.segment == 1 && game().TakesInput(); });

  hands.letGo();
  EXPECT_EQ(hero().x, 50);
  step(300);
  // The first throw left one grenade. If the interrupted throw were still under way, this one
  // would not go off.
  hands.tap(Button::kGrenade);
  EXPECT_EQ(game().arsenal.grenades, 0);
  // A monster left over from the segment before would raise this count.
  ASSERT_EQ(game().foes.monsters.size(), 1);
  EXPECT_TRUE(game().foes.monsters[0].armature->isOnStage());
  EXPECT_TRUE(spawn(kRunner, hero().x).armature->isPlaying());
}

TEST_F(LevelFlow, TheClockAndTheMetresRunUpFirstAndThenDown) {
  start({}, 13);
  step();
  EXPECT_EQ(game().limit.counter, 120);
  // 120 seconds are 7200 frames, and the run-up of the counter adds about nine.
  EXPECT_NEAR(stepUntil(isWon, 8000), 120 * 60 + 9, 1);

  start({}, 21);
  // 2220 pixels at 20 to the metre give 111.
  EXPECT_EQ(game().limit.counter, (2400 - 80 - 100) / 20);
  walkUntil(isWon);
  EXPECT_EQ(game().limit.counter, 0);
}

TEST_F(LevelFlow, AnEscortIsWonAfterThreeWavesAndLostWithHer) {
  TestMap map{.screens = 2, .solids = {{-200, 0, 2000, 100}}};
  // One runner in each wave, hence the three kills at the end.
  for (float wave : {1, 2, 3})
    map.spawns.push_back(SpawnAt(kRunner, 0, 100, {{"wave", wave}, {"num", 1}}));
  start(map, 2);
  stepUntil([] { return game().escort.leftArrow->isVisible(); });
  // The arrow rises with the distance: a runner 600 pixels to his left puts it at 140 + 200 / 4 =
  // 190.
  EXPECT_EQ(game().escort.leftArrow->y(), 140 + (hero().x - game().foes.monsters[0].x - 400) / 4);
  stepUntil(
      [] {
        // Kills whatever is alive in each frame, so that the next wave can come.
        for (MonsterInfomation& monster : game().foes.monsters) {
          if (monster.alive) game().MonsterBeAttack(&monster, 999, AttackKind::kShot);
        }
        return isWon();
      },
      3000);
  EXPECT_EQ(game().foes.kills, 3);

  start(map, 2);
  // Far from the runners who come in at the left, so nobody defends her.
  placeHero(1400, 100.8f);
  stepUntil(isOver, 4000);
  EXPECT_FALSE(isWon());
  EXPECT_EQ(game().escort.health, 0);
}

TEST_F(LevelFlow, TheArenaLocksTheViewAndClearsTheMapsObjects) {
  start({.screens = 2, .objects = {ObjectAt(ObjectKind::kGas, 1000)}}, 49);
  placeHero(800);
  stepUntil([] { return object().sprite.get(); });
  // This reference keeps the sprite alive after the map object lets go of it, so that it can still
  // be asked whether it is on stage.
  const engine::Ref<engine::Sprite> cloud = object().sprite.get();
  walkUntil([] { return game().phase.arenaLocked; });
  EXPECT_FALSE(cloud->isOnStage());

  EXPECT_NEAR(stepUntil([] { return !game().phase.scrollingToArena; }), 180, 1);
  // Walking either way for 200 frames must not move the view from the arena.
  for (int direction : {1, -1}) {
    hands.walk(direction);
    step(200);
    EXPECT_NEAR(hero().viewLeft(), 800, 0.1);
  }
}

TEST_F(LevelFlow, HealBoxesOpenByThemselvesAndNoHealthIsStillAlive) {
  GameApp::s_Healbox = 1;
  start();
  // The first blow takes him to 0 and the box opens by itself. The second leaves him at 0 with no
  // box, which is not yet death; one more point of damage is.
  for (int expected : {100, 0}) {
    game().BeAttack(100);
    step();
    EXPECT_EQ(game().vitals.health, expected);
    EXPECT_FALSE(game().phase.panelOpen);
  }
  game().BeAttack(1);
  step();
  EXPECT_TRUE(game().phase.panelOpen);
}

TEST_F(LevelFlow, AFallCostsTwentyMedalsOrTheLevel) {
  // Enough for one revival at 20 medals, which leaves 19, and too few for a second.
  GameApp::s_Medal = 39;
  start({.solids = {{0, 0, 600, kFloor}}}, 9);
  const MonsterInfomation& monster = dummy(300, 1000);
  walkUntil([] { return game().phase.panelOpen; });
  // Without this he would walk off the edge again as soon as he is revived.
  hands.letGo();
  ASSERT_TRUE(session.press("sell/8/chongsheng.png"));
  EXPECT_EQ(engine::store::GetInt("b"), 19);
  // He comes back at the edge of the floor, which ends at 600.
  EXPECT_NEAR(hero().x, 598, 2.2);
  EXPECT_EQ(hero().screenX, 400);
  // The revival has also cost the monster half of its 1000.
  EXPECT_EQ(monster.hp, 500);
  EXPECT_NE(game().childByTag(tag::kTalkBoard), nullptr);

  walkUntil([] { return game().phase.panelOpen; });
  hands.letGo();
  ASSERT_TRUE(session.press("sell/8/chongsheng.png"));
  EXPECT_TRUE(game().phase.panelOpen);
  ASSERT_TRUE(session.press("sell/guan.png"));
  stepUntil([] { return game().overlays.offer->IsShown(); });
  EXPECT_FALSE(isWon());
}

TEST_F(LevelFlow, AHeroWhoGaveUpDoesNotAlsoWin) {
  start({.screens = 1}, 55);
  // Kills the boss, which would win the level if he did not give up before the win is due.
  game().MonsterBeAttack(&spawn(kChargerBoss, 600), 8000, AttackKind::kShot);
  game().vitals = {.health = -1};
  ASSERT_TRUE(session.press("sell/guan.png"));
  step(1500);
  EXPECT_FALSE(isWon());
}

TEST_F(LevelFlow, TheTutorialOffersOnlyWhatItHasTaughtAndLeavesThroughADialog) {
  GameApp::s_SkillEnergy[0] = kFullSkillGauge;
  start({.screens = 7}, kTutorialLevel);
  hands.tap(Button::kGauge);
  EXPECT_FALSE(game().skill.active);
  hands.walk(1);
  hands.tap(Button::kJump);
  stepUntil([] { return game().guide.paused; });
  // Neither the walk nor the jump has moved him before the guide's first pause.
  EXPECT_EQ(hero().position(), engine::Vec2(80, kStanding));
  hands.walk(1);
  step(10);
  EXPECT_GT(hero().x, 100);

  session.back();
  ASSERT_TRUE(session.press("tu7/exit/fou.png"));
  EXPECT_TRUE(game().TakesInput());
  // Set after the first dialog, so that the stored value can only come from the exit that follows.
  GameApp::s_Money = 123;
  session.back();
  ASSERT_TRUE(session.press("tu7/exit/shi.png"));
  EXPECT_TRUE(session.hasQuit());
  EXPECT_EQ(engine::store::GetInt("a"), 123);
}

TEST(LevelRun, TheSameSeedGivesTheSameFrames) {
  // Each call makes and ends its own session, so nothing but the seed is shared between the two
  // runs.
  const auto play = [] {
    playtest::Session session({.seed = 7});
    EXPECT_TRUE(playtest::PlayLevel(session, 1, kRanger));
    return std::pair{session.frames(), GameApp::s_Money};
  };
  const auto first = play();
  EXPECT_EQ(play(), first);
}

}  // namespace
