/*
 * Puts the hero in front of each boss and checks when it hurts him, what hurts it and what is left
 * when it dies. Most tests call meet() for a fresh one-screen battle and then hitsIn(), which
 * steps the given number of frames and returns the blows the hero took. Hit holds the frame and
 * the damage, Deals the damage alone. To single out an attack a test writes into the boss's
 * timers, where a low value makes something due and kNever puts it off. The later tests cover the
 * warning, the reward crates and a death on a crowded field.
 */
#include "tests/battle/FoeFixture.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kBossX = 700;
// Frames; far more than any test here steps.
constexpr int kNever = 1'000'000;

class Bosses : public FoeFixture {
 protected:
  // The boss has had its first frame, or is just about to if it is slow to appear.
  MonsterInfomation& meet(MonsterKind kind, float heroX) {
    start({.screens = 1, .spawns = {SpawnAt(kind, kBossX, kStanding, {{"z", 1}})}},
          kFirstGalleryLevel);
    // The hero has to be in place first, because spawn() steps a frame in which the boss may
    // already react to him.
    placeHero(heroX);
    return spawn(kind, kBossX);
  }

  static float barPercent() { return foes().boss.barFill->percentage(); }
  static int count(MonsterKind kind) {
    int found = 0;
    for (const MonsterInfomation& monster : foes().monsters) found += monster.kind == kind;
    return found;
  }
};

TEST_F(Bosses, TheChargerOpensWithAGroundBlowAndARockFall) {
  meet(kChargerBoss, kBossX + 30);
  // The blow lands on frame 10 and the rocks come on frame 21: there are none after these 20
  // frames, and three to five after one more.
  EXPECT_THAT(hitsIn(20), ElementsAre(Hit{10, 20}));
  EXPECT_EQ(count(kRockZombie), 0);
  step();
  EXPECT_THAT(count(kRockZombie), testing::AllOf(testing::Ge(3), testing::Le(5)));
}

TEST_F(Bosses, TheChargerKnocksBackAHeroWhoStandsAndRunsPastOneWhoJumpsOver) {
  // A pointer, because the second meet() starts another battle with another boss.
  MonsterInfomation* boss = &meet(kChargerBoss, 200);
  boss->timers[2] = kNever;
  step(200);
  const float x = boss->x;
  step();
  // By now it is running to the left, 7 a frame.
  EXPECT_FLOAT_EQ(x - boss->x, 7);
  EXPECT_THAT(hitsIn(45), ElementsAre(Deals(20)));
  EXPECT_GT(hero().knockBack, 0);
  EXPECT_LT(hero().x, 200);

  boss = &meet(kChargerBoss, 400);
  boss->timers[2] = kNever;
  EXPECT_THAT(hitsIn(290, hovering(100)), IsEmpty());
  placeHero(600);
  EXPECT_EQ(stepUntil([&] { return boss->timers[0] > 0; }), 61);
  // It has run past the hero's old place to the left end, where it stops at 50.
  EXPECT_EQ(boss->x, 50) << "held on screen";
}

TEST_F(Bosses, TheChargerPunchesAHeroWhoStaysClose) {
  // With the third timer put off, the ground blow does not come between, and the two punches stand
  // alone, 135 frames apart.
  meet(kChargerBoss, kBossX - 30).timers[2] = kNever;
  EXPECT_THAT(hitsIn(180), ElementsAre(Hit{30, 20}, Hit{165, 20}));
}

TEST_F(Bosses, TheHydrasHeadsTakeTurnsToBiteTheNearAndSpitOnTheFar) {
  meet(kHydraBoss, kBossX - 100);
  // One bite from each head, 51 frames apart.
  EXPECT_THAT(hitsIn(230), ElementsAre(Hit{117, 15}, Hit{168, 15}, Hit{219, 15}));
  placeHero(790);
  // He was sent to 790, behind the boss, but its body stops him 10 in front of it.
  EXPECT_EQ(hero().x, kBossX - 10);

  meet(kHydraBoss, 200);
  EXPECT_THAT(hitsIn(260), ElementsAre(Deals(20), Deals(20), Deals(20)));
}

