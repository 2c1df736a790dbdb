// Finds the tank bot's way over the tiles of a battlefield, as they stand at one moment.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "tank/scenes/Battlefield.h"

namespace playtest {

class Navigator {
 public:
  explicit Navigator(const tank::Battlefield& field);

  // The centre of the next cell on the cheapest way to one whose centre is `good`: that of the
  // tank's own cell when it is there. The way may lead through breakable tiles.
  std::optional<engine::Vec2> nextStop(const std::function<bool(engine::Vec2)>& good) const;

  bool isBreakable(engine::Vec2 point) const { return groundAt(point) == Ground::kBreakable; }
  // Whether a shell gets from one point to the other, through breakable tiles if need be, with so
  // much room to spare.
  bool hasLineOfFire(engine::Vec2 from, engine::Vec2 to, float room = 4) const;
  bool stopsShell(engine::Vec2 point) const;
  // Whether the player's tank can stand there.
  bool hasRoom(engine::Vec2 point) const;

 private:
  enum class Ground { kOpen, kCrowded, kBreakable, kNest, kSolid };
  static constexpr int kCells = tank::Tiled::kColumns * tank::Tiled::kRows;

  static std::optional<int> cellAt(engine::Vec2 point);
  static engine::Vec2 centreOf(int cell);
  Ground groundAt(engine::Vec2 point) const;
  void mark(engine::Rect box, Ground ground);
  std::optional<float> costOfStep(engine::Vec2 from, engine::Vec2 way) const;

  std::array<Ground, kCells> ground_{};
  engine::Vec2 start_;
};

}  // namespace playtest
