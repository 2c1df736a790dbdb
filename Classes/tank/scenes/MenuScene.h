// The main menu.
#pragma once

#include "tank/ui/Widgets.h"

namespace tank {

// Shows the main menu, and on start waits for a scheduled callback before it cuts to the chapter
// scene.
class MenuScene : public engine::Layer {
 public:
  static engine::Scene* scene() { return SceneWith(create()); }
  static MenuScene* create() { return engine::MakeAndInit<MenuScene>(); }
  bool init();

  void keyBackClicked() override;

 private:
  void start();
  void toChapterScene();
};

}  // namespace tank
