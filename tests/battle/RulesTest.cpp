// The battle's rules that need no scene: modes, music, keys and stars.

#include <gmock/gmock.h>

#include <set>

#include "battle/Level.h"
#include "battle/flow/Stars.h"
#include "battle/monsters/MonsterKind.h"
#include "battle/weapons/Loadout.h"

namespace {

using testing::UnorderedElementsAre;

TEST(LevelRules, TheNumberDecidesTheModeAndTheMusic) {
  struct Case {
    int level;
    GameMode mode;
    int segments;
    std::string track;
  };
  using enum GameMode;
  // The mode alone does not fix the number of segments: the boss levels 5, 30 and 35 have 4, 1 and
  // 0. The track is the middle of the path, so 2/1 stands for MS/Music/level2/1.mp3.
  const Case cases[]{{-2, kTutorial, 1, "2/1"},  {0, kPlain, 3, "1/1"},   {5, kBoss, 4, "1/2"},
                     {13, kTimeLimit, 1, "3/2"}, {15, kEscort, 1, "3/2"}, {21, kDistance, 1, "4/2"},
                     {30, kBoss, 1, "1/1"},      {35, kBoss, 0, "6/2"},   {53, kHidden, 1, "5/1"},
                     {56, kGallery, 1, "2/1"},   {60, kGallery, 1, "1/1"}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.level);
    EXPECT_EQ(levels::Mode(each.level), each.mode);
    EXPECT_EQ(levels::SegmentCount(each.level), each.segments);
    EXPECT_EQ(levels::Music(each.level), "MS/Music/level" + each.track + ".mp3");
  }
}

TEST(LevelRules, ThreeDifferentKeysAreDrawnOrAsManyAsThereAre) {
  // A level with exactly three keys gives all of them, and missing ones are filled up with 0.
  EXPECT_THAT(levels::DrawKeys(52), UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(levels::DrawKeys(54), UnorderedElementsAre(1, 0, 0));
  EXPECT_THAT(levels::DrawKeys(3), UnorderedElementsAre(0, 0, 0));

  std::set<int> seen;
  // With three of seven keys drawn evenly, one of them is missed in 100 plays with a chance of
  // (4/7)^100, which is practically nil.
  for (int play = 0; play < 100; ++play) {
    const auto keys = levels::DrawKeys(50);
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), 3u);
    seen.insert(keys.begin(), keys.end());
  }
  EXPECT_THAT(seen, UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST(StarRules, EachConditionIsMetAtItsTargetAndNotBefore) {
  struct Case {
    int level;
    int expected;
    // The defaults of 999 seconds and 9 heals miss their targets, so a row meets only the
    // conditions it spells out.
    int seconds = 999;
    int kills = 0;
    MonsterKind kind = kShambler;
    bool byBlade = false;
    int coins = 0;
    int heals = 9;
    int escortHealth = 0;
  };
  // Level 0 gives one star for winning, one for 60 seconds or less and one for 10 kills, so 61
  // seconds and 9 kills leave one. On level 7 the 30 kills must be hounds and at most one heal is
  // allowed. Levels 5 and 30 give none, however good the result.
  const Case cases[]{
      {0, 3, 60, 10},
      {0, 1, 61, 9},
      {.level = 0, .expected = 2, .kills = 25},
      {.level = 1, .expected = 2, .coins = 100},
      {.level = 1, .expected = 1, .coins = 99},
      {.level = 2, .expected = 2, .escortHealth = 50},
      {.level = 2, .expected = 1, .escortHealth = 49},
      {.level = 3, .expected = 1, .kills = 20},
      {.level = 3, .expected = 2, .kills = 20, .byBlade = true},
      {.level = 7, .expected = 1, .kills = 30, .heals = 2},
      {.level = 7, .expected = 3, .kills = 30, .kind = kHound, .heals = 1},
      {5, 0, 1, 99},
      {30, 0, 1, 99},
  };
  for (const Case& each : cases) {
    Stars stars(each.level);
    for (int i = 0; i < each.kills; ++i) stars.countKill(each.kind, each.byBlade);
    for (int i = 0; i < each.heals; ++i) stars.countHeal();
    stars.countCoins(each.coins);
    stars.finish(each.seconds, each.escortHealth);
    // The loop variable refers to the array element itself, so the difference of addresses is the
    // row number.
    EXPECT_EQ(stars.earned(), each.expected) << "case " << &each - cases;
  }
}

// The ranger's pistol has its muzzle where the soldier's has it. The robot's pistol matches the
// soldier's shotgun instead.
TEST(LoadoutRules, AHeroWithAnothersGunHoldsItAsItsOwnerDoes) {
  EXPECT_EQ(GunOf(kPistol, kRanger).muzzle, GunOf(kPistol, kSoldier).muzzle);
  EXPECT_EQ(GunOf(kPistol, kRobot).muzzle, GunOf(kShotgun, kSoldier).muzzle);
}

}  // namespace
