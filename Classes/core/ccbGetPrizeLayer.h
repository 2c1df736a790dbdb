// The prize box: shows one won prize before a turning light, then hides and reports ready.
#pragma once

#include "core/LayoutScreen.h"

class ccbGetPrizeLayer : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"23.ccbi", "ccbGetPrizeLayer"};

  ccbGetPrizeLayer();
  void onNodeLoaded(engine::Node* node) override;

  void initPrize(int row);
  void Appear();

  // Clear at first, and from Appear until the box has hidden again. The owner polls it.
  bool IsReady() const { return ready_; }
  void SetReady(bool ready) { ready_ = ready; }

 private:
  void get();
  void Start();

  bool ready_ = false;
};
