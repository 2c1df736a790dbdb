// The loading panel, with a random tip. Both the battle's loading screen and the menus' show it.
#pragma once

#include "core/LayoutScreen.h"

class ccbGameLoadingMenu : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"10.ccbi", "ccbLoadingMenu"};

  void onNodeLoaded(engine::Node* node) override;

  void Appear() { Play("Default Timeline fanhui"); }
  void Loading() { Play("Default Timeline zhuan"); }
  void Disappear() { Play(); }
};
