// The title screen, on which the home screen is built.
#pragma once

#include "core/LayoutScreen.h"

// The title art.
class ccbFirstLogin : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"16.ccbi", "ccbFirstLogin"};
};

class CFirstLogin : public engine::Layer {
 public:
  // With `init` the art stands alone for a moment, and the save is loaded before the home screen
  // comes. `direct` goes straight to the achievements board instead.
  static engine::Scene* CreateScene(bool init, bool direct);

  // Loads the save and the menus' music.
  static void LoadGame();

  CFirstLogin(engine::Scene* scene, ccbFirstLogin* art) : scene_(scene), art_(art) {}

 private:
  void InitData();
  void ShowHome(bool openAchievements);

  engine::Weak<engine::Scene> scene_;
  engine::Ref<ccbFirstLogin> art_;
};
