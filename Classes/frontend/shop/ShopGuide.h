// The scripted first visit: buy the SMG, equip it, upgrade it and stock up on its bullets.
#pragma once

#include "engine/scene/Node.h"

// Each kShow step puts up the pictures for the step after it, which waits for the player.
enum class ShopGuideStep {
  kShowWelcome,
  kWelcome,
  kShowSwipe,
  kSwipe,
  kShowPick,
  kPick,
  kShowBuy,
  kBuy,
  kEquip,
  kShowUpgrade,
  kUpgrade,
  kShowSwitch,
  kSwitch,
  kShowPacks,
  kPacks,
  kShowClose,
  kClose,
};

class ShopGuide {
 public:
  // Runs only at the shop's first-run stage. The screen outlives it.
  explicit ShopGuide(engine::Node* screen);

  bool isRunning() const { return running_; }
  ShopGuideStep step() const { return step_; }
  void GuideCheck();

  // Whether the player may do this now, as he always may without the guide. If so, it counts as
  // done and the guide moves on.
  bool admit(ShopGuideStep action);
  bool admitSwipe(int toPage, bool forward);
  bool admitPick(int good);

 private:
  void passWhatCannotBeDone();
  void showStep();
  void showWelcome();
  void showSwipe();
  void GuideTalk(int talk, bool upper = false);
  void clear();
  void finish();

  engine::Node* screen_;
  bool running_;
  ShopGuideStep step_ = ShopGuideStep::kShowWelcome;
  int textDelay_;
};
