// The tank game's arithmetic and its data tables.
#include <fmt/format.h>

#include <limits>

#include "engine/base/Report.h"
#include "tank/Equipment.h"
#include "tank/units/Health.h"
#include "tank/units/Props.h"
#include "tests/support/ScratchFolder.h"
#include "tests/tank/TankFixture.h"

namespace tank {
namespace {

using Rules = TankTest;

// Checks the numbers behind the tank game: enemy strength, hits to destroy, mission thresholds,
// presents, prices and the limits put on stored or tabled values. Many tests call the rules
// directly and need the session only for its save and content; those that need a battle enter it
// with start() and changed mission rows. Shop values are mostly taken from the same Equipment
// table that the game reads, so they follow it when it is retuned. A test that feeds in bad
// content must take the reports itself, or the listener in Main.cpp fails it.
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
  // Stages 20 and 21 lie on both sides of a band's edge. The last three cases, a hunter at 45, a
  // turret at 51 and kind 0, get the same base strength as a roamer of stage 1.
  for (const auto& [kind, stage, expected] : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << kind << " at stage " << stage);
    const Strength strength = EnemyStrength(kind, stage);
    EXPECT_NEAR(strength.attack, expected.attack, 1e-3);
    EXPECT_NEAR(strength.defense, expected.defense, 1e-3);
    EXPECT_NEAR(strength.hp, expected.hp, 1e-3);
  }
}

// Against every armour and chip level, every enemy's hits to destroy the player are the fewest
// whose damage, counted in tenths, reaches the tank's toughness.
TEST_F(Rules, EveryEnemyNeedsJustTheHitsThatExactArithmeticGives) {
  const engine::Value table = Equipment::readTable();
  // Defence and hit points of a tank without upgrades. The table holds what each level adds, so
  // the loop keeps running sums and entry n is the value at level n.
  std::vector<int> defences{12}, hitPoints{30};
  for (int level = 1; level <= kTopLevel; ++level) {
    defences.push_back(defences.back() +
                       table[kArmourRow][fmt::format("addDefence{}", level)].asInt());
    hitPoints.push_back(hitPoints.back() + table[kChipRow][fmt::format("addHp{}", level)].asInt());
  }
  for (int kind = kRoamer; kind <= kHunter; ++kind) {
    for (int stage = 1; stage <= kStages; ++stage) {
      const float attack = EnemyStrength(kind, stage).attack;
      // A strength such as 20.2 has no exact float. Rounded to whole tenths, the expected count
      // comes from integers alone.
      const long tenths = std::lround(attack * 10);
      for (int defence : defences) {
        for (int hp : hitPoints) {
          const long toughness = 10L * defence * hp;
          // A hit takes four times the attack off defence times hit points, and the division
          // rounds up. For attack 15 on 12 and 30: (3600 + 600 - 1) / 600 = 6 hits; one more point
          // of toughness would make it 7.
          const long exact = (toughness + 4 * tenths - 1) / (4 * tenths);
          Health health(static_cast<float>(defence), static_cast<float>(hp));
          long hits = 0;
          while (!health.isGone()) {
            health.hit(attack, static_cast<float>(defence));
            ++hits;
          }
          EXPECT_EQ(hits, exact) << attack << " on " << defence << " and " << hp;
        }
      }
    }
  }
}

TEST_F(Rules, MissionCodesTurnAtTheirThresholds) {
  // Each helper varies one input and holds the others where they fail: 99 seconds is past the
  // longest limit, true misses code 5, and shares of 0 miss every share code. A code that looked
  // at the wrong input would therefore show up.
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
  // Time limits include their end, so 80 seconds meet code 1 and 81 do not. Shares must lie above
  // theirs: exactly 0.4 misses code 7.
  for (const auto& [code, met, missed] : cases) {
    EXPECT_TRUE(met.completeMission(code)) << code;
    EXPECT_FALSE(missed.completeMission(code)) << code;
  }
  EXPECT_TRUE(time(99).completeMission(6));
  // Codes just outside the range fail even with the best value for every input.
  for (int code : {0, 16}) EXPECT_FALSE(MissionTools(0, false, 1, 1, true).completeMission(code));
}

