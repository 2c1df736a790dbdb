// The catalogue's first page, which shows the weekly offer.
#pragma once

#include "engine/scene/Menu.h"

class OfferPanel : public engine::Sprite {
 public:
  explicit OfferPanel(engine::MenuItem::Handler onBuy);

  // Shows the stock, the weapon's power and whether it is owned.
  void refresh();

 private:
  void addWeapon(int weapon);
};
