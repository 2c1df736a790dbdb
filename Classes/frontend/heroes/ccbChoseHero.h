// The hero choice. After the tutorial it takes no choice, and awards the robot's first part.
#pragma once

#include "core/Ids.h"
#include "core/LayoutScreen.h"

class ccbChoseHero : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"20.ccbi", "ccbChoseHero"};
  static inline engine::Weak<ccbChoseHero> s_pccbChoseHero;

  static engine::Scene* CreateScene();

  ccbChoseHero();
  void onNodeLoaded(engine::Node* node) override;
  void ccTouchesBegan(engine::Touches touches) override;
  void keyBackClicked() override;

 private:
  void OnHero1() { Choose(kSoldier); }
  void OnHero2() { Choose(kRanger); }
  void OnHero3() { Choose(kRobot); }
  void Choose(HeroType hero);
  void over();

  // The robot.
  void Appear();
  void Show();
  void Award(int part);
  void FitPart(int part);

  void Guide1();
  void Guide2();
  void Guide3();
  void OnNo();  // Leaves without a choice.

  bool busy_ = false;
  bool guiding_ = false;
  engine::Ref<engine::Sprite> robot_;
};