TEST_F(Rules, WinsKeepTheBestStarsAndGiveEachPresentOnce) {
  EXPECT_TRUE(RecordWin(20, 0, 70));
  // Even a win recorded with 0 earns one star. The 3 that follows raises it and the later 2 does
  // not lower it.
  EXPECT_EQ(saved::StarsOfStage(20).get(), 1);
  EXPECT_FALSE(RecordWin(20, 3, 80));
  EXPECT_FALSE(RecordWin(20, 2, 90));
  EXPECT_EQ(saved::StarsOfStage(20).get(), 3);
  // The total grows by the gain only: 1, then 2 more, not 1 + 3 + 2.
  EXPECT_EQ(saved::kStars.get(), 3);
  EXPECT_EQ(saved::kAirStrikes.get(), 1);
  // The gold passed in replaces the saved sum and is not added to it.
  EXPECT_EQ(saved::kMoney.get(), 90);

  RecordWin(4, 1, 0);
  RecordWin(50, 1, 0);
  // Winning 20 opened 21 even on a new save. A win further back does not lower that, and one at
  // stage 50 does not raise it.
  EXPECT_EQ(saved::kReachedStage.get(), 21);
}

TEST_F(Rules, UpgradesCostTheirPriceAndStopAtTheTop) {
  const engine::Value table = Equipment::readTable();
  const Equipment tracks(table, kTracksRow);
  // One gold short is refused and the exact price is enough, unlike the exchange in a battle,
  // which wants more than its price.
  saved::kMoney.set(tracks.price() - 1);
  EXPECT_FALSE(tracks.upgrade());
  saved::kMoney.add(1);
  EXPECT_TRUE(tracks.upgrade());
  EXPECT_EQ(saved::kMoney.get(), 0);
  // The first level counts from 3.5 and not from the setting's fallback, so the table's first step
  // has to make up the difference; the next check guards that.
  EXPECT_FLOAT_EQ(saved::kSpeed.get(), 3.5f + table[kTracksRow]["addSpeed1"].asFloat());
  EXPECT_GT(saved::kSpeed.get(), saved::kSpeed.fallback) << "the first tracks slow the tank down";

  saved::kMoney.set(1'000'000);
  while (tracks.upgrade()) EXPECT_LE(saved::kTrackLevel.get(), kTopLevel);
  // At the top there is no further level: the next value repeats the current one and the price
  // stays at the fifth.
  EXPECT_EQ(tracks.nextValue(), tracks.value());
  EXPECT_EQ(tracks.price(), table[kTracksRow]["price5"].asInt());
}

TEST_F(Rules, GoldStopsAtTheEndsOfItsNumbers) {
  constexpr int kMost = std::numeric_limits<int>::max();
  constexpr int kLeast = std::numeric_limits<int>::min();
  saved::kMoney.set(kMost - 1);
  // Adding must stop at the largest int, since overflow of a signed int is undefined. From kMost -
  // 1, adding 40 gives kMost.
  saved::kMoney.add(40);
  EXPECT_EQ(saved::kMoney.get(), kMost);
  saved::kMoney.add(-kMost);
  EXPECT_EQ(saved::kMoney.get(), 0);
  saved::kMoney.set(kLeast + 1);
  saved::kMoney.add(-40);
  EXPECT_EQ(saved::kMoney.get(), kLeast);

  saved::kMoney.set(kMost - 1);
  start(1, {{"count", "0"}});
  // The battle keeps its own count until the win writes it to the save, so the limit has to hold
  // in both places.
  battle().addGold(40);
  EXPECT_EQ(battle().gold(), kMost);
  enterPortal();
  EXPECT_EQ(saved::kMoney.get(), kMost);
}

// The tank, the shop and the ally use a saved number only within what the shop can reach.
TEST_F(Rules, SavedNumbersAreHeldToWhatTheShopCanReach) {
  const engine::Value table = Equipment::readTable();
  float newTank[kEquipmentRows], top[kEquipmentRows];
  saved::kMoney.set(1'000'000);
  for (int row = 0; row < kEquipmentRows; ++row) {
    newTank[row] = Equipment(table, row).value();
    // Buys until upgrade() refuses. The gold set above must outlast all rows, or the loop would
    // stop early and top would fall short of the real limit.
    while (Equipment(table, row).upgrade()) {
    }
    top[row] = Equipment(table, row).value();
  }
  // The order must match the equipment rows, because numbers[row] is compared with newTank[row]
  // and top[row].
  const Setting<float>* numbers[] = {&saved::kAttack, &saved::kDefence, &saved::kSpeed,
                                     &saved::kHitPoints};
  const struct {
    const char* stored;
    bool high;
  } cases[] = {{"1e18", true}, {"-1e18", false}, {"0", false}};
  for (const auto& [stored, high] : cases) {
    for (int row = 0; row < kEquipmentRows; ++row) {
      SCOPED_TRACE(testing::Message() << numbers[row]->key << " " << stored);
      // Goes straight to the store, so the text is met only when it is read, as with a save from
      // disk.
      engine::store::SetString(numbers[row]->key, stored);
      EXPECT_EQ(Equipment(table, row).value(), high ? top[row] : newTank[row]);
    }
  }

  for (const Setting<float>* number : numbers) number->set(1e18f);
  start();
  EXPECT_EQ(player().attack(), top[kCannonRow]);
  EXPECT_EQ(player().speed(), top[kTracksRow]);
  // Exactly the hit that uses up the toughness of the best armour and chip.
  const float lastHit = top[kArmourRow] * top[kChipRow] / 4;
  EXPECT_TRUE(player().isAlive(lastHit - 1));
  session.wait(0.25f);
  // The hit before left the tank nearly gone. If the pickup healed past the top, the tank would
  // survive the hit of exactly lastHit that follows.
  player().props(kHealPickup);
  session.wait(0.25f);
  EXPECT_FALSE(player().isAlive(lastHit));
}

