// Finds the way to a place by trying the hero's real physics on a copy of the map.
#pragma once

#include <deque>
#include <optional>

#include "engine/base/Geometry.h"

class CGameControler;

namespace playtest {

struct Destination {
  bool operator==(const Destination&) const = default;

  engine::Rect area;       // For the hero's feet.
  bool inPassing = false;  // Flying through it will do, if he then lands safely.
};

// One frame of a route.
struct Move {
  engine::Vec2 from;
  int direction = 0;
  bool jump = false;
  bool onFirmGround = false;
};

using Route = std::deque<Move>;

// A quick way that ends with the hero standing, and that keeps off spikes, traps and clouds of gas
// where it can. It leads through what can be broken or opened. Nothing when `effort` positions
// did not give one.
std::optional<Route> FindRoute(const CGameControler& game, const Destination& destination,
                               int effort);

}  // namespace playtest
