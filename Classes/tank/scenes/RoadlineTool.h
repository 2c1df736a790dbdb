// Marks the convoy's road: an arrow on every tile, a flashing one at the start, a flag at the end.
#pragma once

#include "engine/scene/Node.h"

namespace tank {

class Tiled;

class RoadlineTool {
 public:
  RoadlineTool(engine::Node& field, const Tiled& map) : field_(field), map_(map) {}

  void RoadLineEffect();

 private:
  // Clockwise degrees from straight up.
  static float getAngle(engine::Vec2 from, engine::Vec2 to);
  int tilesBetween(engine::Vec2 from, engine::Vec2 to) const;
  // The way from one arrow of a leg to the next; nothing for a leg within one tile.
  engine::Vec2 getVector(engine::Vec2 from, engine::Vec2 to) const;

  void dirctionAction(engine::Vec2 from, engine::Vec2 to);
  void flagEffct(engine::Vec2 at);
  void addBgDirection(engine::Vec2 from, engine::Vec2 to);

  engine::Node& field_;
  const Tiled& map_;
};

}  // namespace tank
