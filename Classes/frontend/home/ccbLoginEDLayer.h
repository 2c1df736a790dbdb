// The daily prize reel: today's board of ten prizes, the reel itself, and the login streak.
#pragma once

#include <array>

#include "core/LayoutScreen.h"
#include "core/ccbGetPrizeLayer.h"
#include "frontend/home/Reel.h"

class ccbLoginEDLayer : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"22.ccbi", "ccbLoginEDLayer"};
  // In coins, once the day's free spin is used.
  static constexpr int kSpinPrice = 500;

  explicit ccbLoginEDLayer(std::function<void()> onClosed);
  void onNodeLoaded(engine::Node* node) override;

  // Draws and saves a new board, unless the stored one can be used.
  void initPrize();
  void Appear();

 private:
  void BuildMachine();
  void BuildStreak();
  void ShowBoard();
  void ShowReel();

  void OnStart();
  void OnBack();
  void Start();
  void Timer();
  void GetPrize();
  void Next();
  void Finish();
  void Close(std::string_view timeline);

  std::function<void()> onClosed_;
  Reel reel_;
  bool spinning_ = false;  // Or closing: either way the buttons rest.
  int ticksSinceStop_ = 0;
  engine::Ref<engine::Node> window_;
  std::array<engine::Ref<engine::Sprite>, Reel::kWindowCount> items_;
  std::array<engine::Ref<engine::Sprite>, 2> runners_;
  engine::Ref<ccbGetPrizeLayer> prizeBox_;
};
