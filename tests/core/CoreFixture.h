// An open store and the application object of a first start, with no scene.
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "core/GameApp.h"
#include "tools/playtest/Session.h"

class CoreTest : public testing::Test {
 protected:
  // Forgets everything that was not saved.
  void Reload() {
    app.emplace();
    GameApp::LoadAll();
  }

  playtest::Session session;
  std::optional<GameApp> app{std::in_place};
};
