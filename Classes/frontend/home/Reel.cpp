/*
 * Moves three windows on by ticks, shifts their slots at each turn, and stops one turn after the
 * drawn result has entered in the first window.
 */
#include "frontend/home/Reel.h"

#include "engine/base/System.h"

namespace {

constexpr int kSpeed = 30;
// Offsets run 30, 60 and so on up to 180; the seventh tick makes 210 and turns the reel instead.
constexpr int kLongestOffset = 190;
constexpr int kTicksBeforeResult = 113;
constexpr int kSlotsPerWindow = 3;

}  // namespace

void Reel::Load(const PrizeBoard& board) {
  board_ = board;
  for (int window = 0; window < kWindowCount; ++window) {
    windows_[window] = kSlotsPerWindow * window + engine::RandomBelow(kSlotsPerWindow);
  }
  Start();
}

void Reel::Start() {
  ticks_ = 0;
  offset_ = 0;
  resultPlaced_ = false;
}

void Reel::Tick() {
  ++ticks_;
  offset_ += kSpeed;
  if (offset_ > kLongestOffset) Turn();
}

void Reel::Turn() {
  offset_ = 0;
  ++turnsSinceResult_;
  windows_[2] = windows_[1];
  windows_[1] = windows_[0];
  // No slot shows twice. A repeat costs a placed result its win, and the reel turns on.
  for (;;) {
    windows_[0] = NextSlot();
    if (windows_[0] != windows_[1] && windows_[0] != windows_[2]) return;
    resultPlaced_ = false;
  }
}

int Reel::NextSlot() {
  // Turns fall on every seventh tick, so the result is first drawn at tick 119, the first turn
  // from 113 on.
  if (ticks_ < kTicksBeforeResult || resultPlaced_) {
    return engine::RandomBelow(SavedState::kPrizeSlots);
  }
  resultPlaced_ = true;
  turnsSinceResult_ = 0;
  return RandomResult(board_);
}
