// The motion of the prize reel: three windows, through which the board's slots move to the right
// until the winning one stands in the middle.
#pragma once

#include <array>

#include "core/Prizes.h"

class Reel {
 public:
  static constexpr int kWindowCount = 3;

  // Puts three different slots of the board in the windows.
  void Load(const PrizeBoard& board);
  void Start();
  // One hundredth of a second. Not once it has stopped.
  void Tick();

  bool HasStopped() const { return resultPlaced_ && turnsSinceResult_ > 0; }
  // How far the windows' pictures have moved on since the last turn.
  int offset() const { return offset_; }
  int RowInWindow(int window) const { return board_[windows_[window]]; }
  int WinningRow() const { return RowInWindow(1); }

 private:
  void Turn();
  int NextSlot();

  PrizeBoard board_{};
  std::array<int, kWindowCount> windows_{};
  int ticks_ = 0;
  int offset_ = 0;
  bool resultPlaced_ = false;
  int turnsSinceResult_ = 0;
};
