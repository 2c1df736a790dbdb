// The pictures and digit strips that several parts of the shop use.
#pragma once

#include <fmt/format.h>

#include "core/Common.h"
#include "core/Weapons.h"

namespace shop_art {

constexpr engine::Size kDigitCell{19, 24};
constexpr Digits kDigits{"tu3/suzi.png", kDigitCell};
constexpr Digits kPriceDigits{"tu3/zidansuzi2.png", kDigitCell};

inline std::string Picture(int good) { return fmt::format("tu3/qiang/{}.png", good); }
inline std::string Name(int good) { return fmt::format("tu3/name/{}.png", good); }
// Says which hero the weapon is for.
inline std::string HeroBadge(int weapon) {
  return fmt::format("tu3/type/{}.png", Exclusive(weapon));
}

constexpr std::string_view CurrencyIcon(Currency currency) {
  return currency == Currency::kCoins ? "tu3/qian.png" : "tu3/xunzhang.png";
}

}  // namespace shop_art
