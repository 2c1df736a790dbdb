// The playtest bot's reading of a gas vent's cloud, checked against the cloud itself, and the bot
// keeping out of its band while the cloud shows, on his way and in a fight.
#include "tests/battle/FoeFixture.h"
#include "tools/playtest/shooter/Bot.h"
#include "tools/playtest/shooter/Legs.h"
#include "tools/playtest/shooter/Threats.h"

namespace {

using GasVents = FoeFixture;
using testing::IsEmpty;

constexpr float kVentX = 900;

TEST_F(GasVents, TheBotForeseesTheFramesInWhichACloudHurts) {
  // Frames from when the bot looks to when the hero steps into the band, from before the cloud to
  // after it, and once after it has hurt him.
  const struct {
    const char* name;
    int gathered;  // The vent's count when the bot looks.
    int stepsIn;
    bool hurtAlready;
  } cases[] = {
      {"just before it shows", 140, 10, false}, {"as it shows", 140, 11, false},
      {"halfway through", 140, 30, false},      {"in its last frame", 140, 52, false},
      {"once it has gone", 140, 53, false},     {"after it has hurt him", 140, 20, true},
  };
  for (const auto& [name, gathered, stepsIn, hurtAlready] : cases) {
    SCOPED_TRACE(name);
    start({.objects = {ObjectAt(ObjectKind::kGas, kVentX)}});
    placeHero(kVentX - 300);
    MapObject& vent = object();
    vent.counter = gathered;
    if (hurtAlready) {
      placeHero(kVentX);
      endureUntil([&] { return vent.state; });
      placeHero(kVentX - 300);
    }
    const bool foreseen = playtest::IsCloudLive(vent, stepsIn);
    step(stepsIn);
    placeHero(kVentX + 50);
    EXPECT_EQ(foreseen, !hitsIn(1).empty());
  }
}

// Each of these heroes would walk into the cloud, or stand in it to cut; waiting short of the band
// or stepping out of it, he is not hurt.
TEST_F(GasVents, TheBotKeepsOutOfACloudOnHisWayAndInAFight) {
  const struct {
    const char* name;
    float heroX;
    int gathered;
    int waited;  // Frames before the bot looks.
    std::vector<std::pair<MonsterKind, float>> walkers;
  } cases[] = {
      {"on his way past it, as it is about to show", kVentX - 200, 120, 0, {}},
      {"on his way, while it shows", kVentX - 150, 150, 14, {}},
      {"cutting down a walker who comes to him in the band",
       kVentX - 40,
       100,
       0,
       {{kShambler, 200}}},
  };
  for (const auto& [name, heroX, gathered, waited, walkers] : cases) {
    SCOPED_TRACE(name);
    equip(kRanger, kThornSickle, kCrossbow);
    start({.objects = {ObjectAt(ObjectKind::kGas, kVentX)}});
    game().arsenal.ammunition = 0;  // The blade alone.
    placeHero(heroX);
    for (const auto& [kind, distance] : walkers) spawn(kind, heroX + distance);
    object().counter = gathered;
    step(waited);
    playtest::Bot bot(session, game());
    const std::vector<Hit> hits = hitsIn(400, [&] { bot.play(); });
    EXPECT_THAT(hits, IsEmpty());
    EXPECT_EQ(game().foes.kills, static_cast<int>(walkers.size()));
    if (walkers.empty()) {
      EXPECT_GT(hero().x, kVentX + playtest::kCloudReach);
    }
  }
}

// Sent to a place in the band just before the cloud, he gets there only once it has gone.
TEST_F(GasVents, TheBotStopsInTheBandOnlyOnceTheCloudHasGone) {
  start({.objects = {ObjectAt(ObjectKind::kGas, kVentX)}});
  placeHero(kVentX - 120);
  object().counter = 130;
  playtest::Legs legs(hands);
  const playtest::Destination there{engine::Rect::around({kVentX + 20, kStanding}, {40, 40})};
  // The next cloud comes 193 frames after the first.
  const std::vector<Hit> hits = hitsIn(200, [&] {
    if (!legs.headFor(game(), there)) hands.walk(0);
  });
  EXPECT_THAT(hits, IsEmpty());
  EXPECT_TRUE(there.area.contains(hero().position()));
}

}  // namespace
