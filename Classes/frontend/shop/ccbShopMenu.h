// The weapon shop: the catalogue, the detail view of one good, and the equipped weapons below.
#pragma once

#include <optional>

#include "core/LayoutScreen.h"
#include "frontend/shop/Catalogue.h"
#include "frontend/shop/DetailView.h"
#include "frontend/shop/PreviewHero.h"
#include "frontend/shop/ShopGuide.h"

class ccbShopMenu : public LayoutScreen {
 public:
  static constexpr LayoutFile kLayout{"5.ccbi", "ccbShopMenu"};
  static constexpr std::string_view kExitTimeline = "fanhui";
  static inline engine::Weak<ccbShopMenu> s_pccbShopMenu;

  static WeaponKind WeaponType(int weapon) { return ::WeaponType(weapon); }
  static bool WeaponCanUse(int weapon) { return ::WeaponCanUse(weapon); }
  static int Exclusive(int weapon) { return ::Exclusive(weapon); }
  static bool WeaponOnSell(int weapon) { return ::WeaponOnSell(weapon); }

  ccbShopMenu();
  ~ccbShopMenu() override;
  void onNodeLoaded(engine::Node* node) override;

  void Appear();
  void OnReturn();
  // Closes the detail view.
  void OnShopBack();
  // Closes the detail view, or else leaves; nothing while the guide leads.
  void OnBackKey();

  // From Appear until OnReturn, and from then until the menus take over.
  bool IsActive() const { return active_; }
  bool IsHandingBack() const { return isScheduled(&ccbShopMenu::HandBack); }
  bool IsDetailOpen() const { return detailOpen_; }
  int Page() const { return page_; }
  int ShownGood() const { return detail_->good(); }
  const ShopGuide& Guide() const { return guide_; }
  const PreviewHero& Preview() const { return *preview_; }

  void ccTouchesBegan(engine::Touches touches) override;
  void ccTouchesEnded(engine::Touches touches) override;

 private:
  // Where the tick counter starts the preview hero's idle cycle.
  static constexpr int kIdleStart = 26;

  // ccbShopMenu.cpp
  void OnSaleInit();
  void Timer();
  void ShowFurniture(bool background, bool counters);
  void MoneyShow();
  void ShowEquipped();
  void HandBack();

  // ShopBrowsing.cpp
  void TurnPage(bool forward);
  void VisibleSet() { catalogue_->show(page_); }
  // Whether a view opened.
  bool Tap(engine::Vec2 point);
  void TapBottomBar(engine::Vec2 point);
  bool OpenDetail(int good);
  bool SetWeaponShow(int good);
  void ChangeShow();

  // ShopDeals.cpp
  DetailView::Actions DetailActions();
  void OnBuy();
  void OnSaleBuy();
  void OnUpgrade();
  void OnEquip();
  void SetWeaponUse(int weapon);
  void OnWeaponOnOff();
  void Buy1();
  void Buy2();
  void Buy3();
  void Buy(int packs);
  void ShowDeal(std::string_view sound);

  ShopGuide guide_{this};
  std::optional<PreviewHero> preview_;
  std::optional<Catalogue> catalogue_;
  std::optional<DetailView> detail_;
  engine::Ref<engine::Sprite> background_;

  int page_ = kOfferPage;
  int ticks_ = 0;
  bool active_ = false;
  bool detailOpen_ = false;
  bool equipping_ = false;
  std::optional<engine::Vec2> touchStart_;
  std::optional<int> pendingWeapon_;  // Chosen in the bottom bar while another's view is open.
};
