// The shop's six pages: the weekly offer, then the cards of all goods, four to a page.
#pragma once

#include <array>
#include <optional>

#include "core/Weapons.h"
#include "frontend/shop/OfferPanel.h"

constexpr int kShopPageCount = 6;
constexpr int kOfferPage = 0;

// The slot, 0 to 3, that a point of the design space lies on.
std::optional<int> CatalogueSlotAt(engine::Vec2 point);
// Nothing on the offer's page, nor after the last good.
std::optional<int> GoodInSlot(int page, int slot);

class Catalogue {
 public:
  Catalogue(engine::Node* shelf, engine::Node* dots, OfferPanel* offer);

  void show(int page);
  void showDots(bool shown) { dots_->setVisible(shown); }
  // Prices, figures and marks, after a deal.
  void refresh();

 private:
  std::array<engine::Ref<engine::Sprite>, kWeaponCount> cards_;
  engine::Ref<engine::Node> dots_;
  engine::Ref<OfferPanel> offer_;
};
