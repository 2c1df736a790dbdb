// The first scene of a run. It hands over to a white one, which fades into the comic.
#pragma once

#include "engine/scene/Node.h"

class logo : public engine::Scene {
 public:
  static logo* Create();
  static logo* CreateScene();

 private:
  void StartGame_WIN32();
  void time();
};
