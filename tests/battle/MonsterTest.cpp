/*
 * Steps the battle frame by frame and checks what monsters do to the hero and what becomes of
 * them. A typical test starts a map, places the hero, spawns a monster and then either gathers
 * blows with hitsIn or waits with stepUntil, whose result is the number of frames waited. State is
 * read straight from foes(), game() and the reference that spawn returns, so positions and counts
 * belong to the last frame stepped. Exact frame counts and damages are part of the expected
 * behaviour, so a change of timing or balance shows up here.
 */
#include <cmath>

#include "engine/audio/Audio.h"
#include "tests/battle/FoeFixture.h"

namespace {

using Monsters = FoeFixture;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kEscortLevel = 2;
// The floors span 0 to 500 and 700 to 2700, which leaves a gap 200 wide centred on x 600.
const std::vector<engine::Rect> kPitAt600{{0, 0, 500, kFloor}, {700, 0, 2000, kFloor}};

// The rhythm is the distance between the first two blows, so the time a monster needs to walk up
// to the hero does not count. The longest period is 160, which leaves 240 of the 400 frames for
// the approach. A negative distance spawns the monster to the left of the hero.
TEST_F(Monsters, EachKindStrikesWithItsOwnForceAndRhythm) {
  const struct {
    MonsterKind kind;
    float distance;
    int damage;
    int period;
  } cases[] = {{kShambler, 150, 5, 95},     {kRunner, 150, 10, 110},     {kRiser, -150, 12, 110},
               {kHound, 150, 8, 160},       {kBruiser, 150, 15, 120},    {kMauler, -150, 20, 100},
               {kKnifeThrower, 50, 8, 120}, {kHeavyWalker, 220, 30, 138}};
  for (const auto& [kind, distance, damage, period] : cases) {
    SCOPED_TRACE(kind);
    start();
    placeHero(600);
    spawn(kind, 600 + distance);
    const std::vector<Hit> hits = hitsIn(400);
    // Stops the test here if fewer than two blows landed, since hits[1] is read below.
    ASSERT_GE(hits.size(), 2);
    EXPECT_THAT(hits, Each(Deals(damage)));
    EXPECT_EQ(hits[1].frame - hits[0].frame, period);
  }
}

TEST_F(Monsters, ATouchSlowsTheHeroAndAJumpDodgesTheBlow) {
  start();
  placeHero(600);
  spawn(kShambler, 620);
  step();
  EXPECT_EQ(hero().speedDivisor, 2);
  EXPECT_THAT(hitsIn(200, hovering(60)), IsEmpty());
}

// A negative attackCycle marks a blow under way. The hero then jumps from the left of the shambler
// to its right, 640 against 620, and one frame later it has neither turned nor moved.
TEST_F(Monsters, ABlowUnderWayPlaysOutWhenTheHeroLeapsOverTheStriker) {
  start();
  placeHero(600);
  MonsterInfomation& shambler = spawn(kShambler, 620);
  stepUntil([&] { return shambler.attackCycle < 0; });
  placeHero(640, kStanding + 100);
  step();
  EXPECT_EQ(shambler.facing, -1);
  EXPECT_EQ(shambler.x, 620);
}

// The radius is 200, so a runner spawned at 650 turns at 450 and 850 unless something stops it
// earlier. The ledge spans 600 to 750. The block that ends at 560 rises 30 above the floor and
// turns the runner back, while the one of 20 at 700 is climbed. On the slope it turns 150 into a
// width of 200, at 150 / 200 * 80 = 60 above the floor.
TEST_F(Monsters, APatrolTurnsAtItsRadiusAtEdgesAndAtWallsButClimbsSlopes) {
  const engine::Rect floor{0, 0, 3000, kFloor};
  const struct {
    const char* name;
    TestMap map;
    float left, right, top;
  } cases[] = {
      {"open ground", {}, 450, 850, kStanding},
      {"a ledge", {.solids = {{0, 0, 200, kFloor}, {600, 0, 150, kFloor}}}, 600, 750, kStanding},
      {"a wall and a step",
       {.solids = {{500, 0, 60, kFloor + 30}, {700, 0, 900, kFloor + 20}, floor}},
       560,
       850,
       kStanding + 20},
      {"a slope", {.slopes = {{{700, kFloor, 200, 80}}}}, 450, 850, kStanding + 60},
  };
  for (const auto& [name, map, left, right, top] : cases) {
    SCOPED_TRACE(name);
    start(map);
    const MonsterInfomation& runner = spawn(kRunner, 650);
    std::vector<float> xs, ys;
    // Serves here as a loop with a callback for each frame, and the blows it gathers are ignored.
    // The 900 frames must be long enough for the runner to reach both ends of its patrol.
    hitsIn(900, [&] {
      xs.push_back(runner.x);
      ys.push_back(runner.y);
    });
    EXPECT_NEAR(std::ranges::min(xs), left, 2);
    EXPECT_NEAR(std::ranges::max(xs), right, 2);
    EXPECT_NEAR(std::ranges::max(ys), top, 2);
  }
}

TEST_F(Monsters, BesiegersBreakTheBarricadeAndThenHurtTheEscort) {
  start({.screens = 2, .objects = {ObjectAt(ObjectKind::kBarricade, 1000)}}, kEscortLevel);
  placeHero(600);
  MonsterInfomation& mauler = spawn(kMauler, 0);
  // Moves the mauler to the right of the barricade at 1000, so the barricade lies between it and
  // the hero.
  mauler.x = 1200;

  // Stops at the first blow: 200 - 20 = 180, the same 20 that a mauler deals to the hero. It
  // strikes from 110 away.
  stepUntil([] { return object().value1 < 200; });
  EXPECT_EQ(object().value1, 180);
  EXPECT_NEAR(mauler.x, 1110, 1);

  // Nine more blows of 20 are needed to bring 180 down to 0. At a mauler's 100 frames a blow that
  // is about 900 frames, and then it must still walk to the escort, hence the high limit. Her loss
  // from 100 to 80 is again a single blow.
  stepUntil([] { return game().escort.health < 100; }, 2000);
  EXPECT_LE(object().value1, 0);
  EXPECT_EQ(game().escort.health, 80);
  EXPECT_TRUE(game().escort.warnings[0]->isVisible());
  EXPECT_EQ(game().escort.warnings[0]->x(), 600) << "on her side of the hero";
}

// The first window of 100 frames is shorter than the thrower's period of 120, so it holds just one
// knife. The hero then leaves while the next one is in the air, and its sprite must be gone from
// the map as well.
TEST_F(Monsters, AKnifeComesDownOnAHeroWhoStaysAndNotOnOneWhoLeaves) {
  start();
  placeHero(600);
  spawn(kKnifeThrower, 700);
  EXPECT_THAT(hitsIn(100), ElementsAre(Deals(8)));

  stepUntil([] { return !foes().projectiles.empty() && foes().projectiles[0].armed; });
  placeHero(300);
  EXPECT_THAT(hitsIn(300), IsEmpty());
  EXPECT_EQ(countOnMap("caidao"), 0);
}

TEST_F(Monsters, ABombHurtsOnlyByFallingOnTheHero) {
  start();
  placeHero(600);
  spawn(kBomber, 650, 380);
  EXPECT_THAT(hitsIn(110), ElementsAre(Deals(8)));

  // Waits for the list to empty and fill again, so that the bomb watched below is a fresh one.
  // Killing the bomber then keeps further bombs from disturbing the count.
  stepUntil([] { return foes().projectiles.empty(); });
  stepUntil([] { return !foes().projectiles.empty(); });
  hurt(foes().monsters[0], 1000);
  placeHero(400);
  stepUntil([] { return foes().projectiles[0].landed; });
  // The hero steps onto the bomb after it has landed, and its explosion must not hurt him. It is
  // still exploding after 100 frames and gone 50 later, so it lasts 150 frames from landing.
  placeHero(foes().projectiles[0].x);
  EXPECT_THAT(hitsIn(100), IsEmpty());
  EXPECT_TRUE(foes().projectiles[0].exploding);
  EXPECT_EQ(stepUntil([] { return foes().projectiles.empty(); }), 50);
}

TEST_F(Monsters, AGunnerSpraysFourBulletsOfWhichTheLevelOnesHit) {
  start();
  placeHero(400);
  spawn(kGunner, 750);
  step(144);
  std::vector<float> climbs;
  // Scaling by ten and rounding lets the climbs be compared exactly: they are 0, -1.3, 0 and 2.5 a
  // frame. The two that fly level account for the two blows of 15.
  for (const Chopper& bullet : foes().projectiles) climbs.push_back(std::round(bullet.vy * 10));
  EXPECT_THAT(climbs, ElementsAre(0, -13, 0, 25));
  EXPECT_THAT(hitsIn(170), ElementsAre(Deals(15), Deals(15)));
  EXPECT_THAT(foes().projectiles, IsEmpty());
}

TEST_F(Monsters, AThrownBallSetsOffTowardTheHerosChestWhereverHeStands) {
  start();
  placeHero(400);
  const engine::Vec2 chest{400, kStanding + kHeroHeight / 2};
  // Where the ball starts, from his chest: straight above him too, where the slope is undefined.
  for (const engine::Vec2 offset : {engine::Vec2{0, 300},
                                    {0.3f, 300},
                                    {-0.3f, 300},
                                    {200, 100},
                                    {-200, 100},
                                    {250, -40},
                                    {-250, -40}}) {
    foes().projectiles.clear();
    foes().projectiles.push_back({.sprite = engine::Sprite::create("caidao.png"),
                                  .thrower = Thrower::kLeaperBall,
                                  .x = chest.x + offset.x,
                                  .y = chest.y + offset.y,
                                  .state = 1});
    // Runs the attack step alone instead of a whole frame, so the velocity is read just as the
    // ball is launched. From an offset of 200, 100 it should be about -8.9, -4.5, which has length
    // 10 and points back at the chest.
    game().MonsterAttackRun();
    const Chopper& ball = foes().projectiles.at(0);
    EXPECT_TRUE(ball.armed);
    EXPECT_NEAR(std::hypot(ball.vx, ball.vy), 10, 0.01f);
    EXPECT_NEAR(std::atan2(ball.vy, ball.vx), std::atan2(-offset.y, -offset.x), 0.01f)
        << "from " << offset.x << ", " << offset.y;
  }
}

// The same object is a rock first and a zombie after landing, and isTarget tells the two apart.
// Falling from 400 it drifts about 140 to the left, from 750 to 610. From 720 that path crosses
// the hero at 600, so the rock breaks on him and leaves neither monster nor sprite.
TEST_F(Monsters, ARockBecomesAZombieUnlessItBreaksOnTheHero) {
  start();
  placeHero(400);
  const MonsterInfomation& rock = spawn(kRockZombie, 750, 400);
  EXPECT_FALSE(rock.isTarget());
  stepUntil([&] { return rock.isTarget(); });
  EXPECT_EQ(rock.y, kStanding);
  EXPECT_NEAR(rock.x, 610, 12);
  EXPECT_EQ(game().display()->MonsterCount(), 1);

  start();
  placeHero(600);
  spawn(kRockZombie, 720, 400);
  EXPECT_THAT(hitsIn(200), ElementsAre(Deals(11)));
  EXPECT_TRUE(foes().monsters.empty());
  EXPECT_EQ(countOnMap("Animation/rock") + countOnMap("Monster/xue"), 0);
}

TEST_F(Monsters, WhatFallsIntoAPitIsForgotten) {
  start({.solids = kPitAt600});
  spawn(kRockZombie, 680, 200);
  foes().projectiles.push_back({.sprite = engine::Sprite::create("caidao.png"),
                                .thrower = Thrower::kKnife,
                                .x = 600,
                                .y = 200,
                                .gravity = kGravity,
                                .state = 0,
                                .armed = true});
  step(200);
  EXPECT_TRUE(foes().monsters.empty());
  EXPECT_THAT(foes().projectiles, IsEmpty());
}

// The one at 550 is behind the hero, and the one at 700 is 100 up over 100 across, or 45 degrees.
// At 900 the rise is 60 over 300, a slope of 0.2 or about 11 degrees, and it is nearer than the
// level one at 940. No step comes between, so spawn must leave autoAim up to date.
TEST_F(Monsters, TheGunAimsAtTheNearestMonsterAheadWithinThirtyDegrees) {
  start();
  placeHero(600);
  spawn(kKnifeThrower, 550);
  spawn(kKnifeThrower, 700, kStanding + 100);
  EXPECT_FALSE(foes().autoAim);

  spawn(kKnifeThrower, 900, kStanding + 60);
  spawn(kKnifeThrower, 940);
  ASSERT_TRUE(foes().autoAim);
  EXPECT_NEAR(*foes().autoAim, std::atan(0.2f), 0.005f);
}

TEST_F(Monsters, AHitStunsAndShowsTheBarForAWhile) {
  start();
  MonsterInfomation& runner = spawn(kRunner, 600);
  EXPECT_FALSE(hurt(runner, 45));
  // A loss of 45 leaves 75 percent, so a runner has 180 health.
  EXPECT_EQ(runner.hpBarFill->percentage(), 75);

  const float x = runner.x;
  // The stun holds the runner still for 26 frames. The bar vanishes 75 frames after the hit, and
  // the 26 already waited are taken off.
  EXPECT_EQ(stepUntil([&] { return runner.x != x; }), 26);
  EXPECT_EQ(stepUntil([&] { return !runner.hpBar->isVisible(); }), 75 - 26);
}

// The blade decides for kBlade and the gun for kShot, while a blast tears the body apart even with
// the flamethrower in hand. A body cut by the machete stays 100 frames, and the others are gone
// after one. The pieces share the projectile list with knives and bombs, so the test also checks
// that they hurt nobody and disappear.
TEST_F(Monsters, TheWeaponDecidesWhatIsLeftOfAMonster) {
  const struct {
    WeaponId blade, gun;
    AttackKind attack;
    int framesOnMap;
    std::size_t pieces;
    int ashes;
  } cases[] = {{kMachete, kPistol, AttackKind::kBlade, 100, 0, 0},
               {kDragonSabre, kPistol, AttackKind::kBlade, 1, 6, 0},
               {kMachete, kPistol, AttackKind::kShot, 1, 6, 0},
               {kMachete, kFlamethrower, AttackKind::kBlast, 1, 6, 0},
               {kMachete, kFlamethrower, AttackKind::kShot, 1, 0, 1}};
  for (const auto& [blade, gun, attack, framesOnMap, pieces, ashes] : cases) {
    equip(kSoldier, blade, gun);
    start();
    EXPECT_TRUE(hurt(spawn(kShambler, 100), 100, attack));
    EXPECT_EQ(foes().kills, 1);
    EXPECT_EQ(stepUntil([] { return foes().monsters.empty(); }), framesOnMap);
    EXPECT_EQ(foes().projectiles.size(), pieces);
    EXPECT_EQ(countOnMap("Animation/FireDead"), ashes);

    EXPECT_THAT(hitsIn(120), IsEmpty());
    EXPECT_EQ(countOnMap("Monster/") + countOnMap("Animation/FireDead"), 0);
    EXPECT_EQ(game().display()->MonsterCount(), 0);
  }
}

TEST_F(Monsters, ARiserComesBackOnceAtHalfHealthAndIsCountedOnce) {
  start();
  MonsterInfomation* riser = nullptr;
  // Rising again is a matter of chance, so up to 20 risers are tried. A riser that stays dead
  // counts as a kill, so the counter is reset for each try, and the pointer is cleared so that
  // twenty misses fail the assertion below.
  for (int tries = 0; tries < 20; ++tries) {
    foes().kills = 0;
    riser = &spawn(kRiser, 700);
    hurt(*riser, 200);
    if (riser->reviving) break;
    riser = nullptr;
    step();
  }
  ASSERT_TRUE(riser);
  EXPECT_EQ(foes().kills, 0);

  stepUntil([&] { return riser->alive; });
  step();
  EXPECT_EQ(riser->hp, 100);
  EXPECT_EQ(riser->armature->animationIndex(), second_life::kWalk);
  EXPECT_TRUE(hurt(*riser, 100));
  EXPECT_FALSE(riser->reviving);
  EXPECT_EQ(foes().kills, 1);
}

TEST_F(Monsters, OnlyBladeKillsMakeAComboWhichTimeOrAHitEnds) {
  start();
  const auto kill = [this](AttackKind attack) {
    hurt(dummy(700, 1), 1, attack);
    // Lets the game deal with the death before the next kill or check.
    step();
  };
  for (const auto attack : {AttackKind::kBlade, AttackKind::kShot, AttackKind::kBlade})
    kill(attack);
  step(5);
  EXPECT_EQ(foes().combo.count, 2);
  EXPECT_TRUE(session.findSprite("lianji.png"));
  // The combo lasts 250 frames from the last blade kill: one step in kill, five above and these
  // 244. The shot in between neither added to the count nor ended it.
  EXPECT_EQ(stepUntil([] { return foes().combo.count == 0; }), 244);

  kill(AttackKind::kBlade);
  game().BeAttack(1);
  EXPECT_EQ(foes().combo.count, 0);
  EXPECT_EQ(foes().combo.best, 2);
  EXPECT_EQ(GameApp::s_AchieveNum[58], 2);
}

TEST_F(Monsters, TheQuotaBoardCountsDownToACleanSweep) {
  start();
  game().progress.killQuota = 2;
  hurt(dummy(700, 1), 1);
  step();
  EXPECT_TRUE(session.findSprite("Tile/wuran.png"));
  hurt(dummy(700, 1), 1);
  step(10);
  EXPECT_FALSE(session.findSprite("Tile/wuran.png"));
  EXPECT_TRUE(session.findSprite("Tile/qingli.png"));
}

TEST_F(Monsters, HurtCriesPlayOnceAGroupInAFrameAndOnlyVoicesAreCutShortByTheNext) {
  start();
  placeHero(200);
  // These references stay in use while more monsters are spawned, so they hold only if adding one
  // leaves the others in place.
  MonsterInfomation& shambler = spawn(kShambler, 600);
  MonsterInfomation& runner = spawn(kRunner, 630);
  MonsterInfomation& thrower = spawn(kKnifeThrower, 660);
  MonsterInfomation& riser = spawn(kRiser, 690);
  MonsterInfomation& hound = spawn(kHound, 720);

  std::vector<std::string> heard;
  engine::audio::SetEffectListener([&](std::string_view name) {
    if (name.ends_with("eAttack.mp3") || name.ends_with("eAttacked.mp3")) heard.emplace_back(name);
  });
  const auto hurtAll = [&](std::initializer_list<MonsterInfomation*> victims) {
    heard.clear();
    for (MonsterInfomation* victim : victims) hurt(*victim, 1);
    step();
  };
  // Four victims give two cries, because those of one group share a cry within a frame. The riser
  // is silent here but heard in the second round, where the thrower is not hurt.
  hurtAll({&shambler, &runner, &thrower, &riser});
  EXPECT_THAT(heard, ElementsAre("MS4/1BeAttack.mp3", "MS/Monster/male/beAttacked.mp3"));
  EXPECT_EQ(shambler.soundId, -1);
  EXPECT_NE(thrower.soundId, -1);

  const int riserBefore = riser.soundId;
  const int houndBefore = hound.soundId;
  hurtAll({&shambler, &riser, &hound});
  // The listener refers to the local list, so it must be removed before the test returns. Up to
  // here the checks are EXPECT, which do not leave the test early.
  engine::audio::SetEffectListener({});
  EXPECT_THAT(heard, ElementsAre("MS4/1BeAttack.mp3", "MS3/4BeAttack.mp3",
                                 "MS/Monster/dog/beAttacked.mp3"));
  EXPECT_EQ(shambler.soundId, -1);
  // The riser cried in this round too, yet its id is unchanged: ids are kept for voices, which the
  // next cry has to stop. The hound's is new.
  EXPECT_EQ(riser.soundId, riserBefore);
  EXPECT_GT(hound.soundId, houndBefore);
}

}  // namespace
