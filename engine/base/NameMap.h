// A hash map from names that is searched without making a string.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

template <class T>
using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// The entry of that name, made on first use by `make()`.
template <class T, class Maker>
T& FindOrMake(NameMap<T>& map, std::string_view name, Maker make) {
  const auto found = map.find(name);
  return found != map.end() ? found->second : map.emplace(name, make()).first->second;
}

}  // namespace engine
