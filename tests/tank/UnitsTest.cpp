// Enemies, bosses, the ally, pickups, the convoy and the nest, each on a running stage.
#include "tank/units/Armored.h"
#include "tank/units/KVBuild.h"
#include "tank/units/KVTankBoss.h"
#include "tank/units/Props.h"
#include "tests/tank/TankFixture.h"

namespace tank {
namespace {

using testing::ElementsAre;

// Shared moves of the tests below. isAlive doubles as the way to strike a unit: it takes the
// damage and answers whether the unit still stands, so some calls are made for the hit alone.
class Units : public TankTest {
 protected:
  // Lays a pickup of the kind in the tank's way and drives over it.
  void collect(PickupKind kind) {
    const engine::Ref<Props> pickup = engine::MakeAndInit<Props>(player().position(), kind);
    Game().setPropArr({pickup});
    drive({0, 1}, 1);
    EXPECT_FALSE(pickup->isVisible());
  }

  static void hitNest(int times) {
    // The nest counts blows, not damage, so even kOverwhelming is one hit of the twenty. Once it
    // falls nest() is empty, which limits times to twenty on a fresh nest.
    for (int hit = 0; hit < times; ++hit) battle().nest()->isAlive(kOverwhelming);
  }
};

TEST_F(Units, OnlyRoamersAndHuntersDriveButAllFireAtThePlayer) {
  for (const auto& [kind, drives] :
       {std::pair{kRoamer, true}, {kSentry, false}, {kTurret, false}, {kHunter, true}}) {
    SCOPED_TRACE(kind);
    start(1, {{"retainnum", "1"}}, {{"ai", std::to_string(kind)}, {"bullettime", "1"}});
    const KVEnemyTank& enemy = *battle().enemies().front();
    const Vec2 arrival = enemy.position();
    // The first shell marks the moment to compare: a driving kind has left its arrival point by
    // then, a standing kind has not.
    ASSERT_TRUE(session.waitFor([] { return !battle().enemyShells().empty(); }, 2));
    EXPECT_EQ(enemy.position() != arrival, drives);
    EXPECT_NEAR(HeadingTo({}, battle().enemyShells().front()->velocity()),
                HeadingTo(enemy.position(), player().position()), 0.01);
  }
}

TEST_F(Units, EnemiesArriveShieldedAndInWavesUntilTheCountIsUsedUp) {
  // Three enemies in all and at most two at once. Each round kills the front one, so the field
  // shows 2, 2 and then 1, as the last has no successor.
  start(1, {{"count", "3"}, {"retainnum", "2"}});
  EXPECT_TRUE(battle().enemies().front()->isAlive(kOverwhelming));
  for (std::size_t onField : {2, 2, 1}) {
    session.wait(2.2f);
    ASSERT_EQ(battle().enemies().size(), onField);
    EXPECT_FALSE(battle().portal());
    EXPECT_FALSE(battle().enemies().front()->isAlive(kOverwhelming));
  }
  session.wait(0.2f);
  EXPECT_TRUE(battle().enemies().empty());
  EXPECT_TRUE(battle().portal());
}

TEST_F(Units, PowerUpsStackAndEndFifteenSecondsAfterTheLast) {
  start();
  collect(kAttackPickup);
  collect(kSpeedPickup);
  collect(kShieldPickup);
  EXPECT_FLOAT_EQ(player().speed(), 4.5f * 1.3f);
  EXPECT_TRUE(player().isAlive(kOverwhelming));
  session.wait(10);
  collect(kAttackPickup);
  // At 24.5 seconds after the first attack pickup and 14.5 after the second both factors still
  // count, 15 * 1.3 * 1.3 = 25.35, while the single speed pickup has run out.
  session.wait(14.5f);
  EXPECT_FLOAT_EQ(player().attack(), 15 * 1.3f * 1.3f);
  EXPECT_EQ(player().speed(), 4.5f);
  session.wait(1);
  EXPECT_EQ(player().attack(), 15);

  collect(kDefencePickup);
  // A hit of 58.5 has to cost half of the blood, the factor 1.3 being what the defence pickup
  // takes off.
  player().isAlive(1.3f * 45);
  EXPECT_NEAR(player().getPercentBlood(), 0.5, 1e-4);
  session.wait(0.3f);
  collect(kHealPickup);
  session.wait(0.3f);
  player().isAlive(0);
  EXPECT_EQ(player().getPercentBlood(), 1);
}

TEST_F(Units, TheTimePickupTurnsTheClockBackButNotBelowZero) {
  start();
  session.wait(3.2f);
  collect(kTimePickup);
  // About three seconds had passed, so the pickup takes five off. The reading may dip to -2, but a
  // second later it is 1 and not -1, since counting resumes from zero.
  EXPECT_EQ(battle().clock()->getTotalSecond(), -2);
  session.wait(1);
  EXPECT_EQ(battle().clock()->getTotalSecond(), 1);
}

TEST_F(Units, PickupsDropClearOfThePanelAndShieldOnlyAConvoyThatExists) {
  const auto drops = [](int breakables, float x) {
    Game().clear();
    Game().setCandesNum(breakables);
    // Enough tries for each kind that can drop to turn up, so the set can be compared as a whole.
    for (int tile = 0; tile < 500; ++tile) Game().addProp({x, 700});
    std::set<int> kinds;
    for (const Props* pickup : Game().getPropArr()) kinds.insert(pickup->kind());
    return kinds;
  };
  start();
  EXPECT_THAT(drops(10, 230), ElementsAre(0, 1, 2, 3, 4, 5, 6));
  EXPECT_THAT(drops(10, 229), ElementsAre());
  EXPECT_THAT(drops(9, 500), ElementsAre());
  EXPECT_THAT(drops(1, 500), ElementsAre());
  start(kEscortStage);
  EXPECT_THAT(drops(10, 500), ElementsAre(0, 1, 2, 3, 4, 5, 6, 9));
}

TEST_F(Units, TheFirstBossCloaksButCanStillBeHit) {
  startBoss(kStealthBoss);
  const KVTankBoss& boss = *battle().boss();
  session.wait(5);
  EXPECT_FALSE(boss.getSpriteOfHead()->isShown());
  fire(boss.position() + Vec2{0, 90}, boss.position());
  session.wait(5);
  EXPECT_LT(boss.getPercentBlood(), 1);
  EXPECT_TRUE(boss.getSpriteOfHead()->isShown());
}

TEST_F(Units, TheSecondBossReversesTheControlsForThreeSeconds) {
  startBoss(kDizzyBoss);
  // Ten steps at speed 4.5 make 45. The same drive goes forward at about 14 seconds, backward a
  // second later and forward again three seconds after that.
  for (const auto& [wait, moved] : {std::pair{14.0f, 45.0f}, {1.0f, -45.0f}, {3.0f, 45.0f}}) {
    session.wait(wait);
    const float before = player().y();
    drive({0, 1}, 10);
    EXPECT_NEAR(player().y() - before, moved, 0.1);
  }
}

TEST_F(Units, TheThirdBossCrushesTilesAndItsChargeCanLoseTheStage) {
  startBoss(kChargingBoss);
  session.wait(5.5f);
  ASSERT_TRUE(session.waitFor(
      [&] {
        // Put back beside the boss at every check, so that the charge cannot miss the tank.
        player().setPosition(battle().boss()->position() + Vec2{0, 120});
        return player().isDestroyed();
      },
      1));
  const Circle crater{battle().boss()->position(), 200 - 32};
  EXPECT_FALSE(FirstTouching(battle().breakableTiles(), crater));
  EXPECT_FALSE(FirstTouching(battle().solidTiles(), crater));
  EXPECT_TRUE(session.press("restart.png", 2));
}

TEST_F(Units, TheFourthBossHalvesTheSpeedAndEndsASpeedPickup) {
  startBoss(kSlowingBoss);
  collect(kSpeedPickup);
  session.wait(5);
  // 4.5 * 1.3 / 2 = 2.925. Three seconds later the speed is plain 4.5 again, though a pickup alone
  // would have lasted fifteen.
  EXPECT_FLOAT_EQ(player().speed(), 4.5f * 1.3f / 2);
  session.wait(3);
  EXPECT_EQ(player().speed(), 4.5f);
}

TEST_F(Units, ABossOpensThePortalAndPaysWhetherOrNotItsEscortLives) {
  startBoss(5, {{"count", "1"}, {"mission1", "15"}});
  EXPECT_FALSE(battle().portal());
  battle().boss()->isAlive(kOverwhelming);
  // Bosses are numbered from 1 and their table from 0, so boss 5 has entry 4.
  EXPECT_EQ(battle().gold(), Game().getBossInfo()[4]["money"].asInt());
  enterPortal();
  ASSERT_EQ(battle().outcome(), GameScene11::Outcome::kWon);
  EXPECT_FALSE(battle().missionResults()[0]);
}

TEST_F(Units, TheAllyTurnsOnTheBossAndLeavesAfterTwentySeconds) {
  saved::kAllies.set(1);
  startBoss(5, {}, {{"bullettime", "1"}});
  battle().boss()->setPosition({600, 200});
  ASSERT_TRUE(session.press(kAllyLook.pictures.normal));
  const auto isOut = [&] {
    return session.findSprite("friend/friendtank.png") ||
           session.findSprite("friend/friendtank_h.png");
  };
  session.wait(20);
  EXPECT_TRUE(isOut());
  EXPECT_LT(battle().boss()->getPercentBlood(), 1);
  EXPECT_EQ(KVTools::getBullet(), 0) << "its shells gave back slots of the player's";
  session.wait(2.2f);
  EXPECT_FALSE(isOut());
}

TEST_F(Units, TheConvoyWaitsAtBarricadesAndLeavesAtTheFlag) {
  start(kEscortStage, {{"speed", "3"}});
  // Held by a Ref because the stage lets go of the convoy at the flag, and its place and
  // percentage are read after that.
  const engine::Ref<Armored> convoy = battle().convoy();
  for (int barricades = 0; barricades < 2; ++barricades) {
    session.wait(5);
    engine::Sprite* barricade = FirstTouching(battle().breakableTiles(), CircleOf(convoy));
    ASSERT_TRUE(barricade);
    battle().breakTile(barricade, kQuickCrumble);
  }
  session.wait(5);
  EXPECT_FALSE(battle().convoy());
  EXPECT_THAT(convoy->position(), IsNear(battle().map()->roadPoints().back(), 15));
  EXPECT_EQ(convoy->getCurrPercent(), 100);
}

TEST_F(Units, TheConvoyDrawsFireAndCountsHitsUnlessShielded) {
  start(kEscortStage, {{"speed", "0"}, {"demage", "3"}, {"retainnum", "1"}}, {{"bullettime", "1"}});
  const engine::Ref<Armored> convoy = battle().convoy();
  battle().enemies().front()->setPosition(convoy->position() + Vec2{0, 120});
  ASSERT_TRUE(session.waitFor([&] { return convoy->getCurrBlood() == 2; }, 2));
  collect(kConvoyShieldPickup);
  // The shield holds for these 19.5 seconds under fire from the enemy set beside the convoy;
  // within three more, shells take the last 2.
  session.wait(19.5f);
  EXPECT_EQ(convoy->getCurrBlood(), 2);
  session.wait(3);
  EXPECT_EQ(convoy->getCurrBlood(), 0);
  EXPECT_FALSE(battle().convoy());
}

TEST_F(Units, TheNestFallsToTwentyHitsOfThePlayersSideOnly) {
  start(kNestStage);
  const Vec2 centre = battle().nest()->circle().centre;
  hitNest(19);
  // One hit is left to go, so a hostile shell that counted would fell the nest here.
  const auto hostile = fire(centre, {}, true);
  session.step(2);
  EXPECT_FALSE(hostile->isFlying());
  EXPECT_TRUE(battle().nest());
  fire(centre, {});
  session.step(2);
  EXPECT_FALSE(battle().nest());
}

TEST_F(Units, JudgingEachMissionHitsTheNestOnceMore) {
  struct Case {
    int hitsBefore;
    bool counts;
    int fallsHeard;
  };
  // Three missions are judged in turn, one hit each. From 17 hits the nest stands at 19 when the
  // second is judged and falls with the third; from 18 it falls with the second, which then
  // counts; from 20 it has already fallen.
  for (const auto& [hits, counts, falls] : {Case{17, false, 1}, {18, true, 1}, {20, true, 0}}) {
    start(kNestStage, {{"count", "0"}});
    hitNest(hits);
    // Cleared after the hits, so a fall they cause is not counted.
    heard.clear();
    listen();
    enterPortal();
    EXPECT_THAT(battle().missionResults(), ElementsAre(true, counts, true)) << hits;
    EXPECT_EQ(std::ranges::count(heard, "mp3/sfx_explosiontank.mp3"), falls) << hits;
  }
}

}  // namespace
}  // namespace tank
