// The two sources of the unforeseen: the 48-bit generator and the calendar clock.
#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace engine {

// The next number of the generator, 0 to 2^31 - 1.
int Random();

// Random() modulo bound; 0 for a bound below 1.
int RandomBelow(int bound);

void SeedRandom(std::int64_t seed);

// Milliseconds since the epoch.
std::int64_t WallClockMilliseconds();
std::time_t WallClockSeconds();
std::tm LocalTime();

// Puts another clock in the place of the system's; an empty one brings the system's back.
void SetWallClock(std::function<std::int64_t()> milliseconds);

}  // namespace engine
