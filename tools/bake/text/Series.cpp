/*
 * Expands the first pair of braces into its alternatives and joins each of them to every expansion
 * of the rest of the pattern, which recursion finds.
 */
#include "tools/bake/text/Series.h"

#include <fmt/format.h>

#include <cmath>

#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

constexpr double kLargest = 100000;

std::vector<SeriesMember> Alternatives(const std::string& list) {
  std::vector<SeriesMember> members;
  for (const std::string& item : Split(list, ',')) {
    const size_t dots = item.find("..");
    const auto first = ToNumber(item.substr(0, dots));
    const auto last = dots == std::string::npos ? std::nullopt : ToNumber(item.substr(dots + 2));
    // An item that is not a range of two numbers, such as "ok", stands for itself.
    if (!first || !last || std::abs(*first) > kLargest || std::abs(*last) > kLargest) {
      members.push_back({item, {item}});
      continue;
    }
    // A leading zero sets the width to that of the first number: "01..12" pads to two digits,
    // "1..12" not at all.
    const size_t digits = item.starts_with('0') ? dots : 1;
    const int step = *first <= *last ? 1 : -1;
    // Stops one step past the last number, so that "3..1" gives 3, 2 and 1.
    for (int n = static_cast<int>(*first); n != static_cast<int>(*last) + step; n += step) {
      members.push_back({fmt::format("{:0{}}", n, digits), {std::to_string(n)}});
    }
  }
  return members;
}

}  // namespace

std::vector<SeriesMember> ExpandSeries(const std::string& pattern) {
  const size_t open = pattern.find('{');
  const size_t close = pattern.find('}', open);
  if (close == std::string::npos) return {{pattern}};
  const std::vector<SeriesMember> tails = ExpandSeries(pattern.substr(close + 1));
  std::vector<SeriesMember> members;
  for (const SeriesMember& head : Alternatives(pattern.substr(open + 1, close - open - 1))) {
    for (const SeriesMember& tail : tails) {
      SeriesMember member{pattern.substr(0, open) + head.name + tail.name, head.values};
      member.values.insert(member.values.end(), tail.values.begin(), tail.values.end());
      members.push_back(std::move(member));
    }
  }
  return members;
}

}  // namespace bake
