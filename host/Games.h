// The two games that the host can run.
#pragma once

#include <string>

#include "engine/app/Application.h"
#include "host/KeyFingers.h"

namespace host {

struct GameChoice {
  bool tank = false;
  bool tutorial = false;
  std::string leaderboard;  // HOST[:PORT], or empty.
};

engine::ApplicationFactory ApplicationOf(const GameChoice& game);
std::unique_ptr<KeyFingers> KeyFingersOf(const GameChoice& game);

// The tutorial is for a save that has never been played. The store must be open.
bool IsNewPlayer();

}  // namespace host
