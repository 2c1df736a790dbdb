// The panel in the top left corner, with the hero's health bar.
#pragma once

#include <array>

#include "core/LayoutScreen.h"
#include "engine/scene/ProgressTimer.h"

class ccbControlMenu : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"6.ccbi", "ccbControlMenu"};

  explicit ccbControlMenu(int level) : level_(level) {}
  void onNodeLoaded(engine::Node* node) override;

  void Appear();
  // Shows nothing until the panel has slid in.
  void ShowBlood(int health);
  // 0 with the blade in hand and 1 with the gun; 2 and 3 in the modes with a limit.
  void SetType(int type);

 private:
  void GameStart() { started_ = true; }
  void ShowBloodGrid(bool low);

  int level_;
  int blinkCounter_ = 0;
  engine::Ref<engine::Sprite> normalFace_;
  engine::Ref<engine::Sprite> redFace_;
  std::array<engine::Ref<engine::ProgressTimer>, 3> bars_;  // For high, middling and low health.
  bool started_ = false;
};
