// The offer over every result: supplies, the next gun or a lucky draw, and the ways out.
#pragma once

#include "battle/overlays/BattleOverlay.h"
#include "core/ccbGetPrizeLayer.h"

class ccbGameoverBtnMenu;

// The next gun for the chosen hero; 0 when there is none to offer.
int ChooseOfferedWeapon();

// A purchase is saved, price and goods together, in the step that makes it.
class ccbGetItemLayer : public BattleOverlay {
 public:
  static constexpr LayoutFile kLayout{"25.ccbi", "ccbGetItemLayer"};
  static inline ccbGetItemLayer* s_pccbGetItemLayer = nullptr;

  explicit ccbGetItemLayer(CGameControler* game);
  ~ccbGetItemLayer() override;
  void onNodeLoaded(engine::Node* node) override;

  // After a win, and after either end.
  void Appear1() { Appear2(true); }
  void Appear2(bool won);
  bool IsShown() const { return shown_; }

 private:
  bool TakesPresses() const;
  void Leave(void (ccbGameoverBtnMenu::*wayOut)());
  void DisAppear();

  void AddAchievementButton();
  void ShowWeapon();
  void InitBtn(bool won);
  void ShowSupplies();

  void OnBuy1();
  void OnBuy2();
  void OnBuy3();
  void OnBuy4();
  void BuyWeapon();
  void BuySupply(int slotTag, int& stock, int amount, int limit, int price);
  void Draw();
  void GetPrizeCheck();

  bool shown_ = false;
  int offeredWeapon_ = 0;
  bool offersDraw_ = false;
  engine::Ref<ccbGetPrizeLayer> prizeBox_;
};
