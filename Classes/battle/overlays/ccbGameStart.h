// The banner that announces a wave of the escort mode.
#pragma once

#include "core/LayoutScreen.h"

class ccbGameStart : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"14.ccbi", "ccbGameStart"};

  void onNodeLoaded(engine::Node* node) override;

  // 1 to 9.
  void Wave(int number);

 private:
  void Start() { setVisible(false); }
};
