// What the preview hero fires. He faces left, and his shots hit nothing.
#pragma once

#include <list>

#include "battle/weapons/AttackingObject.h"

// A node of the preview area's own space, which holds the shots' pictures.
class PreviewShots : public engine::Node {
 public:
  void fire(int gun, engine::Vec2 muzzle);
  // Lights the flame, or keeps it burning; true when it was burning already.
  bool feedFlame(engine::Vec2 nozzle);
  void clear();
  int count() const { return static_cast<int>(shots_.size()); }

  void AttackRun();
  void AttackCheck();

 private:
  AttackingObject& add(int weapon, engine::Vec2 position, engine::Vec2 velocity);
  void addBullet(int gun, engine::Vec2 position, float angle);
  void burst(engine::Vec2 position);
  void BulletAimMonster(engine::Vec2 position);

  std::list<AttackingObject> shots_;  // Each keeps its weapon in `damage`.
};
