// An open store and the application object of a first start, with no scene.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/GameApp.h"
#include "engine/storage/Store.h"
#include "tools/playtest/Session.h"

class CoreTest : public testing::Test {
 protected:
  // Starts again from the save file, as a new run would; what was not saved is forgotten.
  void Reload() {
    app.emplace();
    engine::store::Close();
    ASSERT_TRUE(engine::store::Open(session.dataDirectory()));
    GameApp::LoadAll();
  }

  playtest::Session session;
  std::optional<GameApp> app{std::in_place};
};
