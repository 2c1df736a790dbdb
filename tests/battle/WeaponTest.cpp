// What each gun, blade, grenade and skill does to the monsters in front of the hero.

#include "tests/battle/BattleFixture.h"

namespace {

// Larger than any total dealt here, the highest being 6200, so a dummy outlives its test and the
// health it has lost gives the damage.
constexpr int kHealth = 100000;

class Weapons : public BattleFixture {
 protected:
  static Arsenal& arsenal() { return game().arsenal; }
  static int damageTo(const MonsterInfomation& monster) { return kHealth - monster.hp; }

  // Holds fire for exactly one frame, so even a gun that repeats while held shoots once; with 0
  // the caller sees the frame of the attack itself.
  void attackOnce(int thenWait) {
    hands.fire(true);
    step();
    hands.fire(false);
    step(thenWait);
  }
};

TEST_F(Weapons, OneShotOfEachGunAtTwoMonstersInARow) {
  // bullets counts the attacks in the air right after the shot and spent the rounds it used, which
  // can differ: the tri-blaster sends out 3 for 1 round, the triple crossbow 3 for 3. A nonzero
  // second means that the shot also reached the monster behind, as with the minigun's 25 and 25.
  struct Case {
    HeroType hero;
    WeaponId gun;
    int bullets, spent, first, second;
    bool casing;
  };
  const Case cases[]{
      {kSoldier, kPistol, 1, 1, 30, 0, true},    {kSoldier, kMinigun, 1, 1, 25, 25, true},
      {kRobot, kTriBlaster, 3, 1, 40, 0, true},  {kRobot, kSawLauncher, 1, 1, 40, 40, false},
      {kRobot, kShotgun, 1, 1, 90, 0, true},     {kRanger, kTripleCrossbow, 3, 3, 450, 0, false},
      {kRanger, kCrossbow, 1, 1, 100, 0, false}, {kRobot, kFlamethrower, 1, 1, 25, 25, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.gun);
    equip(each.hero, kMachete, each.gun);
    start();
    const MonsterInfomation& first = dummy(320);
    const MonsterInfomation& second = dummy(400);
    attackOnce(0);
    EXPECT_EQ(std::ssize(arsenal().attacks), each.bullets);
    // The flag converts to 1 or 0, so this also limits a shot to one casing.
    EXPECT_EQ(arsenal().casings.size(), each.casing);
    step(100);
    EXPECT_EQ(arsenal().ammunition, 100 - each.spent);
    EXPECT_EQ(damageTo(first), each.first);
    EXPECT_EQ(damageTo(second), each.second);
    EXPECT_TRUE(arsenal().attacks.empty());
    EXPECT_TRUE(arsenal().casings.empty());
  }
}

TEST_F(Weapons, HeldFireKeepsTheGunsPaceUntilItIsEmpty) {
  equip(kRanger, kThornSickle, kTripleCrossbow);
  GameApp::s_BulletNum[kTripleCrossbow] = 7;
  start();
  const MonsterInfomation& monster = dummy(300);
  hands.fire(true);
  // Seven rounds make three volleys, the first on frame 1 and the others 20 frames apart: 7, 4, 1,
  // 0, hence frame 41. The last volley has a single round left but still sends three bolts, which
  // is why nine hits are expected.
  EXPECT_EQ(stepUntil([] { return arsenal().ammunition == 0; }), 1 + 2 * 20);
  step(100);
  EXPECT_EQ(damageTo(monster), 9 * 150);
  EXPECT_FALSE(game().tally.noGunFired);
}

TEST_F(Weapons, AWallStopsABulletButNotTheFragmentsOfACluster) {
  TestMap map;
  map.solids.push_back({300, kFloor, 40, 300});
  for (const auto& [gun, damage] : {std::pair{kPistol, 0}, {kClusterLauncher, 3 * 60}}) {
    equip(kSoldier, kMachete, gun);
    start(map);
    const MonsterInfomation& monster = dummy(500);
    attackOnce(150);
    EXPECT_EQ(damageTo(monster), damage);
    EXPECT_TRUE(arsenal().attacks.empty());
  }
}

TEST_F(Weapons, TheFlameFollowsTheHeroAndDiesTenFramesAfterItsLastPuff) {
  equip(kRobot, kRocketFist, kFlamethrower);
  start();
  const MonsterInfomation& monster = dummy(330);
  hands.fire(true);
  step(41);
  EXPECT_EQ(arsenal().attacks.size(), 1u);
  hands.fire(false);
  step();
  hands.walk(-1);
  step();
  EXPECT_EQ(arsenal().flame()->x, hero().x - 42);
  // Two steps have passed since fire was released, and 8 more make the ten frames of the test's
  // name.
  EXPECT_EQ(stepUntil([] { return !arsenal().flame(); }), 8);
  EXPECT_EQ(damageTo(monster), 11 * 25);
}

TEST_F(Weapons, ASwingLandsOnceInItsOwnFrameAndRootsTheHero) {
  struct Case {
    HeroType hero;
    WeaponId blade;
    int frame, damage, farDamage;
  };
  const Case cases[]{{kSoldier, kMachete, 15, 50, 0},
                     {kSoldier, kDragonSabre, 15, 150, 0},
                     {kRanger, kThornSickle, 18, 60, 0},
                     {kRanger, kWarAxe, 19, 300, 0},
                     {kRobot, kRocketFist, 16, 100, 100}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.blade);
    equip(each.hero, each.blade, kPistol);
    start();
    hands.swingLever();
    const MonsterInfomation& near = dummy(hero().x + 150);
    const MonsterInfomation& far = dummy(hero().x + 160);
    attackOnce(0);
    hands.walk(1);
    EXPECT_EQ(stepUntil([&] { return damageTo(near) > 0; }), each.frame);
    // Every case ends 34 frames after the press, for example 15 + 19 for the machete, which leaves
    // time for a second hit to show if the swing dealt one.
    step(34 - each.frame);
    EXPECT_EQ(hero().x, 80);
    EXPECT_EQ(damageTo(near), each.damage);
    EXPECT_EQ(damageTo(far), each.farDamage);
    EXPECT_TRUE(game().tally.noGunFired);
  }
}