TEST_F(Bosses, EachOfTheHydrasBreathsHasItsEffectWithinItsReach) {
  // The pairs lie on either side of a limit: the first head slows him from beyond 140, the second
  // cages him from nearer than 410. The third does neither.
  const struct {
    int head;
    float distance;
    bool slowed, caged;
  } cases[] = {{0, 141, true, false},
               {0, 140, false, false},
               {1, 409, false, true},
               {1, 410, false, false},
               {2, 300, false, false}};
  for (const auto& [head, distance, slowed, caged] : cases) {
    SCOPED_TRACE(distance);
    // Timers 3 to 5 belong to the breaths of heads 0 to 2, and 1 makes the breath due at once.
    meet(kHydraBoss, kBossX - distance).timers[3 + head] = 1;
    step(30);
    EXPECT_TRUE(foes().boss.breaths[head]);
    EXPECT_EQ(hero().slowed > 440, slowed);
    EXPECT_EQ(game().vitals.caged > 240, caged);
    step(55);
    EXPECT_FALSE(foes().boss.breaths[head]);
  }
}

TEST_F(Bosses, TheHydraLosesItsHeadsFromTheBackAndFightsOnWithTheRest) {
  MonsterInfomation& boss = meet(kHydraBoss, kBossX - 100);
  // The rear head is made to breathe first, so that its death has a fire on the map to take away.
  boss.timers[5] = 1;
  step(30);
  hurt(boss, 6000);
  EXPECT_EQ(barPercent(), 48);
  EXPECT_FALSE(hurt(boss, 9000));
  EXPECT_THAT(boss.partAlive, ElementsAre(true, true, false));
  EXPECT_EQ(countOnMap("Animation/fire"), 0);
  // The bar shows the head that is now being hit. It stood at 48 for the rear one and climbs to 96
  // as the next takes its place.
  EXPECT_EQ(barPercent(), 96);

  EXPECT_FALSE(hurt(boss, 12000));
  // With one head left, 190 frames bring a single bite. Killing that head kills the boss, which is
  // when hurt() returns true.
  EXPECT_THAT(hitsIn(190), ElementsAre(Deals(15)));
  EXPECT_TRUE(hurt(boss, 12000));
  EXPECT_TRUE(game().phase.bossReward);
  // With the body gone nothing holds the hero back on the right; -1 means no limit.
  EXPECT_EQ(hero().rightLimit, -1);
}

TEST_F(Bosses, TheLeaperIsOpenOnlyWhileItThrowsOrRaisesEruptions) {
  MonsterInfomation& boss = meet(kLeaperBoss, 400);
  EXPECT_EQ(stepUntil([&] { return boss.hittable; }), 199);

  for (const Thrower attack : {Thrower::kLeaperBall, Thrower::kEruption}) {
    step(21);  // The first ball is in its hand, or the number of eruptions is drawn.
    // The ball in its hand has already left the count, so it is added again; eruptions are all
    // still in it. With 3 on the timer that makes 4 balls.
    const int count = boss.timers[3] + (attack == Thrower::kLeaperBall);
    int open = 0;
    // Each eruption is given 40 frames and each ball 71, with 60 to spare for the last one to
    // land. For 4 balls that is 344 frames, while the callback counts those in which the boss can
    // be hit.
    const std::vector<Hit> hits = hitsIn(count * (attack == Thrower::kEruption ? 40 : 71) + 60,
                                         [&] { open += boss.hittable; });
    EXPECT_EQ(std::ssize(hits), count);
    EXPECT_THAT(hits, Each(Deals(20)));
    EXPECT_GT(open, 100);
    EXPECT_FALSE(boss.hittable);
    // Lasts until it opens again, so that the next round begins with the other attack.
    endureUntil([&] { return boss.hittable; });
  }
}

TEST_F(Bosses, TheLeaperAnswersHeavyDamageWithTwoSlams) {
  MonsterInfomation& boss = meet(kLeaperBoss, 300);
  hurt(boss, 5001);
  EXPECT_EQ(barPercent(), 82);
  stepUntil([&] { return boss.burrowed; });
  // Through both slams it cannot be hit, which the callback checks frame by frame.
  EXPECT_THAT(hitsIn(600, [&] { EXPECT_FALSE(boss.hittable); }), ElementsAre(Deals(20), Deals(20)));
  // The slams bring it down where the hero stands.
  EXPECT_EQ(boss.x, 300);
  EXPECT_FALSE(boss.burrowed);
  stepUntil([&] { return boss.hittable; });
  EXPECT_EQ(boss.y, kFloor);
}

