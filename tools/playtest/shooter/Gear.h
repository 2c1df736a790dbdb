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

// The row of what a campaign held at its end, once it had spent its coins on supplies.
constexpr int kCampaignEnd = -1;

// Of the player now.
Kit KitHeld();
std::string KitJson(const Kit& kit);
// A row of the table in Gear.cpp.
std::string KitRow(int level, int hero, const Kit& kit);

// What `held` lacks of the table's row for the level, by name; empty when it has all of it.
std::string Shortfall(int level, int hero, const Kit& held);

// Changes a new player's save to hold the table's row for the level, and opens the level.
void Outfit(int level, int hero);

}  // namespace playtest
