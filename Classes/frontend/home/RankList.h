// A list of the leaderboard, read from the service's reply.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct RankEntry {
  int order = 0;  // 0 for an empty row.
  std::string name;
  int score = 0;

  bool operator==(const RankEntry&) const = default;
};

constexpr int kTopRanks = 5;

// The top five, then the player's own entry.
using RankList = std::array<RankEntry, kTopRanks + 1>;

// The reply may be anything: none when it is no object with a list. An entry that is missing or
// of the wrong shape stays empty.
std::optional<RankList> ParseRankList(std::string_view reply);
