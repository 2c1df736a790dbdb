// The login streak and the daily reel.
#include "engine/storage/Store.h"
#include "frontend/home/Reel.h"
#include "tests/frontend/HomeFixture.h"

using namespace engine;

namespace {

constexpr int kSecondsPerDay = 24 * 3600;
// Ten different rows of the prize table, which the game accepts as a drawn board and keeps.
constexpr PrizeBoard kBoard{0, 1, 8, 2, 3, 4, 6, 28, 25, 32};

class PrizeReel : public HomeTest {
 protected:
  // Gives the row of the prize that the box shows, once the box has gone again.
  int AwaitPrize() {
    int won = -1;
    EXPECT_TRUE(Await("tu17/card.png"));
    // The box names its picture after the prize's row, so the row has to be read while the box is
    // still up.
    for (int row = 0; row < kPrizeRowCount; ++row) {
      if (Shows("tu17/" + std::to_string(row) + ".png")) won = row;
    }
    EXPECT_TRUE(session.waitFor([&] { return !Shows("tu17/card.png"); }));
    return won;
  }
};

TEST_F(PrizeReel, TheStreakPaysEveryThirdDayAndKeepsItsRewardOverARestart) {
  // The launch counts as day one. The third day pays, a second visit on that day pays nothing
  // more, and the next day starts again at 1. The final visit skips a day, so the streak is 1
  // where an unbroken one would be 2.
  const struct {
    int daysLater;
    int streak;
    int rifleBullets;
    int coins;
  } visits[] = {{1, 2, 0, 2000},   {1, 3, 150, 2000}, {0, 3, 150, 2000}, {1, 1, 150, 2000},
                {1, 2, 150, 2000}, {1, 3, 150, 2500}, {1, 1, 150, 2500}, {2, 1, 150, 2500}};
  Launch();
  for (const auto& visit : visits) {
    session.advanceClock(visit.daysLater * kSecondsPerDay);
    RestartToHome();
    EXPECT_EQ(Shows("tu16/board.png"), visit.daysLater > 0);
    EXPECT_EQ(GameApp::s_PrizeDayNum, visit.streak);
    EXPECT_EQ(GameApp::s_WeaponOwn[kAssaultRifle], visit.rifleBullets > 0);
    EXPECT_EQ(GameApp::s_BulletNum[kAssaultRifle], visit.rifleBullets);
    // The coins are read from the store, so they must have been saved and not just added in
    // memory.
    EXPECT_EQ(store::GetInt("a"), visit.coins);
  }
}

TEST_F(PrizeReel, ASpinCostsItsPriceOnceAndSavesThePrizeThatItShows) {
  LaunchToHome([] {
    GameApp::s_PrizeSave = kBoard;
    GameApp::s_PrizeFree = 0;
    GameApp::s_Money = 500;
  });
  int spinsAgain = 0;
  for (int spin = 0; spin < 30 && spinsAgain == 0; ++spin) {
    // This is exactly the price, so a paid spin leaves 0 and the saved sum is the prize alone.
    GameApp::s_Money = 500;
    GameApp::s_Medal = 0;
    Press("tu7/gift.png");
    Press("tu16/spin.png");
    int row = AwaitPrize();
    // A prize that spins again starts the next spin by itself, and there are no coins left to pay
    // for it.
    for (; PrizeInRow(row).kind == PrizeKind::kSpinAgain; ++spinsAgain) row = AwaitPrize();

    const Prize& prize = PrizeInRow(row);
    EXPECT_EQ(store::GetInt("a"), prize.kind == PrizeKind::kCoins ? prize.amount : 0);
    EXPECT_EQ(store::GetInt("b"), prize.kind == PrizeKind::kMedals ? prize.amount : 0);
  }
  EXPECT_GT(spinsAgain, 0);
  EXPECT_EQ(GameApp::s_PrizeSave, kBoard);
}

TEST_F(PrizeReel, AnImpossibleBoardIsDrawnAnewAndOnlyTheFirstSpinIsFree) {
  LaunchToHome([] {
    // One row repeated in every place cannot come from a draw, so opening the machine has to
    // replace the board.
    GameApp::s_PrizeSave.fill(25);
    GameApp::s_Money = 0;
  });
  Press("tu7/gift.png");
  EXPECT_TRUE(IsDrawnBoard(GameApp::s_PrizeSave));
  Press("tu16/spin.png");
  AwaitPrize();

  RestartToHome();
  // One coin short of the price: the spin must not start, and the machine can still be closed.
  GameApp::s_Money = 499;
  Press("tu7/gift.png");
  Press("tu16/spin.png");
  EXPECT_EQ(GameApp::s_Money, 499);
  Press("tu16/close.png");
  Press("tu7/more.png");
  EXPECT_TRUE(Await("tu7/about.png"));
}

TEST(Reel, StopsAtATurnWithAPrizeThatCanBeWonBetweenTwoOthers) {
  int promptStops = 0;
  for (int spin = 0; spin < 500; ++spin) {
    Reel reel;
    reel.Load(DrawPrizeBoard());
    int ticks = 0;
    for (; !reel.HasStopped() && ticks < 2000; ++ticks) reel.Tick();

    // The reel can stop on every seventh tick, from the eighteenth turn on: 18 * 7 = 126.
    ASSERT_TRUE(ticks >= 126 && ticks % 7 == 0) << ticks;
    promptStops += ticks == 126;
    // Some prizes stand on the reel with no chance of being won, so it has to run on past them.
    ASSERT_GT(PrizeInRow(reel.WinningRow()).reelChance, 0);
    ASSERT_NE(reel.WinningRow(), reel.RowInWindow(0));
    ASSERT_NE(reel.WinningRow(), reel.RowInWindow(2));
  }
  // About four in five reels stop at the first chance. For 500 spins the standard deviation is
  // near 9, so a margin of 40 seldom fails by luck.
  EXPECT_NEAR(promptStops, 400, 40);
}

}  // namespace