TEST_F(Weapons, AGrenadeBurstsHarderOnAMonsterThanOnTheGround) {
  GameApp::s_GrenadeNum = 3;
  start();
  const MonsterInfomation& far = dummy(380);
  const MonsterInfomation& outOfReach = dummy(450);
  hands.tap(Button::kGrenade);
  // Both taps come before the next frame, yet only one grenade is thrown and the stock falls from
  // 3 to 2.
  hands.tap(Button::kGrenade);
  EXPECT_EQ(stepUntil([] { return arsenal().grenade.sprite.get(); }), 9);
  step(70);
  EXPECT_EQ(damageTo(far), 250);
  EXPECT_EQ(damageTo(outOfReach), 0);
  EXPECT_EQ(arsenal().grenades, 2);

  const MonsterInfomation& near = dummy(200);
  hands.tap(Button::kGrenade);
  step(70);
  EXPECT_EQ(damageTo(near), 500);
  EXPECT_EQ(GameApp::s_AchieveNum[8], 2);
}

TEST_F(Weapons, AGrenadeThrownIntoAPitIsLost) {
  GameApp::s_GrenadeNum = 1;
  // The ground ends at x 120, so the grenade finds nothing to land on and there is no burst to
  // shake the screen.
  start({.solids = {{0, 0, 120, kFloor}}});
  hands.tap(Button::kGrenade);
  step(70);
  EXPECT_EQ(arsenal().grenade.sprite.get(), nullptr);
  EXPECT_EQ(game().shake.frames, 0);
  EXPECT_FALSE(game().childByTag(PictureTag(Button::kGrenade))->isVisible());
}

TEST_F(Weapons, EachSkillStrikesWhatIsInSightAndDrawsOnAStoredCharge) {
  for (const auto& [who, frames] : {std::pair{kSoldier, 162}, {kRanger, 102}, {kRobot, 96}}) {
    SCOPED_TRACE(who);
    GameApp::s_HeroType = who;
    GameApp::s_SkillEnergy[0] = kFullSkillGauge;
    GameApp::m_Sell2 = 1;
    start();
    const MonsterInfomation& near = dummy(500);
    MonsterInfomation& far = dummy(600);
    far.x = 1300;
    // The far monster has been moved out of sight; its endless animation, still playing at the
    // end, shows that the skill did not stop it.
    far.armature->play(0, 60, engine::Loop::kForever);
    const Skill& skill = game().skill;

    // The full gauge and the one stored charge allow two uses: after the first the gauge reads
    // full again, after the second it is 0 and the glow is gone.
    for (int energyAfter : {kFullSkillGauge, 0}) {
      hands.tap(Button::kSkill);
      stepUntil([&] { return skill.running; });
      EXPECT_NEAR(stepUntil([&] { return !skill.active; }), frames, 2);
      EXPECT_EQ(skill.energy, energyAfter);
      EXPECT_EQ(game().childByTag(tag::kSkillGlow) != nullptr, energyAfter > 0);
    }
    EXPECT_EQ(damageTo(near), 2 * 3100);
    EXPECT_EQ(damageTo(far), 0);
    EXPECT_TRUE(far.armature->isPlaying());
    hands.tap(Button::kGauge);
    EXPECT_FALSE(skill.active);
  }
}

}  // namespace
