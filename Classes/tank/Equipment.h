// The four things that the shop upgrades, and the rules of buying them.
#pragma once

#include "engine/resources/Value.h"

namespace tank {

enum EquipmentRow { kCannonRow, kArmourRow, kTracksRow, kChipRow, kEquipmentRows };

// A number that a row raises, as the save holds it but within what the shop can reach: from a
// new tank's number through the gain of every level. One never saved reads as `fallback`, or as
// the battle's own default.
float SavedNumber(EquipmentRow row, float fallback);
float SavedNumber(EquipmentRow row);

// One row of the equipment table, as it stands for the player's saved level.
class Equipment {
 public:
  static engine::Value readTable();
  Equipment(const engine::Value& table, int row);

  bool isAtTop() const;
  // Of the next level, or of the last one at the top.
  const std::string& picture() const { return offer("level").asString(); }
  const std::string& description() const { return offer("EquipDescription").asString(); }
  int price() const { return offer("price").asInt(); }

  // The number that the row raises: attack, defence, speed or hit points.
  float value() const;
  float nextValue() const;

  // Pays for the next level and saves it. False, with nothing changed, when the gold is short.
  bool upgrade() const;

 private:
  const engine::Value& offer(std::string_view keyPrefix) const;

  const engine::Value& entry_;
  int row_;
};

}  // namespace tank
