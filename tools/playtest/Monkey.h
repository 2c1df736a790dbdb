// Random fingers, the back key, typing and backgrounding, for as long as one likes, mixed with the
// taps of a curious player: on the guide's hand, the buttons and what the screen draws.
#pragma once

#include "host/Games.h"
#include "tools/playtest/Session.h"

namespace playtest {

enum class StartingSave { kNew, kMidGame, kFinished, kGarbage };

struct MonkeyOptions {
  host::GameChoice game;
  StartingSave save = StartingSave::kNew;
  std::int64_t seed = 1;
  std::int64_t frames = 0;
};

// A quit starts the game again. False when the monkey finds itself in a dead end.
bool PlayMonkey(Session& session, const MonkeyOptions& options);
// The same with any application, over the save that the store holds.
bool PlayMonkey(Session& session, const engine::ApplicationFactory& game, std::int64_t seed,
                std::int64_t frames);

}  // namespace playtest
