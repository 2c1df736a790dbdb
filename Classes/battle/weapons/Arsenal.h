// The two weapons that the hero carries, and everything that they have in the air.
#pragma once

#include <string_view>
#include <vector>

#include "battle/weapons/AttackingObject.h"
#include "core/Ids.h"

// The hero's actions with a blade in hand.
struct BladeActions {
  int idle, walk, jump, fall, attack, death, grenadeThrow;
};

struct CarriedWeapon {
  int id = 0;
  int damage = 0;
  int interval = 0;  // Frames from one attack to the next.
  engine::Size hitSize;
};

struct Blade : CarriedWeapon {
  BladeActions actions{};
  std::string_view sound;  // May be empty.
};

struct Gun : CarriedWeapon {
  int flash = -1;  // The muzzle flash's animation.
  int shotAction = 0;
  engine::Vec2 muzzle;  // From the hero's feet, facing right.
  bool visibleBullet = false;
  bool piercing = false;
  bool dropsCasings = false;
};

struct Grenade {
  OwnedNode<engine::Sprite> sprite;  // Null when none is in flight.
  engine::Vec2 position;
  engine::Vec2 velocity;
  int rotation = 0;
  int direction = 1;
  bool exploding = false;
};

struct Arsenal {
  Blade blade;
  Gun gun;
  int slot = kGunSlot;
  int ammunition = 0;
  int grenades = 0;

  int attackTimer = 0;  // Frames left of the attack, and until the next.
  int casingTimer = 0;
  int throwTimer = 0;
  bool flamethrowerInHand = false;
  bool weaponsHidden = false;  // By a somersault.

  int nextSerial = 0;
  std::vector<AttackingObject> attacks;
  std::vector<Shells> casings;
  Grenade grenade;
  OwnedNode<engine::Sprite> smoke;

  // Adds an attack with the size and the damage of the weapon in hand, and the next serial.
  AttackingObject& launch(AttackType type, int facing);
  void explode(engine::Vec2 centre, float width, int damage);
  // Null while none burns.
  AttackingObject* flame();
  void putOutFlame();

  bool isSwinging() const { return !gunInHand() && attackTimer > 0; }
  bool gunInHand() const { return slot == kGunSlot; }
  const CarriedWeapon& inHand() const {
    return gunInHand() ? static_cast<const CarriedWeapon&>(gun) : blade;
  }
};
