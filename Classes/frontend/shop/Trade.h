// Buying, upgrading and equipping. Each deal is saved at once, both the price and the goods; one
// that the player cannot pay for changes nothing and gives false.
#pragma once

#include "core/Weapons.h"

namespace trade {

// Of buying the good, or of its next upgrade once it is owned; 0 when there is none left.
int NextPrice(int good);
bool CanAfford(int good);

bool Owns(int good);
bool IsEquipped(int good);
// How many of a supply, or how many bullets for a weapon, the player has and can carry.
int Stock(int good);
bool IsStockFull(int good);
int PowerFigure(int good);
int SpeedFigure(int good);

bool Buy(int good);
bool Upgrade(int weapon);
bool BuyPacks(int gun, int packs);
// The fewest packs that fill the gun up: 0 when it is full.
int PacksToFill(int gun);
void Equip(int weapon);

// What the hero takes in his hand when his blade is another's: the robot never holds another.
int OwnBlade(int hero);
// Swaps what the chosen hero cannot hold for something that he can, once a hero was chosen in this
// run.
void RepairEquipment();

}  // namespace trade
