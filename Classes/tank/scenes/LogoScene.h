// The tank game's way in: a moment's pause before the main menu.
#pragma once

#include "tank/ui/Widgets.h"

namespace tank {

class LogoScene : public engine::Layer {
 public:
  static engine::Scene* scene() { return SceneWith(create()); }
  static LogoScene* create() { return engine::MakeAndInit<LogoScene>(); }
  bool init();

 private:
  void toMenuScene();
};

}  // namespace tank
