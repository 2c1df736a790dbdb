// The playtest bot's reading of a walker's blow, checked against the blow itself, and the bot
// keeping out of such blows while it cuts the walkers down.
#include "tests/battle/FoeFixture.h"
#include "tools/playtest/shooter/Bot.h"
#include "tools/playtest/shooter/Threats.h"

namespace {

using WalkerBlows = FoeFixture;
using testing::IsEmpty;

TEST_F(WalkerBlows, TheBotForeseesTheFrameOnWhichABlowLands) {
  const struct {
    const char* name;
    MonsterKind kind;
    float distance;
    int stun;
    bool begun;  // Read once its blow is under way.
  } cases[] = {
      {"walking up", kShambler, 90, 0, false},  {"a fast one walking up", kRunner, -120, 0, false},
      {"within reach", kBruiser, 30, 0, false}, {"stunned", kMauler, 60, 25, false},
      {"under way", kHound, 30, 0, true},
  };
  for (const auto& [name, kind, distance, stun, begun] : cases) {
    SCOPED_TRACE(name);
    start();
    placeHero(600);
    MonsterInfomation& walker = spawn(kind, 600 + distance);
    walker.stunTimer = stun;
    if (begun) endureUntil([&] { return walker.attackCycle < -3; });
    const int foreseen = playtest::FramesUntilBlow(game(), walker, hero().x, 200);
    const std::vector<Hit> hits = hitsIn(200);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(foreseen, hits.front().frame);
  }
}

TEST_F(WalkerBlows, NoneIsForeseenOutOfReachOfABlowUnderWayOrForAnotherKind) {
  start();
  placeHero(600);
  MonsterInfomation& shambler = spawn(kShambler, 620);
  endureUntil([&] { return shambler.attackCycle < -3; });
  placeHero(665);
  EXPECT_EQ(playtest::FramesUntilBlow(game(), shambler, hero().x, 200), 0);
  EXPECT_THAT(hitsIn(20), IsEmpty());

  const MonsterInfomation& giant = spawn(kHeavyWalker, 700);
  EXPECT_EQ(playtest::FramesUntilBlow(game(), giant, hero().x, 200), 0);
}

// A ranger who stood and cut would take a blow from each of these; stepping back, or jumping the
// blow that has begun beside him, he takes none.
TEST_F(WalkerBlows, TheBotCutsWalkersDownWithoutTakingTheirBlows) {
  const struct {
    const char* name;
    std::vector<std::pair<MonsterKind, float>> walkers;
    bool blowBegun;
  } cases[] = {
      {"one walking up", {{kRunner, 60}}, false},
      {"one within reach", {{kRunner, 30}}, false},
      {"one that arrives as the cut lands", {{kShambler, 45}}, false},
      {"three from both sides", {{kMauler, 100}, {kRunner, 180}, {kShambler, -150}}, false},
      {"a blow begun beside him", {{kBruiser, 10}}, true},
  };
  for (const auto& [name, walkers, blowBegun] : cases) {
    SCOPED_TRACE(name);
    equip(kRanger, kThornSickle, kCrossbow);
    start();
    game().arsenal.ammunition = 0;  // The blade alone.
    placeHero(900);
    std::vector<MonsterInfomation*> spawned;
    for (const auto& [kind, distance] : walkers) spawned.push_back(&spawn(kind, 900 + distance));
    if (blowBegun) endureUntil([&] { return spawned.front()->attackCycle < -1; });
    playtest::Bot bot(session, game());
    const std::vector<Hit> hits = hitsIn(600, [&] { bot.play(); });
    EXPECT_THAT(hits, IsEmpty());
    EXPECT_EQ(game().foes.kills, static_cast<int>(walkers.size()));
  }
}

// A gunner is worth a shot, but on the way up to the laser boss every bolt waits for him, and the
// blade deals with it.
TEST_F(WalkerBlows, OnTheClimbToTheLaserBossTheBoltsWaitForHim) {
  for (const int level : {0, kTowerLevel}) {
    SCOPED_TRACE(level);
    equip(kRanger, kThornSickle, kCrossbow);
    start({}, level);
    placeHero(400);
    const MonsterInfomation& gunner = spawn(kGunner, 750);
    playtest::Bot bot(session, game());
    endureUntil([&] {
      bot.play();
      return !gunner.alive;
    });
    EXPECT_EQ(game().arsenal.ammunition < 100, level != kTowerLevel);
  }
}

}  // namespace
