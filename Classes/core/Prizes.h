// The prizes of the daily reel and of the lucky draw after a battle. A prize is known by its row,
// which is also the number of its pictures.
#pragma once

#include <array>

#include "core/SavedState.h"

enum class PrizeKind {
  kCoins,
  kMedals,
  kGrenades,
  kHealBoxes,
  kSkillRefills,
  kShowpiece,
  kSpinAgain
};

struct Prize {
  PrizeKind kind;
  int amount;
  int prizeClass;  // Decides which slots of the reel's board may hold it.
  int reelChance;  // Percent.
  int drawChance;  // The lucky draw only tells 0 from the rest.
};

constexpr int kPrizeRowCount = 36;

const Prize& PrizeInRow(int row);

// Adds the prize to the player's belongings, within their limits. Saves nothing.
void CreditPrize(int row);

// The lucky draw's row.
int DrawLuckyPrize();

// The reel's ten slots, as rows.
using PrizeBoard = std::array<int, SavedState::kPrizeSlots>;

PrizeBoard DrawPrizeBoard();
// Whether DrawPrizeBoard can have made it.
bool IsDrawnBoard(const PrizeBoard& board);
// The slot that a spin wins, on a board that was drawn.
int RandomResult(const PrizeBoard& board);
