/*
 * Sets up small maps with chosen spawn points, moves the hero or opens a gate, steps the battle
 * and checks which monsters have arrived and when. Points wait in the front stage's m_Monsters
 * list and leave it as their monsters enter the foes' list, so the tests watch both. A wave's
 * entries appear in that list only when the wave begins. Each test has to call start with its map
 * before it steps.
 */
#include "battle/map/MapReader.h"
#include "engine/base/Report.h"
#include "tests/battle/FoeFixture.h"

namespace {

using Spawning = FoeFixture;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kEscortLevel = 2;
constexpr int kBossLevel = 5;

TEST_F(Spawning, APointWaitsForTheViewAndForItsGate) {
  start({.spawns = {SpawnAt(kKnifeThrower, 1390), SpawnAt(kHound, 1300, kStanding, {{"z", 1}})}});
  step(10);
  EXPECT_TRUE(foes().monsters.empty());

  placeHero(1000);
  step(10);
  ASSERT_EQ(foes().monsters.size(), 1);
  EXPECT_EQ(foes().monsters[0].homeX, 1350) << "pulled inside the screen's edge";

  game().progress.gate = 1;
  step();
  ASSERT_EQ(foes().monsters.size(), 2);
  EXPECT_EQ(foes().monsters[1].kind, kHound);
  EXPECT_TRUE(game().stage.front->m_Monsters.empty());
}

TEST_F(Spawning, PointsRepeatOnTheirOwnDelaysAndNeverInTheSameFrame) {
  const Properties twiceMore{{"time", 1}, {"num", 2}, {"timemax", 2}, {"timmin", 2}};
  start({.spawns = {SpawnAt(kKnifeThrower, 1700, kStanding, twiceMore),
                    SpawnAt(kKnifeThrower, 1700, kStanding, {{"time", 1}})}});
  placeHero(1350);

  std::vector<int> frames;
  for (int frame = 1; frame < 400; ++frame) {
    step();
    // resize appends the current frame once for each monster that is new, so two arrivals in one
    // frame would show as the same number twice.
    frames.resize(foes().monsters.size(), frame);
  }
  // One series is 51, 152 and 253, with 101 frames between arrivals; the other point has the same
  // first delay, yet its monster comes at 52, a frame later.
  EXPECT_THAT(frames, ElementsAre(51, 52, 152, 253));
}

TEST_F(Spawning, ABossWaitsForTheLastScreens) {
  start({.spawns = {SpawnAt(kSweeperBoss, 1900)}}, kBossLevel);
  placeHero(1670);
  step(5);
  EXPECT_TRUE(foes().monsters.empty());
  placeHero(1690);
  step();
  EXPECT_EQ(foes().monsters.size(), 1);
}

TEST_F(Spawning, AWaveComesFromBothEndsOnceTheFieldHasBeenEmpty) {
  start({.screens = 2,
         .spawns = {SpawnAt(kShambler, 0, kStanding, {{"wave", 1}, {"num", 1}}),
                    SpawnAt(kRunner, 0, kStanding, {{"wave", 1}, {"num", 2}, {"toward", 1}}),
                    SpawnAt(kHound, 0, kStanding, {{"wave", 2}, {"num", 1}})}},
        kEscortLevel);
  const auto& points = game().stage.front->m_Monsters;
  stepUntil([&] { return !points.empty(); });
  EXPECT_EQ(game().tally.framesPlayed, 350);

  stepUntil([&] { return points.empty(); });
  ASSERT_EQ(foes().monsters.size(), 3);
  for (MonsterInfomation& monster : foes().monsters) {
    EXPECT_EQ(monster.homeX, monster.kind == kShambler ? -40 : 1640);
    hurt(monster, 1000);
  }
  stepUntil([] { return foes().monsters.empty(); });
  EXPECT_EQ(stepUntil([&] { return !points.empty(); }), 251);
  EXPECT_EQ(points[0].kind, kHound);
}

TEST_F(Spawning, AWaveOfMoreMonstersThanCanComeIsCutShortAndReported) {
  // Beyond the largest int, which is what the map's text reads as.
  start({.spawns = {SpawnAt(kShambler, 0, kStanding, {{"wave", 1}, {"num", 3e9f}})}}, kEscortLevel);
  EXPECT_THAT(engine::TakeContentReports(),
              ElementsAre(AllOf(HasSubstr("Tile/2_0.tmx"), HasSubstr("2147483647"))));
  const auto& points = game().stage.front->m_Monsters;
  stepUntil([&] { return !points.empty(); });
  // The list holds one entry for each monster still to come, so its size is the number left after
  // the cut.
  EXPECT_EQ(points.size(), kMostMonstersOfAWavePoint);
}

}  // namespace