// A stage of more enemies than the display can count, or a chapter of more stages than it has,
// would be a loop without end.
TEST_F(Rules, CountsBeyondWhatTheGameTakesAreReportedAndHeldIn) {
  const struct {
    const char* count;
    int enemies;
  } cases[] = {{"2147483647", kMostEnemies}, {"100", kMostEnemies}, {"-3", 0}};
  for (const auto& [count, enemies] : cases) {
    start(1, {{"count", count}});
    EXPECT_EQ(battle().remaining(), enemies);
    EXPECT_EQ(battle().entry().count, enemies);
    // Exactly one report is wanted per start, and taking it empties the list, so the next case
    // starts clean and Main.cpp's listener finds nothing.
    EXPECT_THAT(engine::TakeContentReports(), testing::ElementsAre(testing::StartsWith(fmt::format(
                                                  "Mission.plist: stage 1's count is {}", count))));
  }
}

TEST(ChapterTable, AChapterOfTooManyStagesShowsItsOwnTenAndIsReported) {
  // Declared before the session and so destroyed after it: the content stays in place for as long
  // as the game runs.
  support::ScratchFolder pack;
  const std::filesystem::path baked = ROTFALL_SOURCE_DIR "/build/content";
  for (const std::filesystem::path& entry : std::filesystem::directory_iterator(baked)) {
    if (entry.filename() != "Chapter.plist") {
      // Links spare copying the content, and removing the folder deletes the links, not the files
      // they point to.
      std::filesystem::create_symlink(entry, pack / entry.filename());
    }
  }
  std::ifstream original(baked / "Chapter.plist");
  std::string table{std::istreambuf_iterator<char>(original), {}};
  const std::string tenStages = "<string>10</string>";
  // Replaces the first match only, which belongs to chapter 1. If the text were not there, replace
  // would throw and the test would fail.
  table.replace(table.find(tenStages), tenStages.size(), "<string>2147483647</string>");
  pack.write("Chapter.plist", table);

  playtest::Session session({.contentDirectory = pack.path()});
  saved::kWelcomed.set(1);
  session.launch(host::ApplicationOf({.tank = true}));
  ASSERT_TRUE(playtest::ReachChapterMap(session));
  std::map<int, int> buttonsOfStage;  // On every page, seen or not.
  // A lambda cannot name itself, so it is handed to itself as self; the recursion also needs the
  // return type spelled out.
  const auto count = [&](const auto& self, const engine::Node* node) -> void {
    if (dynamic_cast<const engine::MenuItem*>(node) && node->tag() > 0) {
      ++buttonsOfStage[node->tag()];
    }
    for (const engine::Node* child : node->children()) self(self, child);
  };
  count(count, engine::Director::get().runningScene());
  // As many different tags as there are stages, the lowest 1 and the highest kStages, leave no gap
  // and nothing beyond.
  EXPECT_EQ(buttonsOfStage.size(), kStages);
  EXPECT_EQ(buttonsOfStage.begin()->first, 1);
  EXPECT_EQ(buttonsOfStage.rbegin()->first, kStages);
  for (const auto& [stage, buttons] : buttonsOfStage) EXPECT_EQ(buttons, 1) << stage;
  EXPECT_THAT(engine::TakeContentReports(),
              testing::ElementsAre(testing::StartsWith(
                  "Chapter.plist: chapter 1's max is 2147483647, where the game takes 0 to 10")));
}

TEST_F(Rules, EveryStageHasRoomForItsEnemiesAndAMapOfItsOwn) {
  launch();
  std::set<std::vector<float>> layouts;
  for (int stage = 1; stage <= kStages; ++stage) {
    SCOPED_TRACE(stage);
    // Tiled::create takes no stage, so the current one has to be set first.
    Game().setStage(stage);
    const StageEntry entry = StageEntry::of(stage);
    const Tiled& map = *Tiled::create();
    EXPECT_GT(std::ssize(map.spawnPoints()), entry.retainnum);
    EXPECT_EQ(entry.hasBoss(), ClosesChapter(stage));

    std::vector<float> layout;
    // The sums x + y in list order serve as the map's fingerprint; insert refuses a second stage
    // with the same one.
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
