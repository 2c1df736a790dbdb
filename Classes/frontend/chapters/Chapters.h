// What the player's progress opens among the chapters and in the boss gallery.
#pragma once

#include <string_view>

#include "core/SavedState.h"

constexpr int kChapterCount = 6;
// The last card stands for a single level, and has neither stars nor a level page.
constexpr int kTowerChapter = 5;
constexpr int kBossSlot = kLevelsPerChapter - 1;
constexpr int kMaxChapterStars = 15;

constexpr std::string_view kComingSoonTip = "tu14/qidai.png";

constexpr int FirstLevelOf(int chapter) { return chapter * kLevelsPerChapter; }

inline bool IsChapterOpen(int chapter) {
  return SavedState::s_LevelOpen[FirstLevelOf(chapter)] != kLevelLocked;
}

inline bool CanEnterTower() {
  return IsChapterOpen(kTowerChapter) && SavedState::s_HeroType == kRanger;
}

// A boss level records no stars.
inline int ChapterStars(int chapter) {
  return SavedState::s_LevelStar.sum(FirstLevelOf(chapter), kBossSlot);
}

inline bool IsBossBeaten(int chapter) {
  const int level = chapter == kTowerChapter ? kTowerLevel : FirstLevelOf(chapter) + kBossSlot;
  return SavedState::s_LevelOpen[level] == kLevelCleared;
}
