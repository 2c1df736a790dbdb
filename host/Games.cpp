#include "host/Games.h"

#include "core/GameApp.h"
#include "engine/storage/Store.h"

namespace host {

engine::ApplicationFactory ApplicationOf(const GameChoice& game) {
  return [game] { return std::make_unique<GameApp>(GameOptions{game.leaderboard, game.tutorial}); };
}

std::unique_ptr<KeyFingers> KeyFingersOf(const GameChoice&) { return nullptr; }

bool IsNewPlayer() { return engine::store::GetInt("f") == 0; }

}  // namespace host
