// The rules of pickups that need no battle: which one a drop code gives, and how it looks.
#pragma once

#include <optional>
#include <string>

#include "battle/drops/ItemObject.h"

// Draws where the code asks for it; nothing for a drop that does not come.
std::optional<ItemType> DrawItemType(int code);

// On the map, and on its way to the HUD.
std::string ItemPicture(ItemType type);

// Does nothing when the player has that part already.
void AwardRobotPart(int part);
