// The aircraft that drops the hero into a level, and that lowers the tutorial's supply box.
#pragma once

#include "battle/overlays/BattleOverlay.h"

class ccbStartGame : public BattleOverlay {
 public:
  static constexpr LayoutFile kLayout{"24.ccbi", "ccbStartGame"};

  explicit ccbStartGame(CGameControler* game);
  void onNodeLoaded(engine::Node* node) override;

  // Once it is on the front map layer. With `guide` it carries the supply box, not the hero.
  void Appear(engine::Vec2 start, bool guide);

 private:
  void Start();
  void Repeat();
  void FlyOut();
  void ShowOwnPlane();

  void BoardHero(engine::Vec2 start);
  void HangSupplyBox(engine::Vec2 start);
  void Timer();
  void CarryHero();
  void CarrySupplyBox();
  void DropSupplyBox();
  void GuideBox();

  bool bigPlane_;
  bool guide_ = false;
  int passes_ = 0;
  engine::Ref<engine::Sprite> supplyBox_;
  engine::Ref<engine::Sprite> rope_;
};