// Each round forces a sweep and reads from timer 4 whether it was the high one. The hero is hit,
// on frame 37, when the two agree: a low sweep against the standing hero or a high one against the
// hovering one.
TEST_F(Bosses, TheSweepersHighSweepSparesTheStandingAndItsLowOneTheJumping) {
  for (const float height : {0, 130}) {
    MonsterInfomation& boss = meet(kSweeperBoss, 100);
    std::set<int> seen;
    for (int sweep = 0; sweep < 8; ++sweep) {
      boss.timers[0] = 0;
      const std::vector<Hit> hits = hitsIn(82, hovering(height));
      const bool high = boss.timers[4] == 100;
      seen.insert(high);
      const std::vector<Hit> expected{{37, 50}};
      EXPECT_EQ(hits, high == (height > 0) ? expected : std::vector<Hit>{});
    }
    // The boss picks the sweep itself, so this makes sure that both kinds came up in the eight
    // rounds.
    EXPECT_EQ(seen.size(), 2);
  }
}

TEST_F(Bosses, TheSweeperWalksStrikesAndFiresUntilItIsWrecked) {
  MonsterInfomation& boss = meet(kSweeperBoss, 500);
  EXPECT_THAT(hitsIn(260), ElementsAre(Deals(30)));
  EXPECT_LT(boss.x, 600);
  stepUntil([] { return foes().projectiles.size() == 2; });
  EXPECT_FLOAT_EQ(foes().projectiles[0].vy, -2.3f);

  hurt(boss, 45000);
  placeHero(100);
  // Shots already in the air would mix with the hits counted from here on.
  foes().projectiles.clear();
  const float x = boss.x;
  const std::vector<Hit> hits = hitsIn(1500);
  EXPECT_GT(hits.size(), 8);
  EXPECT_THAT(hits, Each(Deals(10)));
  // Wrecked, it goes on firing but no longer walks.
  EXPECT_EQ(boss.x, x);
}

TEST_F(Bosses, TheCarrierSendsShockWavesToJumpAndStompsOnTheNear) {
  meet(kCarrierBoss, 100);
  // The waves reach him 151 frames apart; hovering at 90 is enough to clear them.
  EXPECT_THAT(hitsIn(400), ElementsAre(Hit{230, 30}, Hit{381, 30}));
  meet(kCarrierBoss, 100);
  EXPECT_THAT(hitsIn(400, hovering(90)), IsEmpty());

  meet(kCarrierBoss, 790).timers[2] = kNever;
  // He was sent to 790, but this boss keeps him 195 away.
  EXPECT_EQ(hero().x, kBossX - 195);
  EXPECT_THAT(hitsIn(500), ElementsAre(Hit{429, 30}));
}

TEST_F(Bosses, TheCarrierStaysShutUntilAllItsTroopsAreGone) {
  MonsterInfomation& boss = meet(kCarrierBoss, 100);
  hurt(boss, 11001);
  step(2);
  // The first of its troops takes up to 101 frames and the other 13 come 71 apart, with 50 to
  // spare: 1,074 frames for 14 monsters, 8 + 1 + 5 in the counts below.
  hitsIn(101 + 13 * 71 + 50, [&] { ASSERT_FALSE(boss.hittable); });
  EXPECT_EQ(count(kRunner) + count(kRiser) + count(kHound), 8);
  EXPECT_EQ(count(kHeavyWalker), 1);
  EXPECT_EQ(count(kAircraft), 5);

  endureUntil([&] {
    // The boss is the first in the list, so a size above 1 means that troops are left, and index 1
    // is the oldest of them.
    if (foes().monsters.size() > 1) {
      EXPECT_FALSE(boss.hittable);
      hurt(foes().monsters[1], 5000);
    }
    return boss.hittable;
  });
  EXPECT_EQ(foes().kills, 14);
}

TEST_F(Bosses, AnAircraftShootsAndCrippledItDivesEvenFromStraightAbove) {
  meet(kCarrierBoss, 300).timers = {0, kNever, kNever, 0, kNever};
  // The aircraft comes in at the hero's own x, so the way across to him is 0 when it dives.
  foes().summon = {kAircraft, 300, 250};
  EXPECT_THAT(hitsIn(420), ElementsAre(Deals(5)));

  // This much cripples it without destroying it. The dive ends in a blast, which counts as the one
  // kill.
  hurt(foes().monsters[1], 640);
  EXPECT_THAT(hitsIn(100), ElementsAre(Deals(30)));
  EXPECT_EQ(count(kAircraft), 0);
  EXPECT_EQ(foes().kills, 1);
}

