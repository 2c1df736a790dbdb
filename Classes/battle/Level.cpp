/*
 * Turns a level's number into the rules of that level. The numbers fall into bands: below 0 the
 * tutorial, then the campaign, then the hidden levels and the gallery. The number tables are read
 * through Row, so a level that a table does not cover gets 0 instead of a read outside it.
 * DrawKeys alone gives a different answer from one call to the next.
 */
#include "battle/Level.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/System.h"

namespace levels {
namespace {

// A row of a table by level or chapter; 0 outside it.
template <std::size_t N>
constexpr int Row(const std::array<int, N>& table, int index) {
  return index >= 0 && index < static_cast<int>(N) ? table[index] : 0;
}

std::string Track(int folder, int track) {
  return fmt::format("MS/Music/level{}/{}.mp3", folder, track);
}

}  // namespace

GameMode Mode(int level) {
  // Tested before the hidden levels, as a gallery number would pass their test too.
  if (level >= kFirstGalleryLevel) return GameMode::kGallery;
  if (level < 0) return GameMode::kTutorial;
  if (level >= kFirstHiddenLevel) return GameMode::kHidden;
  if (level == 2 || level == 15 || level == 19) return GameMode::kEscort;
  if (level == 7 || level == 13) return GameMode::kTimeLimit;
  if (level == 9 || level == 21) return GameMode::kDistance;
  return EndsChapter(level) || level == kTowerLevel ? GameMode::kBoss : GameMode::kPlain;
}

int SegmentCount(int level) {
  constexpr std::array kCampaign{3, 3, 1, 3, 4, 4, 3, 1, 3, 1, 4, 4,
                                 3, 1, 3, 1, 4, 4, 3, 1, 3, 1, 4, 4};
  if (level < 0 || level == kTowerLevel || (level >= kFirstHiddenLevel && level <= kLast)) return 1;
  return Row(kCampaign, level);
}

// A campaign level gives a negative index here, and so a height of 0.
int StartHeight(int level) { return Row(std::array{1440, 1440, 1440}, level - kFirstHiddenLevel); }

int EscortHeight(int level) { return Row(std::array{100, 0, 90, 100}, Chapter(level)); }

int TimeLimitSeconds(int level) { return Row(std::array{105, 105, 120}, Chapter(level)); }

std::string Music(int level) {
  if (level < 0) return Track(2, 1);
  if (level == kTowerLevel || level == kLast) return Track(1, 1);
  if (level >= kFirstGalleryLevel) return Track(level - kFirstGalleryLevel + 1, 1);
  if (level >= kFirstHiddenLevel) return Track(level - kFirstHiddenLevel + 1, 1);
  // The remainders are taken from left to right: the place in the chapter, then whether it is odd.
  // A chapter's first level plays track 1 and its second track 2.
  return Track(Chapter(level) + 1, 1 + level % kLevelsPerChapter % 2);
}

std::array<int, 3> DrawKeys(int level) {
  constexpr std::array kKeyCounts{5, 7, 7, 3, 3, 1, 3, 4, 4, 3, 1, 3};
  const int count = Row(kKeyCounts, level - kFirstHiddenLevel);

  std::array<int, 3> keys{};
  // A number already drawn is thrown away without counting. The loop still ends, as it never asks
  // for more different keys than there are: a count of 1 gives {1, 0, 0}, and a count of 0 draws
  // nothing. Keys start at 1, so the empty places never look like a repeat.
  for (int drawn = 0; drawn < std::min<int>(count, keys.size());) {
    const int key = 1 + engine::RandomBelow(count);
    if (std::ranges::find(keys, key) == keys.end()) keys[drawn++] = key;
  }
  return keys;
}

}  // namespace levels
