/*
 * Draws numbers from a 48-bit state held here and tells the time from a clock that can be
 * replaced; seconds and local time both derive from WallClockMilliseconds, so a replacement
 * reaches them too.
 */
#include "engine/base/System.h"

#include <chrono>
#include <cstdlib>

namespace engine {
namespace {

std::function<std::int64_t()> wallClock;

// The generator's state is ours alone, so no library's draw can shift a battle.
unsigned short randomState[3];

}  // namespace

int Random() { return static_cast<int>(nrand48(randomState)); }

int RandomBelow(int bound) {
  // Drawn even for a bound below 1, so the sequence moves on by one whatever the bound.
  const int number = Random();
  return bound > 0 ? number % bound : 0;
}

void SeedRandom(std::int64_t seed) {
  randomState[0] = 0x330E;  // As srand48 does.
  randomState[1] = static_cast<unsigned short>(seed);
  // Only the low 32 bits of the seed count.
  randomState[2] = static_cast<unsigned short>(seed >> 16);
}

std::int64_t WallClockMilliseconds() {
  using namespace std::chrono;
  if (wallClock) return wallClock();
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::time_t WallClockSeconds() { return WallClockMilliseconds() / 1000; }

std::tm LocalTime() {
  const std::time_t now = WallClockSeconds();
  std::tm calendar{};
  localtime_r(&now, &calendar);
  return calendar;
}

void SetWallClock(std::function<std::int64_t()> milliseconds) {
  wallClock = std::move(milliseconds);
}

}  // namespace engine