TEST_F(Bosses, ACrippledAircraftThatMissesBlowsUpOffTheScreen) {
  meet(kCarrierBoss, 480).timers = {0, kNever, kNever, 0, kNever};
  foes().summon = {kAircraft, 100, static_cast<int>(kStanding) - 60};
  step();
  MonsterInfomation& aircraft = foes().monsters[1];
  hurt(aircraft, 640);
  // Once it moves sideways its dive has begun, and its aim no longer follows the hero.
  stepUntil([&] { return aircraft.vx != 0; }, 200);

  placeHero(20);  // Out of the way of its dive, which levels out over where he stood.
  float lastX = aircraft.x;
  const std::vector<Hit> hits = hitsIn(150, [&] {
    // The aircraft leaves the list when it blows up, so index 1 may be read only while there is
    // one. The last x kept is where it ended.
    if (count(kAircraft) > 0) lastX = foes().monsters[1].x;
  });
  EXPECT_THAT(hits, IsEmpty());
  EXPECT_EQ(count(kAircraft), 0);
  EXPECT_GT(lastX, kScreenWidth);
  EXPECT_EQ(foes().kills, 1);
}

TEST_F(Bosses, TheLaserBossStrikesAndSlams) {
  MonsterInfomation& boss = meet(kLaserBoss, 300);
  const std::vector<Hit> hits = hitsIn(1100);
  EXPECT_THAT(hits, ElementsAre(Deals(30), Deals(30), Deals(30), Deals(30), Deals(50)));
  // It has walked from 700 to within 70 of the hero.
  EXPECT_NEAR(boss.x, 370, 2);
}

TEST_F(Bosses, TheLaserBurnsOnceASweepAndOnlyAtTheFloor) {
  for (const float height : {0, 30}) {
    MonsterInfomation& boss = meet(kLaserBoss, 100);
    boss.timers[0] = 0;
    EXPECT_THAT(hitsIn(61, hovering(height)), IsEmpty());
    const int sweeps = boss.timers[4];
    ASSERT_GE(sweeps, 2);
    // Every sweep takes 60 frames, and this stops one short of the end: 119 frames for 2 sweeps.
    // The laser is still on the map then and gone a frame later.
    const std::vector<Hit> hits = hitsIn(60 * sweeps - 1, hovering(height));
    EXPECT_EQ(std::ssize(hits), height == 0 ? sweeps : 0);
    EXPECT_THAT(hits, Each(Deals(10)));
    EXPECT_EQ(countOnMap("Animation/boss6skill"), 1);
    step();
    EXPECT_EQ(countOnMap("Animation/boss6skill"), 0);
  }
}

TEST_F(Bosses, TheLaserBossHealsUpToFullAndCallsItsTurrets) {
  // Full health is 150,000 and the healing 5,000. After 8,000 damage it gets back to 147,000;
  // after 3,000 it would reach 152,000 and is held at full.
  for (const auto& [damage, healed] : {std::pair{8000, 147000}, {3000, 150000}}) {
    MonsterInfomation& boss = meet(kLaserBoss, 100);
    hurt(boss, damage);
    // Of the first four timers only the one that heals and calls the turrets is due.
    boss.timers = {kNever, kNever, kNever, 0};
    step(60);
    EXPECT_EQ(boss.hp, healed);
    EXPECT_TRUE(boss.parts[0]->isVisible());
    EXPECT_EQ(foes().projectiles.size(), 4);
    hitsIn(1000);
    EXPECT_FALSE(boss.parts[1]->isVisible());
  }
}

TEST_F(Bosses, TheWarningClearsTheField) {
  start({.screens = 2}, kFirstHiddenLevel);
  hurt(dummy(700), 1);
  spawn(kRockZombie, 600, 400);
  placeHero(900);
  stepUntil([] { return game().phase.scrollingToArena; });
  // The wait before this one is needed because the scrolling has not begun at first, and this
  // condition would hold at once.
  stepUntil([] { return !game().phase.scrollingToArena; });
  EXPECT_TRUE(foes().monsters.empty());
  // The list, the display's count and the sprites on the map are checked one by one, since a
  // monster could linger in any of them.
  EXPECT_EQ(game().display()->MonsterCount(), 0);
  EXPECT_EQ(countOnMap("Monster/") + countOnMap("Animation/rock"), 0);
}

