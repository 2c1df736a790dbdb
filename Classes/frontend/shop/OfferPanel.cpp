/*
 * Shows the weekly offer as a single picture with its parts as children. The weapon's art and both
 * prices are laid down once at construction, while the stock, the power and the marks of ownership
 * are brought up to date by refresh(). Parts that exclude each other share a place and are
 * switched by visibility, so refresh() can run after a deal without rebuilding the panel.
 */
#include "frontend/shop/OfferPanel.h"

#include "core/SavedState.h"
#include "frontend/shop/ShopArt.h"
#include "frontend/shop/Trade.h"
#include "frontend/shop/WeeklyOffer.h"

using namespace engine;

namespace {

namespace tag {
constexpr int kPower = 799;
constexpr int kBuy = 801;
constexpr int kBuyGlint = 802;
constexpr int kOwned = 803;
constexpr int kLimited = 811;
constexpr int kEncore = 812;
constexpr int kStock = 887;
constexpr int kBasePrice = 891;
constexpr int kOfferPrice = 892;
}  // namespace tag

namespace place {
constexpr Vec2 kPanel{30, 6};
constexpr Vec2 kStock{58, 26};
constexpr Vec2 kBuy{175, 27};
constexpr Vec2 kBadge{24, 77};
constexpr Vec2 kPower{379, 37};
constexpr Vec2 kWeapon{110, 116};
constexpr Vec2 kName{25, 205};
constexpr Vec2 kPriceTag{221, 107};
constexpr Vec2 kBasePrice{355, 137};
constexpr Vec2 kStroke{359, 124};
constexpr Vec2 kOfferPrice{348, 162};
constexpr Vec2 kCurrency{298, 187};
constexpr Vec2 kHeroBadge{340, 80};
}  // namespace place

constexpr Strip kBulbs{"tu3/onsale/waikuang", 6, {464, 264}};
constexpr Strip kBuyGlint{"tu3/onsale/a", 5, {134, 40}};
constexpr std::string_view kBuyPicture = "tu3/onsale/anniu1.png";
constexpr Digits kStockDigits{"tu4/limitN1.png", {38, 65}};
constexpr float kStockScale = 0.7f;
constexpr float kSmallScale = 0.8f;
constexpr float kLongPowerScale = 0.6f;
constexpr int kHeroBadgeZ = 5;

// Most places in this panel are measured to a picture's corner and not to its centre; the currency
// icon is an exception.
Sprite* Cornered(std::string_view picture, Vec2 place) {
  return Sprite::create(picture, place, kCorner);
}

}  // namespace

OfferPanel::OfferPanel(MenuItem::Handler onBuy) {
  setPicture("tu3/onsale/di.png");
  setAnchor(kCorner);
  setPosition(place::kPanel);
  addChild(PlayLooped(kBulbs, {}, kCorner));

  MenuItem* buy = MenuItem::create(kBuyPicture, "tu3/onsale/anniu2.png", onBuy, place::kBuy);
  buy->setAnchor(kCorner);
  addChild(buy, 0, tag::kBuy);
  addChild(PlayLooped(kBuyGlint, place::kBuy, kCorner), 0, tag::kBuyGlint);
  // Lies exactly where the buy button does. refresh() shows either the button with its glint or
  // this picture.
  addChild(Cornered("tu3/onsale/yihuode.png", place::kBuy), 0, tag::kOwned);
  addChild(Cornered("tu3/onsale/xianshi.png", place::kBadge), 0, tag::kLimited);
  addChild(Cornered("tu3/onsale/jiatui.png", place::kBadge), 0, tag::kEncore);

  addWeapon(weekly_offer::Weapon());
  // Comes last because it looks up the tagged children above, which must exist by then.
  refresh();
}

void OfferPanel::addWeapon(int weapon) {
  addChild(Cornered(shop_art::Picture(weapon), place::kWeapon));
  addChild(Cornered(shop_art::Name(weapon), place::kName));
  addChild(Cornered("tu3/onsale/onsale.png", place::kPriceTag));
  // The same weapon is priced twice, first without the offer and then with it. The stroke goes in
  // after the base price that it crosses out.
  common::ShowNumber(this, BuyPrice(weapon, false), shop_art::kPriceDigits, place::kBasePrice,
                     tag::kBasePrice, 0, kSmallScale);
  addChild(Cornered("tu3/onsale/hua.png", place::kStroke));
  common::ShowNumber(this, BuyPrice(weapon, true), shop_art::kPriceDigits, place::kOfferPrice,
                     tag::kOfferPrice);
  addChild(Sprite::create(shop_art::CurrencyIcon(WeaponFacts(weapon).currency), place::kCurrency));
  // The badge appears just when the current hero can't use the weapon, to tell the player whose it
  // is.
  if (!WeaponCanUse(weapon)) {
    addChild(Cornered(shop_art::HeroBadge(weapon), place::kHeroBadge), kHeroBadgeZ);
  }
}

void OfferPanel::refresh() {
  const int weapon = weekly_offer::Weapon();
  // The two badges share a corner: a count of exactly 1 shows the limited one, and other values
  // show the encore.
  const bool firstStock = SavedState::s_OnSaleTimes == 1;
  childByTag(tag::kLimited)->setVisible(firstStock);
  childByTag(tag::kEncore)->setVisible(!firstStock);

  const bool owned = trade::Owns(weapon);
  childByTag(tag::kBuy)->setVisible(!owned);
  childByTag(tag::kBuyGlint)->setVisible(!owned);
  childByTag(tag::kOwned)->setVisible(owned);

  const int stock = SavedState::s_OnSaleNum;
  // Counts the digits missing from three, to keep the last digit in place. A stock of 7 has two
  // blanks and moves right by 38 * 0.7 * 2 = 53.2; 45 moves by 26.6, and 100 or more stays put.
  const int blanks = (stock < 10) + (stock < 100);
  const Vec2 indent{kStockDigits.cell.width * kStockScale * blanks, 0};
  common::ShowNumber(this, stock, kStockDigits, place::kStock + indent, tag::kStock, 0,
                     kStockScale);

  const int power = trade::PowerFigure(weapon);
  // Four digits at 0.6 are as wide as three at 0.8: 4 * 19 * 0.6 and 3 * 19 * 0.8 both give 45.6.
  common::ShowNumber(this, power, shop_art::kDigits, place::kPower, tag::kPower, 0,
                     power < 1000 ? kSmallScale : kLongPowerScale);
}
