// Shells, the damage that they do, and the air strike.
#include "engine/base/System.h"
#include "tank/units/KVTankBoss.h"
#include "tank/units/PlaneAttack.h"
#include "tests/tank/TankFixture.h"

namespace tank {
namespace {

using Shells = TankTest;

// Deals hits, fires shells and calls the air strike in a running battle. isAlive puts a hit
// straight on a unit, fire() launches a shell from a chosen place, and shootAt goes through the
// player's turret, which needs time to turn. Damage counts from what the health bar shows, so
// tests that add up hits wait between them. getBullet counts the player's shells in flight, and
// several tests use it to see that a shell gives its slot back when it ends.
TEST_F(Shells, DamageCountsFromWhatTheBarShows) {
  start();
  // A new tank's toughness is 12 * 30 = 360 and the hit takes 4 * 15 = 60 of it, one sixth.
  player().isAlive(15);
  EXPECT_NEAR(player().getPercentBlood(), 5 / 6.0, 1e-4);
  player().isAlive(15);  // The bar has not moved yet.
  EXPECT_NEAR(player().getPercentBlood(), 5 / 6.0, 1e-4);

  session.wait(0.3f);
  // The bar has now arrived at 5/6, and this hit takes 120 of 360, which leaves one half.
  EXPECT_TRUE(player().isAlive(30));
  EXPECT_NEAR(player().getPercentBlood(), 0.5, 1e-4);
  session.wait(0.3f);
  // Half the toughness is 180, and 4 * 46 = 184 is more than that.
  EXPECT_FALSE(player().isAlive(46));
  EXPECT_FALSE(player().isVisible());
}

// Hits whose damage adds up to the whole toughness: the rule's own example, and real enemies of
// the early stages against the player's first armour levels.
TEST_F(Shells, TheHitThatUsesUpTheToughnessIsTheLast) {
  const struct {
    float attack, defence, hitPoints;
    int hits;
  } cases[] = {
      {15, 12, 30, 6},  {6, 12, 30, 15},  // A sentry of stage 1 on a new tank.
      {9, 18, 30, 15},                    // A roamer of stage 6 on the first armour.
      {13, 26, 30, 15},                   // A roamer of stage 11 on the second.
      {18, 36, 30, 15},                   // A sentry of stage 16 on the third.
  };
  for (const auto& [attack, defence, hitPoints, hits] : cases) {
    SCOPED_TRACE(testing::Message() << attack << " on " << defence << " and " << hitPoints);
    saved::kDefence.set(defence);
    saved::kHitPoints.set(hitPoints);
    start();
    for (int hit = 1; hit < hits; ++hit) {
      ASSERT_TRUE(player().isAlive(attack)) << "hit " << hit;
      // Without the wait the next hit would count from the old bar and be lost. For attack 13 on
      // 26 and 30, 780 / 52 makes exactly 15 hits, so one lost hit or a rounding remainder would
      // leave the tank alive.
      session.wait(0.25f);
    }
    EXPECT_FALSE(player().isAlive(attack));
    EXPECT_EQ(player().getPercentBlood(), 0);
  }
}

TEST_F(Shells, HalfTheHealthLostEarnsNoStarForKeepingMoreThanHalf) {
  start(1, {{"count", "0"},
            {"mission1", std::to_string(kHealthAbove50)},
            {"mission2", std::to_string(kAlways)},
            {"mission3", std::to_string(kHealthAbove40)}});
  for (int hit = 0; hit < 3; ++hit) {
    ASSERT_TRUE(player().isAlive(15));
    session.wait(0.25f);
  }
  // Three hits of one sixth must leave exactly one half. A value rounded a little upwards would
  // pass the mission that asks for more than half.
  EXPECT_EQ(player().getPercentBlood(), 0.5f);
  enterPortal();
  session.wait(2);
  EXPECT_THAT(battle().missionResults(), testing::ElementsAre(false, true, true));
}

TEST_F(Shells, ZerosInTheDataGiveNoNan) {
  start(kEscortStage, {{"category", "0"}, {"demage", "0"}});
  // Aiming at its own place gives the shot a direction of no length, which cannot be normalised by
  // dividing.
  player().shootAt(player().position());
  session.wait(0.3f);
  // Comparisons with NaN are false, so a shell with such a position might never meet an edge and
  // would hold its slot.
  EXPECT_TRUE(session.waitFor([] { return KVTools::getBullet() == 0; }, 5));

  startBoss(1, {}, {}, {{"defense", "0"}, {"hp", "0"}});
  KVTankBoss& boss = *battle().boss();
  // With no toughness at all the share of health would be 0 / 0. The boss has to count as gone,
  // with an empty bar.
  EXPECT_FALSE(boss.isAlive(0));
  EXPECT_EQ(boss.getPercentBlood(), 0);
}

TEST_F(Shells, ReboundOnceFromRocksAndEdges) {
  start();
  const struct {
    const char* face;
    Vec2 from, way, mirror;
  } cases[] = {
      {"a rock's side", kRock - Vec2{80, 0}, {5, 1}, {-1, 1}},
      {"a rock's top", kRock + Vec2{0, 80}, {1, -5}, {1, -1}},
      {"the screen's top", {700, 700}, {1, 1}, {1, -1}},
      {"the screen's side", {1200, 700}, {5, -1}, {-1, 1}},
  };
  for (const auto& [face, from, way, mirror] : cases) {
    SCOPED_TRACE(face);
    const auto shell = fire(from, from + way);
    const Vec2 before = shell->velocity();
    ASSERT_TRUE(session.waitFor([&] { return shell->velocity() != before; }, 1));
    const Vec2 after = shell->velocity();
    EXPECT_THAT(after, IsNear(Vec2{before.x * mirror.x, before.y * mirror.y}, 1e-3));
    EXPECT_TRUE(session.waitFor([&] { return shell->hasEnded(); }, 5));
    // Still the velocity after the first bounce, so the shell ended at its next obstacle instead
    // of turning again.
    EXPECT_EQ(shell->velocity(), after);
    EXPECT_EQ(KVTools::getBullet(), 0);
  }
}

TEST_F(Shells, AnyBreaksACrateButOnlyAHeavyOneARock) {
  start();
  fire(kCrate - Vec2{60, 0}, kCrate, true);
  // The same shot as the heavy one below, to show that the weight alone makes the difference.
  fire(kRock + Vec2{60, 0}, kRock, true);
  session.wait(0.2f);
  EXPECT_FALSE(TileAt(battle().breakableTiles(), kCrate));
  EXPECT_TRUE(TileAt(battle().solidTiles(), kRock));
  fire(kRock + Vec2{60, 0}, kRock, true, true);
  session.wait(0.2f);
  EXPECT_FALSE(TileAt(battle().solidTiles(), kRock));
}

TEST_F(Shells, OneThatMeetsSeveralThingsGivesItsSlotBackOnce) {
  start(1, {{"count", "2"}, {"retainnum", "2"}});
  session.wait(2);
  for (KVEnemyTank* enemy : battle().enemies()) enemy->setPosition(kCrate);
  // This shell flies far from the rest and keeps one slot taken. The next one meets two enemies
  // and the crate at once; if each of them gave a slot back, the count would fall below 1.
  player().shootAt({0, 760});
  session.wait(0.3f);
  fire(kCrate, kRock);
  session.wait(0.3f);
  EXPECT_EQ(battle().remaining(), 0);
  EXPECT_FALSE(TileAt(battle().breakableTiles(), kCrate));
  EXPECT_EQ(KVTools::getBullet(), 1);
}

TEST_F(Shells, TheCannonLevelLimitsThoseInFlight) {
  for (const auto& [level, limit] : {std::pair{0, 4}, {2, 6}, {5, 8}, {99, 8}}) {
    saved::kCannonLevel.set(level);
    start();
    // Ten shots are more than the highest limit of 8, so the count shows the limit and not the
    // number of tries.
    for (int shot = 0; shot < 10; ++shot) player().shootAt({0, 400});
    session.wait(0.4f);
    EXPECT_EQ(KVTools::getBullet(), limit) << level;
  }
}

TEST_F(Shells, ATargetMayFallWhileTheTurretTurns) {
  start(1, {{"count", "1"}, {"retainnum", "1"}});
  session.wait(2);
  session.tap(battle().fireButton()->position());
  // The shot is already ordered but the turret is still turning, so the target is gone before the
  // shell leaves.
  battle().enemies().front()->isAlive(kOverwhelming);
  session.wait(0.3f);
  EXPECT_EQ(KVTools::getBullet(), 1);
}

TEST_F(Shells, AnAirStrikeClearsTheFieldAndHoldsReinforcementsBack) {
  // A second strike stays in stock, so the button checks below tell of the pause after a strike
  // and not of an empty stock.
  saved::kAirStrikes.set(2);
  start(1, {{"count", "9"}, {"retainnum", "3"}});
  // A copy from before the strike, since broken tiles drop out of the battle's own list.
  const Tiles tiles = battle().breakableTiles();
  session.wait(1);
  ASSERT_TRUE(session.press(kAirStrikeLook.pictures.normal));
  EXPECT_EQ(saved::kAirStrikes.get(), 1);
  session.wait(1.5f);
  const auto shell = fire({1270, 740}, {0, 740}, true);
  // How many tiles break depends on chance; the fixed seed gives the same strike in each run.
  engine::SeedRandom(4);

  ASSERT_TRUE(session.waitFor([] { return battle().enemies().empty(); }, 1));
  EXPECT_TRUE(shell->hasEnded());
  const std::size_t broken = tiles.size() - battle().breakableTiles().size();
  EXPECT_GT(broken, 0u);
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // The strike breaks every other tile from the start of the list. With 3 broken, 0, 2 and 4 are
    // gone, while 1, 3 and all from 5 on still show.
    EXPECT_EQ(tiles[i]->isVisible(), i % 2 == 1 || i / 2 >= broken) << i;
  }

  session.wait(1.9f);
  EXPECT_TRUE(battle().enemies().empty());
  EXPECT_FALSE(battle().airStrikeButton()->takesTouches());
  // Reinforcements and the button come back together, between 1.9 and 3.2 seconds after the field
  // was cleared.
  session.wait(1.3f);
  EXPECT_EQ(battle().enemies().size(), 3u);
  EXPECT_TRUE(battle().airStrikeButton()->takesTouches());
}

}  // namespace
}  // namespace tank