TEST_F(Bosses, SixteenCratesFallForTheBladeAndThenTheLevelIsWon) {
  hurt(meet(kCarrierBoss, 300), 80000);
  EXPECT_FALSE(game().arsenal.gunInHand());
  EXPECT_EQ(hero().rightLimit, -1);
  EXPECT_EQ(barPercent(), 0);
  step(190);
  ASSERT_EQ(game().stage.front->GetObjectNum(), 16);
  EXPECT_THAT(foes().fallingCrates, IsEmpty());

  // Within the blade's reach to the left of the first crate, but not beyond the screen's edge.
  placeHero(std::max(object().x - 60, 20.0f));
  hands.fire(true);
  stepUntil([] { return !object().sprite; }, 60);
  stepUntil([] { return game().overlays.offer; });
}

// The climb's arena lies high up, and the floors of the last arenas are lower than the rest.
TEST_F(Bosses, RewardCratesComeDownOntoTheFloorOfTheirArena) {
  // Where the crates should land and the height they start from, for one level.
  struct Arena {
    int level;
    float floor;
    float sky;
  };
  for (const auto [level, floor, sky] :
       {Arena{5, 120, 480}, Arena{kTowerLevel, 3460, 3840}, Arena{54, 100, 480},
        Arena{kFirstGalleryLevel, 120, 480}, Arena{kFirstGalleryLevel + 1, 110, 480}}) {
    SCOPED_TRACE(level);
    start({.screens = 1}, level);
    // On a map one screen high the hero of the climb stands at its arena at once, and is warned.
    stepUntil([] { return !game().phase.scrollingToArena; }, 400);
    // Drops a crate without a boss having to die for it.
    game().BossBoxStart(kBossX, kStanding);
    step();
    ASSERT_EQ(foes().fallingCrates.size(), 1);
    EXPECT_EQ(foes().fallingCrates.front().y, sky);

    stepUntil([] { return game().stage.front->GetObjectNum() > 0; });
    // A crate comes to rest up to 10 below the floor line: with a floor of 100, from 90 to just
    // under 100.
    EXPECT_LT(object().y, floor);
    EXPECT_GE(object().y, floor - 10);
  }
}

enum class Finisher { kBullet, kBlade, kBlast, kSkill };

class BossDeath : public Bosses, public testing::WithParamInterface<MonsterKind> {
 protected:
  // The lever changes from gun to blade, after which firing strikes with it; grenade and skill are
  // a single tap.
  void strike(Finisher finisher) {
    if (finisher == Finisher::kBlade) hands.swingLever();
    if (finisher == Finisher::kBlast) return hands.tap(Button::kGrenade);
    finisher == Finisher::kSkill ? hands.tap(Button::kSkill) : hands.fire(true);
  }
};

// The death empties the list under whichever walk dealt the blow, with more monsters still to come.
TEST_P(BossDeath, LeavesNothingBehindWhateverDealtIt) {
  // Each of the two is used in one of the four rounds, so one filling lasts for the whole test.
  GameApp::s_GrenadeNum = 1;
  GameApp::s_SkillEnergy[0] = kFullSkillGauge;
  for (const auto finisher :
       {Finisher::kBullet, Finisher::kBlade, Finisher::kBlast, Finisher::kSkill}) {
    SCOPED_TRACE(static_cast<int>(finisher));
    equip(kSoldier, kDragonSabre, kMinigun);
    MonsterInfomation& boss = meet(GetParam(), kBossX - 200);
    // The carrier's body keeps the hero 195 away, so for that boss he stays at the 200 where
    // meet() put him.
    if (boss.kind != kCarrierBoss) placeHero(kBossX - 120);
    for (int i = 0; i < 3; ++i) hurt(dummy(kBossX + 40), 1);
    spawn(kRockZombie, 100, 400);
    spawn(kKnifeThrower, 300);

    // From here any single hit kills: a boss that is still shut is opened, and the hydra is down
    // to its first head with 1 health.
    boss.hittable = true;
    boss.hp = 1;
    boss.partAlive = {true, false, false};
    boss.partHp.fill(1);
    strike(finisher);
    endureUntil([] { return game().phase.bossReward; }, 600);

    EXPECT_TRUE(foes().monsters.empty());
    EXPECT_EQ(game().display()->MonsterCount(), 0);
    EXPECT_EQ(countOnMap("Monster/") + countOnMap("caidao") + countOnMap("Animation/rock"), 0);
    // Runs on for a while, so that anything still pointing at a removed monster would be used.
    step(30);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossDeath,
                         testing::Values(kChargerBoss, kHydraBoss, kLeaperBoss, kSweeperBoss,
                                         kCarrierBoss, kLaserBoss));

}  // namespace
