/*
 * Picks by GameChoice::tank which application the host starts and which keys play it, and tells
 * from the open store whether the save is new.
 */
#include "host/Games.h"

#include "core/GameApp.h"
#include "engine/storage/Store.h"
#include "host/ShooterKeys.h"
#include "host/TankKeys.h"
#include "tank/TankApp.h"

namespace host {

engine::ApplicationFactory ApplicationOf(const GameChoice& game) {
  if (game.tank) return [] { return std::make_unique<tank::TankApp>(); };
  // Built now and kept in the factory, which holds no reference to the choice.
  return [options = GameOptions{game.leaderboard, game.tutorial}] {
    return std::make_unique<GameApp>(options);
  };
}

std::unique_ptr<KeyFingers> KeyFingersOf(const GameChoice& game) {
  if (game.tank) return std::make_unique<TankKeys>();
  return std::make_unique<ShooterKeys>();
}

// A missing key reads as 0 too.
bool IsNewPlayer() { return engine::store::GetInt("f") == 0; }

}  // namespace host
