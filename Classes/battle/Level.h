// What a level's number decides: its mode, its segments, its music and its special rules.
#pragma once

#include <array>
#include <string>

#include "core/Ids.h"

enum class GameMode {
  kPlain = 0,
  kTimeLimit = 1,
  kEscort = 2,
  kDistance = 3,
  kHidden = 4,
  kBoss = 5,
  kTutorial = 6,
  kGallery = 7,
};

// The battle is laid out for one screen of this size, and a map is a row of such screens.
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 480;
constexpr int kScreenCentreX = kScreenWidth / 2;
// This near to the map's end the hero walks off by himself.
constexpr int kExitMargin = 100;

namespace levels {

constexpr int kLastOfCampaign = 23;
constexpr int kLast = 60;

constexpr int Chapter(int level) { return level / kLevelsPerChapter; }
constexpr bool EndsChapter(int level) { return level % kLevelsPerChapter == kLevelsPerChapter - 1; }

GameMode Mode(int level);
int SegmentCount(int level);
int StartHeight(int level);
int EscortHeight(int level);
int TimeLimitSeconds(int level);
std::string Music(int level);

// The numbers of the keys that lie on the map in one play. A level with fewer than three keys
// shows them all, and the rest of the array is 0.
std::array<int, 3> DrawKeys(int level);

}  // namespace levels

struct LevelInfo {
  int number = 0;
  int difficulty = 0;  // Only handed on to the next scene.
  GameMode mode = GameMode::kPlain;
  int screens = 0;
  int width = 0;  // In the tutorial, how far the script lets the hero walk.
  int startHeight = 0;
  int segment = 0;
  int segmentCount = 0;

  bool isTutorial() const { return mode == GameMode::kTutorial; }
  bool isEscort() const { return mode == GameMode::kEscort; }
  // Whether seconds or metres run down in the place of the coin counter and the clock.
  bool hasLimit() const { return mode == GameMode::kTimeLimit || mode == GameMode::kDistance; }
  bool isLastSegment() const { return segment + 1 >= segmentCount; }
  int lastScreenLeft() const { return (screens - 1) * kScreenWidth; }
  // The boss comes once the view's left edge has got this far.
  double arenaThreshold() const { return (screens - 1.4) * kScreenWidth; }
  int escortX() const { return screens * kScreenCentreX; }
};
