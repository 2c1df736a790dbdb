// Weapons, prizes and achievements.
#include <climits>
#include <map>

#include "core/AchieveAdd.h"
#include "core/AssetTables.h"
#include "core/Prizes.h"
#include "core/Weapons.h"
#include "tests/core/CoreFixture.h"

using testing::ElementsAre;

namespace {

using Rules = CoreTest;

TEST_F(Rules, WeaponFiguresAndPricesFollowTheUpgradeLevel) {
  GameApp::s_WeaponLevel[kRocketFist] = 3;
  EXPECT_EQ(GameApp::WeaponDamage(kRocketFist), 160);
  EXPECT_EQ(GameApp::WeaponSpeed(kRocketFist), 35);
  // Ids 0 and 1 have no figures either, although WeaponCanUse accepts them for every hero in the
  // next test.
  for (int noWeapon : {-1, 0, 1, 18}) EXPECT_EQ(GameApp::WeaponIndex(noWeapon), -1);

  EXPECT_EQ(BuyPrice(kShotgun, true), 10800);
  EXPECT_EQ(UpgradePrice(kTriBlaster, 0, false), 2250);
  EXPECT_EQ(UpgradePrice(kTriBlaster, 2, true), 3000);
  EXPECT_EQ(StartingBullets(kClusterLauncher), 45);
  EXPECT_EQ(StartingBullets(kMinigun), 200);
}

TEST_F(Rules, EachHeroHasWeaponsOfTheirOwn) {
  // Rows are in the order of the HeroType values, which index them. Each id from 2 to 17 belongs
  // to exactly one hero.
  const std::vector<int> usable[] = {
      {0, 1, 2, 3, 4, 6, 7, 9, 11}, {0, 1, 13, 14, 16, 17}, {0, 1, 5, 8, 10, 12, 15}};
  for (int hero : {kSoldier, kRanger, kRobot}) {
    GameApp::s_HeroType = hero;
    std::vector<int> found;
    for (int weapon = -1; weapon <= kWeaponCount; ++weapon) {
      if (WeaponCanUse(weapon)) found.push_back(weapon);
    }
    EXPECT_EQ(found, usable[hero]);
  }
}

TEST_F(Rules, BackdropsAlternateWithinAChapter) {
  EXPECT_EQ(s_LevelBackMaps[10], "Tile/b1levmg.tmx");
  EXPECT_EQ(s_LevelBackMaps[11], "Tile/b2levmg.tmx");
  EXPECT_EQ(s_LevelBackMaps[47], "Tile/a1levmg.tmx");
  EXPECT_EQ(s_LevelBackImages[60], "Tile/beijing1.png");
}

TEST_F(Rules, PrizesAreCreditedWithinTheLimits) {
  // stock refers to the live counter, so each case sets it and then reads what CreditPrize made of
  // it. The order of the last two matters: row 23 gives two charges, of which one fills the empty
  // gauge and 1 is stored; by the second time the gauge is full and both are stored.
  const struct {
    int row;
    int& stock;
    int before;
    int after;
  } cases[] = {
      {4, GameApp::s_Money, 10, 510},       {4, GameApp::s_Money, INT_MAX, INT_MAX},
      {14, GameApp::s_Medal, 99990, 99999}, {17, GameApp::s_GrenadeNum, 7, 10},
      {20, GameApp::s_Healbox, 2, 3},       {23, GameApp::m_Sell2, 0, 1},  // One fills the gauge.
      {23, GameApp::m_Sell2, 0, 2},
  };
  for (const auto& prize : cases) {
    prize.stock = prize.before;
    CreditPrize(prize.row);
    EXPECT_EQ(prize.stock, prize.after) << "row " << prize.row;
  }
  EXPECT_EQ(GameApp::s_SkillEnergy[0], kFullSkillGauge);
}

TEST_F(Rules, TheLuckyDrawGivesRowsUpTo23AndFavoursTheFirstTwo) {
  std::map<int, int> drawn;
  for (int draw = 0; draw < 50'000; ++draw) ++drawn[DrawLuckyPrize()];
  ASSERT_EQ(drawn.size(), 24u);
  // Two rows at 6% and 22 at 4% make up the 50,000 draws: 2 x 3000 + 22 x 2000. The margin of 200
  // is nearly four standard deviations for the frequent rows.
  for (const auto& [row, times] : drawn) EXPECT_NEAR(times, row < 2 ? 3000 : 2000, 200) << row;
}

TEST_F(Rules, TheReelPaysEachSlotAtItsOdds) {
  const PrizeBoard board{0, 1, 8, 2, 3, 4, 6, 28, 25, 32};
  ASSERT_TRUE(IsDrawnBoard(board));
  std::array<int, 10> wins{};
  for (int spin = 0; spin < 100'000; ++spin) ++wins[RandomResult(board)];
  // Wins out of 100,000, by slot and not by prize row. Slots 6 to 8 must not win at all, since
  // their margin, 0 / 25, is 0 too, while 14750 allows 590.
  const int expected[] = {14750, 14750, 14750, 12000, 9000, 20000, 0, 0, 0, 14750};
  for (int slot = 0; slot < 10; ++slot) {
    EXPECT_NEAR(wins[slot], expected[slot], expected[slot] / 25) << slot;
  }
}

TEST_F(Rules, OnlyBoardsThatCanBeDrawnPassAsDrawn) {
  for (int draw = 0; draw < 200; ++draw) ASSERT_TRUE(IsDrawnBoard(DrawPrizeBoard()));
  // After the empty board, these are the previous test's board with one value changed, except the
  // last, which has 6 in front and 7 in its old place so that no row repeats.
  const PrizeBoard impossible[] = {{},
                                   {0, 0, 8, 2, 3, 4, 6, 28, 25, 32},
                                   {0, 1, 8, 2, 3, 4, 6, 28, 25, 36},
                                   {-1, 1, 8, 2, 3, 4, 6, 28, 25, 32},
                                   {6, 1, 8, 2, 3, 4, 7, 28, 25, 32}};
  for (const PrizeBoard& board : impossible) EXPECT_FALSE(IsDrawnBoard(board));
}

std::vector<int> ProgressOf(int first, int last) {
  std::vector<int> progress;
  for (int id = first; id <= last; ++id) progress.push_back(AchieveAdd::GetNumNow(id));
  return progress;
}

TEST_F(Rules, AchievementsCountEventsLevelsAndBests) {
  for (int kill = 0; kill < 12; ++kill) AchieveAdd::Add(kAchieveBladeKill);
  // Progress is capped at an achievement's goal: the 12 kills read as 10 for id 0.
  EXPECT_THAT(ProgressOf(0, 4), ElementsAre(10, 12, 12, 12, 0));

  // Level 4 is won twice but counts once, so three wins make 2.
  for (int level : {4, 4, 20}) AchieveAdd::Add(kAchievePerfectWin, 0, level);
  EXPECT_THAT(ProgressOf(16, 17), ElementsAre(1, 2));
  EXPECT_EQ(GameApp::s_AchieveNum[17], 2);

  // The best is kept, not the sum: the 8 after the 12 changes nothing.
  for (int combo : {12, 8}) AchieveAdd::Add(kAchieveCombo, combo);
  EXPECT_THAT(ProgressOf(55, 58), ElementsAre(3, 10, 12, 12));

  GameApp::s_Money = 30'000;
  EXPECT_THAT(ProgressOf(12, 15), ElementsAre(5000, 20'000, 30'000, 30'000));

  GameApp::s_LevelOpen.set(29, kLevelOpen);
  GameApp::s_LevelOpen.set(35, kLevelCleared);
  EXPECT_THAT(ProgressOf(34, 39), ElementsAre(0, 1, 0, 0, 0, 1));
}

TEST_F(Rules, AClaimPaysOnceAndStaysComplete) {
  EXPECT_FALSE(AchieveAdd::AnyCanBeClaimed());
  GameApp::s_Money = 5000;
  EXPECT_TRUE(AchieveAdd::AnyCanBeClaimed());
  EXPECT_TRUE(AchieveAdd::Claim(12));
  EXPECT_FALSE(AchieveAdd::Claim(12));

  // The test itself saves nothing, so the 5 medals come back only because Claim has stored them.
  Reload();
  EXPECT_EQ(GameApp::s_Medal, 5);
  EXPECT_EQ(AchieveAdd::GetNumNow(12), 5000);
  EXPECT_FALSE(AchieveAdd::AnyCanBeClaimed());
}

}  // namespace
