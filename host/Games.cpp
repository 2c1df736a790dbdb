#include "host/Games.h"

#include "core/GameApp.h"
#include "engine/storage/Store.h"

namespace host {

engine::ApplicationFactory ApplicationOf(const GameChoice&) {
  return [] { return nullptr; };
}

std::unique_ptr<KeyFingers> KeyFingersOf(const GameChoice&) { return nullptr; }

bool IsNewPlayer() { return engine::store::GetInt("f") == 0; }

}  // namespace host
