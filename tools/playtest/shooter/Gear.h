// What a player holds on entering a level: what a campaign records, and what `playtest level`
// enters a level with.
#pragma once

#include <string>

namespace playtest {

struct Kit {
  int blade = 0;
  int bladeLevel = 0;
  int gun = 0;
  int gunLevel = 0;
  int bullets = 0;
  int healBoxes = 0;
  int grenades = 0;
  int skillGauge = 0;
  int skillRefills = 0;
  int medals = 0;
};

// Of the player now.
Kit KitHeld();
std::string KitJson(const Kit& kit);
// A row of the table in Gear.cpp.
std::string KitRow(int level, int hero, const Kit& kit);

// Changes a new player's save. In the first chapter everything is paid for with the starting coins,
// at the shop's prices; false when they do not stretch that far.
bool Outfit(int level, int hero);

}  // namespace playtest
