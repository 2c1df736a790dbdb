#include "tank/Equipment.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "tank/Settings.h"

using namespace engine;

namespace tank {
namespace {

// Less than a new tank's speed in battle; the table's first step of the tracks makes up for it.
constexpr float kShopStartingSpeed = 3.5f;

struct RowKeys {
  const Setting<int>& level;
  const Setting<float>& number;
  const char* gainKey;
};

constexpr RowKeys kRows[kEquipmentRows] = {
    {saved::kCannonLevel, saved::kAttack, "addAttack"},
    {saved::kArmourLevel, saved::kDefence, "addDefence"},
    {saved::kTrackLevel, saved::kSpeed, "addSpeed"},
    {saved::kChipLevel, saved::kHitPoints, "addHp"},
};

float Gain(const Value& entry, int row, int level) {
  const Value& gain = entry[fmt::format("{}{}", kRows[row].gainKey, level)];
  return row == kTracksRow ? gain.asFloat() : static_cast<float>(gain.asInt());
}

float StartOf(int row) {
  return row == kTracksRow ? kShopStartingSpeed : kRows[row].number.fallback;
}

// The stored number held to the lowest and highest that the row's levels lead through, and to
// the battle's default; a number that is no number at all gives the lowest.
float Reachable(const Value& entry, int row, float stored) {
  float lowest = std::min(StartOf(row), kRows[row].number.fallback);
  float highest = std::max(StartOf(row), kRows[row].number.fallback);
  for (float value = StartOf(row); int level : std::views::iota(1, kTopLevel + 1)) {
    value += Gain(entry, row, level);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  return stored >= lowest ? std::min(stored, highest) : lowest;
}

}  // namespace

float SavedNumber(EquipmentRow row, float fallback) {
  const Setting<float>& number = kRows[row].number;
  if (!store::Has(number.key)) return fallback;
  return Reachable(Equipment::readTable()[row], row, number.get());
}

float SavedNumber(EquipmentRow row) { return SavedNumber(row, kRows[row].number.fallback); }

Value Equipment::readTable() { return ReadPropertyList("shop/equipment.plist"); }

Equipment::Equipment(const Value& table, int row) : entry_(table[row]), row_(row) {}

bool Equipment::isAtTop() const { return saved::LevelOf(kRows[row_].level) == kTopLevel; }

float Equipment::value() const {
  const Setting<float>& number = kRows[row_].number;
  return store::Has(number.key) ? Reachable(entry_, row_, number.get()) : StartOf(row_);
}

float Equipment::nextValue() const {
  if (isAtTop()) return value();
  return value() + Gain(entry_, row_, saved::LevelOf(kRows[row_].level) + 1);
}

bool Equipment::upgrade() const {
  if (isAtTop() || saved::kMoney.get() < price()) return false;
  const RowKeys& keys = kRows[row_];
  saved::kMoney.add(-price());
  keys.number.set(nextValue());
  keys.level.set(saved::LevelOf(keys.level) + 1);  // Last, since it moves the offer on.
  return true;
}

const Value& Equipment::offer(std::string_view keyPrefix) const {
  const int level = std::min(saved::LevelOf(kRows[row_].level) + 1, kTopLevel);
  return entry_[fmt::format("{}{}", keyPrefix, level)];
}

}  // namespace tank
