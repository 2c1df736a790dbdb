#include "host/Games.h"

#include "core/GameApp.h"
#include "engine/storage/Store.h"
#include "host/ShooterKeys.h"

namespace host {

engine::ApplicationFactory ApplicationOf(const GameChoice& game) {
  return [options = GameOptions{game.leaderboard, game.tutorial}] {
    return std::make_unique<GameApp>(options);
  };
}

std::unique_ptr<KeyFingers> KeyFingersOf(const GameChoice&) {
  return std::make_unique<ShooterKeys>();
}

bool IsNewPlayer() { return engine::store::GetInt("f") == 0; }

}  // namespace host
