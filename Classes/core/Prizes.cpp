/*
 * Draws prizes at random and credits them to the saved state. A prize is known by its row in
 * DailyPrizeTable, and a board holds one row for each slot, of the class that kSlotClasses sets.
 * DrawPrizeBoard fills a board, IsDrawnBoard checks one by the same FitsSlot rule, and
 * RandomResult picks the winning slot. CreditPrize takes a row, so a caller has to go from slot to
 * row through the board.
 */
#include "core/Prizes.h"

#include <algorithm>
#include <vector>

#include "engine/base/System.h"

namespace {

using enum PrizeKind;

// clang-format off
constexpr std::array<Prize, kPrizeRowCount> DailyPrizeTable{{
    // kind        amount class reel draw
    {kCoins,          10,   0,  100, 100},  // 0
    {kCoins,          50,   0,  100, 100},
    {kCoins,         100,   1,   40,  40},
    {kCoins,         200,   1,   30,  30},
    {kCoins,         500,   2,   20,  20},
    {kCoins,        1000,   2,   10,  10},
    {kCoins,        2000,   3,    0,   1},
    {kCoins,        5000,   3,    0,   1},
    {kMedals,          1,   0,  100, 100},  // 8
    {kMedals,          2,   0,  100, 100},
    {kMedals,          3,   1,   40,  40},
    {kMedals,          5,   1,   30,  30},
    {kMedals,         10,   2,   20,  20},
    {kMedals,         20,   2,   10,  10},
    {kMedals,         30,   2,    5,   5},
    {kMedals,         50,   3,    0,   1},
    {kMedals,        100,   3,    0,   1},
    {kGrenades,        5,   2,    5,   5},  // 17
    {kGrenades,       10,   3,    0,   1},
    {kHealBoxes,       1,   0,  100, 100},  // 19
    {kHealBoxes,       2,   1,   20,  20},
    {kHealBoxes,       3,   2,   10,  10},
    {kSkillRefills,    1,   1,    5,   5},  // 22
    {kSkillRefills,    2,   2,    1,   1},
    {kSkillRefills,    5,   3,    0,   0},
    {kShowpiece,       1,   6,    0,   0},  // 25
    {kShowpiece,       1,   6,    0,   0},
    {kShowpiece,       1,   6,    0,   0},
    {kShowpiece,       1,   4,    0,   0},
    {kShowpiece,       1,   4,    0,   0},
    {kShowpiece,       1,   4,    0,   0},
    {kShowpiece,       1,   4,    0,   0},
    {kSpinAgain,       1,   5,  100, 100},  // 32
    {kShowpiece,       1,   6,    0,   0},
    {kShowpiece,       1,   6,    0,   0},
    {kShowpiece,       1,   6,    0,   0},
}};
// clang-format on

constexpr std::array<int, SavedState::kPrizeSlots> kSlotClasses{0, 0, 0, 1, 1, 2, 3, 4, 6, 5};

// Rows 0 to 24 are the prizes that CreditPrize pays out; the rows after them credit nothing.
constexpr int kLuckyDrawRows = 25;
constexpr int kLuckyDrawSteps = 50;
constexpr int kBoardDrawSteps = 20;
constexpr int kSpinSteps = 8;

// A spin tries the tiers from the best down. Classes 5 and 6 play in tiers 0 and 1.
constexpr int kBestTier = 2;
// Classes 3 and 4 keep tiers 3 and 4, above kBestTier, so a spin never stops on slots 6 and 7.
constexpr int TierOf(int prizeClass) { return prizeClass % 5; }

// Counts a random number of steps, fewer than `steps`, round and round the candidates below `end`.
template <class IsCandidate>
int CountOut(int end, int steps, IsCandidate isCandidate) {
  std::vector<int> candidates;
  for (int i = 0; i < end; ++i) {
    if (isCandidate(i)) candidates.push_back(i);
  }
  // There must be at least one candidate, or the remainder would divide by zero. Wrapping round
  // favours the first ones: 8 steps over 3 candidates give them 3, 3 and 2 chances in 8.
  return candidates[engine::RandomBelow(steps) % candidates.size()];
}

bool FitsSlot(int row, const PrizeBoard& board, int slot) {
  // Only earlier slots count as duplicates, because the later ones still hold 0 while a board is
  // being drawn, and 0 is a real row.
  const auto earlierEnd = board.begin() + slot;
  return row >= 0 && row < kPrizeRowCount &&
         DailyPrizeTable[row].prizeClass == kSlotClasses[slot] &&
         std::find(board.begin(), earlierEnd, row) == earlierEnd;
}

// The first refill tops up a gauge that is not full and the rest go to stock: with a gauge of 40,
// 2 refills make it 100 and add 1 to m_Sell2.
void CreditSkillRefills(int refills) {
  int& gauge = SavedState::s_SkillEnergy[0];
  if (gauge < kFullSkillGauge) {
    gauge = kFullSkillGauge;
    --refills;
  }
  Gain(SavedState::m_Sell2, refills);
}

}  // namespace

const Prize& PrizeInRow(int row) { return DailyPrizeTable[row]; }

void CreditPrize(int row) {
  const Prize& prize = DailyPrizeTable[row];
  switch (prize.kind) {
    case kCoins: Gain(SavedState::s_Money, prize.amount); break;
    case kMedals: Gain(SavedState::s_Medal, prize.amount, kMaxMedals); break;
    case kGrenades: Gain(SavedState::s_GrenadeNum, prize.amount, kMaxGrenades); break;
    case kHealBoxes: Gain(SavedState::s_Healbox, prize.amount, kMaxHealBoxes); break;
    case kSkillRefills: CreditSkillRefills(prize.amount); break;
    case kShowpiece:
    case kSpinAgain: break;
  }
}

int DrawLuckyPrize() {
  // The draw chance counts here only as zero or not, which leaves out row 24.
  return CountOut(kLuckyDrawRows, kLuckyDrawSteps,
                  [](int row) { return DailyPrizeTable[row].drawChance != 0; });
}

PrizeBoard DrawPrizeBoard() {
  PrizeBoard board{};
  for (int slot = 0; slot < std::ssize(board); ++slot) {
    board[slot] = CountOut(kPrizeRowCount, kBoardDrawSteps,
                           [&](int row) { return FitsSlot(row, board, slot); });
  }
  return board;
}

bool IsDrawnBoard(const PrizeBoard& board) {
  for (int slot = 0; slot < std::ssize(board); ++slot) {
    if (!FitsSlot(board[slot], board, slot)) return false;
  }
  return true;
}

int RandomResult(const PrizeBoard& board) {
  for (int tier = kBestTier;; --tier) {
    const int slot = CountOut(SavedState::kPrizeSlots, kSpinSteps,
                              [tier](int i) { return TierOf(kSlotClasses[i]) == tier; });
    // Tier 0 is taken whatever its chance, which ends the loop. With row 4 in slot 5, the spin
    // stops there 20 times in 100; otherwise tier 1 gets its try. Slot 8 holds a class 6 row,
    // whose reel chance is 0, so picking it leads on to tier 0.
    if (engine::RandomBelow(100) < DailyPrizeTable[board[slot]].reelChance || tier == 0)
      return slot;
  }
}
