// The shooter, launched on a prepared save and played by touches.
#pragma once

#include <gmock/gmock.h>

#include "core/DesignSpace.h"
#include "core/GameApp.h"
#include "host/Games.h"
#include "tools/playtest/shooter/FrontEnd.h"

class HomeTest : public testing::Test {
 protected:
  // The save is written before the application starts, so the game loads it as its own. A restart
  // goes through session.restart instead and keeps what the game has saved since.
  void Launch(const std::function<void()>& save = {}, const host::GameChoice& game = {}) {
    playtest::PrepareShooterSave(save);
    session.launch(host::ApplicationOf(game));
  }
  void LaunchToHome(const std::function<void()>& save = {}, const host::GameChoice& game = {}) {
    Launch(save, game);
    ASSERT_TRUE(playtest::ReachHome(session));
  }
  void RestartToHome() {
    session.restart();
    ASSERT_TRUE(playtest::ReachHome(session));
  }

  // A failed assertion leaves this helper but not the test that called it, so the test's later
  // lines still run.
  void Press(std::string_view button) { ASSERT_TRUE(session.press(button)) << button; }
  void Tap(engine::Vec2 designPoint) { session.tap(ToWindow(designPoint)); }
  bool Shows(std::string_view picture) const { return session.findSprite(picture) != nullptr; }
  bool Await(std::string_view picture) {
    return session.waitFor([&] { return Shows(picture); });
  }

  playtest::Session session;
};
