#include "tank/Equipment.h"

#include <fmt/format.h>

#include <algorithm>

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

}  // namespace

Value Equipment::readTable() { return ReadPropertyList("shop/equipment.plist"); }

Equipment::Equipment(const Value& table, int row) : entry_(table[row]), row_(row) {}

bool Equipment::isAtTop() const { return saved::LevelOf(kRows[row_].level) == kTopLevel; }

float Equipment::value() const {
  const Setting<float>& number = kRows[row_].number;
  return row_ == kTracksRow ? number.getOr(kShopStartingSpeed) : number.get();
}

float Equipment::nextValue() const {
  if (isAtTop()) return value();
  const Value& gain = offer(kRows[row_].gainKey);
  return value() + (row_ == kTracksRow ? gain.asFloat() : static_cast<float>(gain.asInt()));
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
