// The tank game's arithmetic and its data tables.
#include "tank/Equipment.h"
#include "tests/tank/TankFixture.h"

namespace tank {
namespace {

using Rules = TankTest;

TEST_F(Rules, EnemiesGrowByBandAndKind) {
  const struct {
    int kind, stage;
    Strength expected;
  } cases[] = {
      {kRoamer, 1, {5, 5, 10}},
      {kRoamer, 20, {20.2f, 10.7f, 19.5f}},
      {kRoamer, 21, {22.7f, 10.9f, 20}},
      {kRoamer, 50, {150.2f, 18.7f, 32.5f}},
      {kSentry, 50, {154.2f, 22.7f, 31.6f}},
      {kTurret, 35, {56.4f, 17.2f, 27.5f}},
      {kHunter, 45, {5, 5, 10}},
      {kTurret, 51, {5, 5, 10}},
      {0, 30, {5, 5, 10}},
  };
  for (const auto& [kind, stage, expected] : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << kind << " at stage " << stage);
    const Strength strength = EnemyStrength(kind, stage);
    EXPECT_NEAR(strength.attack, expected.attack, 1e-3);
    EXPECT_NEAR(strength.defense, expected.defense, 1e-3);
    EXPECT_NEAR(strength.hp, expected.hp, 1e-3);
  }
}

TEST_F(Rules, MissionCodesTurnAtTheirThresholds) {
  const auto time = [](float seconds) { return MissionTools(seconds, true, 0, 0, false); };
  const auto health = [](float share) { return MissionTools(99, true, share, 0, false); };
  const auto convoy = [](float share) { return MissionTools(99, true, 0, share, false); };
  const struct {
    int code;
    MissionTools met, missed;
  } cases[] = {
      {1, time(80), time(81)},
      {2, time(70), time(71)},
      {3, time(60), time(61)},
      {4, convoy(0.01f), convoy(0)},
      {5, {99, false, 0, 0, false}, time(0)},
      {7, health(0.41f), health(0.4f)},
      {8, health(0.51f), health(0.5f)},
      {9, health(0.61f), health(0.6f)},
      {10, convoy(0.31f), convoy(0.3f)},
      {11, convoy(0.41f), convoy(0.4f)},
      {12, convoy(0.51f), convoy(0.5f)},
      {13, {99, true, 0, 0, true}, time(0)},
  };
  for (const auto& [code, met, missed] : cases) {
    EXPECT_TRUE(met.completeMission(code)) << code;
    EXPECT_FALSE(missed.completeMission(code)) << code;
  }
  EXPECT_TRUE(time(99).completeMission(6));
  for (int code : {0, 16}) EXPECT_FALSE(MissionTools(0, false, 1, 1, true).completeMission(code));
}

TEST_F(Rules, WinsKeepTheBestStarsAndGiveEachPresentOnce) {
  EXPECT_TRUE(RecordWin(20, 0, 70));
  EXPECT_EQ(saved::StarsOfStage(20).get(), 1);
  EXPECT_FALSE(RecordWin(20, 3, 80));
  EXPECT_FALSE(RecordWin(20, 2, 90));
  EXPECT_EQ(saved::StarsOfStage(20).get(), 3);
  EXPECT_EQ(saved::kStars.get(), 3);
  EXPECT_EQ(saved::kAirStrikes.get(), 1);
  EXPECT_EQ(saved::kMoney.get(), 90);

  RecordWin(4, 1, 0);
  RecordWin(50, 1, 0);
  EXPECT_EQ(saved::kReachedStage.get(), 21);
}

TEST_F(Rules, UpgradesCostTheirPriceAndStopAtTheTop) {
  const engine::Value table = Equipment::readTable();
  const Equipment tracks(table, kTracksRow);
  saved::kMoney.set(tracks.price() - 1);
  EXPECT_FALSE(tracks.upgrade());
  saved::kMoney.add(1);
  EXPECT_TRUE(tracks.upgrade());
  EXPECT_EQ(saved::kMoney.get(), 0);
  EXPECT_FLOAT_EQ(saved::kSpeed.get(), 3.5f + table[kTracksRow]["addSpeed1"].asFloat());
  EXPECT_GT(saved::kSpeed.get(), saved::kSpeed.fallback) << "the first tracks slow the tank down";

  saved::kMoney.set(1'000'000);
  while (tracks.upgrade()) EXPECT_LE(saved::kTrackLevel.get(), kTopLevel);
  EXPECT_EQ(tracks.nextValue(), tracks.value());
  EXPECT_EQ(tracks.price(), table[kTracksRow]["price5"].asInt());
}

TEST_F(Rules, EveryStageHasRoomForItsEnemiesAndAMapOfItsOwn) {
  launch();
  std::set<std::vector<float>> layouts;
  for (int stage = 1; stage <= kStages; ++stage) {
    SCOPED_TRACE(stage);
    Game().setStage(stage);
    const StageEntry entry = StageEntry::of(stage);
    const Tiled& map = *Tiled::create();
    EXPECT_GT(std::ssize(map.spawnPoints()), entry.retainnum);
    EXPECT_EQ(entry.hasBoss(), ClosesChapter(stage));

    std::vector<float> layout;
    for (const engine::Node* tile : map.breakableTiles()) layout.push_back(tile->x() + tile->y());
    EXPECT_TRUE(layouts.insert(layout).second);
  }
  for (const engine::Value& row : Game().getEnemyInfo().items()) {
    EnemyModel& model = *EnemyModel::forEnemy(row, 1);
    for (const auto& picture :
         {model.getHead(), model.getBody(), model.getChain1(), model.getChain2()}) {
      engine::Sprite::create(picture);  // A missing one is reported.
    }
  }
}

}  // namespace
}  // namespace tank
