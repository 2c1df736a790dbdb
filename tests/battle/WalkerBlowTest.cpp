// The playtest bot's reading of a walker's blow, checked against the blow itself, and the bot
// keeping out of such blows while it cuts the walkers down.
#include "tests/battle/FoeFixture.h"
#include "tools/playtest/shooter/Bot.h"
#include "tools/playtest/shooter/Legs.h"
#include "tools/playtest/shooter/Route.h"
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

// A leap up onto a step that brings him down beside a walker ends in its blow; one that brings him
// down out of its reach, or while it is still rising from the ground, does not.
TEST_F(WalkerBlows, TheBotForeseesALeapThatEndsInABlow) {
  constexpr float kStepAt = 900;
  constexpr float kStepHeight = 80;
  const TestMap stepUp{
      .solids = {{-200, 0, 20000, kFloor}, {kStepAt, 0, 20000, kFloor + kStepHeight}}};
  const struct {
    const char* name;
    float distance;  // From the step's edge.
    int rising;      // Frames before it has risen.
    bool blow;
  } cases[] = {
      {"awake on the step", 60, 0, true},
      {"far along it", 200, 0, false},
      {"still rising on it", 60, 200, false},
  };
  for (const auto& [name, distance, rising, blow] : cases) {
    SCOPED_TRACE(name);
    equip(kRanger, kThornSickle, kCrossbow);
    start(stepUp);
    placeHero(kStepAt - 100);
    MonsterInfomation& walker = spawn(kShambler, kStepAt + distance, kStanding + kStepHeight);
    walker.appearDelay = rising;
    const playtest::Destination up{
        engine::Rect::around({kStepAt + 30, kStanding + kStepHeight}, {40, 40})};
    std::optional<playtest::Route> route = playtest::FindRoute(game(), up, playtest::Legs::kErrand);
    ASSERT_TRUE(route);
    const auto take = [&] {
      if (route->empty()) {
        hands.walk(0);
        return;
      }
      hands.walk(route->front().direction);
      if (route->front().jump) hands.tap(Button::kJump);
      route->pop_front();
    };
    // Up to where he leaps.
    while (!route->empty() && !route->front().jump) {
      take();
      step();
    }
    ASSERT_FALSE(route->empty());
    EXPECT_EQ(playtest::LeapsIntoBlow(game(), *route), blow);
    // The leap, and the frames in which a blow begun as he lands would land.
    constexpr int kBlowBegunOnLanding = 14;  // Frames in which such a blow lands, and a few more.
    const std::vector<Hit> hits =
        hitsIn(static_cast<int>(route->size()) + kBlowBegunOnLanding, take);
    EXPECT_EQ(!hits.empty(), blow);
  }
}

}  // namespace
