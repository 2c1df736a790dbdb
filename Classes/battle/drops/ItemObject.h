// A pickup that lies on the map.
#pragma once

#include "battle/OwnedNode.h"
#include "engine/scene/Sprite.h"

enum ItemType : int {
  kItemSmallAmmo,
  kItemLargeAmmo,
  kItemCoins,
  kItemTenCoins,
  kItemFiftyCoins,
  kItemEnergy,
  kItemGrenade,
  kItemSmallHealth,
  kItemLargeHealth,
  kItemHealBox,
  kItemCrystal,
  kItemLever,
  kItemRobotPart = 20,   // Plus the number of the part.
  kItemWeaponAmmo = 30,  // Plus the weapon.
};

// Codes for CreateItem. Any other from 1 up names the type before it.
constexpr int kRandomDrop = -1;
constexpr int kMonsterDrop = 3;

struct ItemObject {
  OwnedNode<engine::Sprite> sprite;
  OwnedNode<engine::Sprite> sprite2;  // Alternates with the first; may be null.
  float x = 0;
  float y = 0;
  int age = 0;
  ItemType type = kItemCoins;
  int amount = 5;
};
