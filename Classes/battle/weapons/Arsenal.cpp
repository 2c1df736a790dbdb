/*
 * Keeps the list of the hero's attacks under way. Size and damage are copied at launch, so a later
 * change of weapon does not alter them. The reference from launch and the pointer from flame point
 * into the vector, and hold only until an attack is added or erased.
 */
#include "battle/weapons/Arsenal.h"

#include <algorithm>

using namespace engine;

AttackingObject& Arsenal::launch(AttackType type, int facing) {
  attacks.push_back({.type = type,
                     .width = inHand().hitSize.width,
                     .height = inHand().hitSize.height,
                     .facing = facing,
                     .damage = inHand().damage,
                     .serial = nextSerial++});
  return attacks.back();
}

AttackingObject* Arsenal::flame() {
  const auto found = std::ranges::find(attacks, AttackType::kFlame, &AttackingObject::type);
  return found == attacks.end() ? nullptr : &*found;
}

void Arsenal::putOutFlame() {
  std::erase_if(attacks, [](const auto& attack) { return attack.type == AttackType::kFlame; });
}

// Takes no serial, since a blast is judged by distance and is spent the first time it is resolved.
void Arsenal::explode(Vec2 centre, float width, int damage) {
  attacks.push_back({.type = AttackType::kExplosion,
                     .x = centre.x,
                     .y = centre.y,
                     .width = width,
                     .damage = damage});
}
