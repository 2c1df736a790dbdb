// Everything that the tank game keeps in the store. Each value is read where it is used and
// written where it changes.
#pragma once

#include <limits>
#include <string>
#include <type_traits>

#include "engine/storage/Store.h"

namespace tank {

// Stops at the ends of int instead of wrapping round.
constexpr int SaturatingSum(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

template <class T>
struct Setting {
  std::string key;
  T fallback{};

  T get() const { return getOr(fallback); }
  // For the few readers that have a default of their own.
  T getOr(T other) const {
    if constexpr (std::is_same_v<T, bool>) return engine::store::GetBool(key, other);
    if constexpr (std::is_same_v<T, int>) return engine::store::GetInt(key, other);
    if constexpr (std::is_same_v<T, float>) return engine::store::GetFloat(key, other);
  }
  void set(T value) const {
    if constexpr (std::is_same_v<T, bool>) engine::store::SetBool(key, value);
    if constexpr (std::is_same_v<T, int>) engine::store::SetInt(key, value);
    if constexpr (std::is_same_v<T, float>) engine::store::SetFloat(key, value);
  }
  void add(int amount) const requires std::is_same_v<T, int> { set(SaturatingSum(get(), amount)); }
};

constexpr int kDragControl = 1;
constexpr int kJoystickControl = 2;
constexpr int kTopLevel = 5;
constexpr int kMostStars = 3;

namespace saved {

inline const Setting<bool> kMusicOn{"isBGMOn", true};
inline const Setting<bool> kEffectsOn{"isSFXOn", true};
inline const Setting<int> kControlType{"controlType", kJoystickControl};

inline const Setting<int> kMoney{"money"};
inline const Setting<int> kStars{"star"};
inline const Setting<int> kReachedStage{"passedstage", 1};
inline const Setting<int> kWelcomed{"firstgame"};
inline const Setting<int> kAirStrikes{"numplane"};
inline const Setting<int> kAllies{"numfriend"};

inline const Setting<int> kCannonLevel{"canonlevel"};
inline const Setting<int> kArmourLevel{"armorlevel"};
inline const Setting<int> kTrackLevel{"trackwheellevel"};
inline const Setting<int> kChipLevel{"chiplevel"};

inline const Setting<float> kAttack{"attack", 15};
inline const Setting<float> kDefence{"defence", 12};
inline const Setting<float> kSpeed{"speed", 4.5f};
inline const Setting<float> kHitPoints{"hp", 30};

Setting<int> StarsOfStage(int stage);
Setting<int> PresentReceived(int stage);
Setting<bool> CloudFaded(int chapter);

// An equipment level, held to 0..kTopLevel.
int LevelOf(const Setting<int>& equipment);

}  // namespace saved

}  // namespace tank
