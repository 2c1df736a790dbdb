/*
 * Builds the cards and the offer panel on one shelf node once, then turns pages by placing,
 * showing and hiding them. Cards are indexed by good, and the page and slot arithmetic picks which
 * of them a page needs. What a deal can change sits under tags on the card, so a refresh updates
 * it in place. The constructor refreshes but selects no page, so show() has to follow before
 * cards, offer and dots agree.
 */
#include "frontend/shop/Catalogue.h"

#include "frontend/shop/ShopArt.h"
#include "frontend/shop/Trade.h"

using namespace engine;

namespace {

// One slot in two spaces: onShelf places the card inside the shelf node, onScreen is the centre
// that touches are measured from. A slot that moves needs both changed.
struct Slot {
  Vec2 onShelf;
  Vec2 onScreen;
};

constexpr int kSlotsPerPage = 4;
constexpr std::array<Slot, kSlotsPerPage> kSlots{{
    {{140, 212}, {200, 359}},
    {{380, 212}, {440, 359}},
    {{140, 84}, {200, 229}},
    {{380, 84}, {440, 229}},
}};
// Half the width and height of a touch area. Slot centres lie 240 apart across and 130 apart down,
// so areas of 200 by 100 leave gaps and a point matches one slot at most.
constexpr Vec2 kSlotReach{100, 50};
constexpr float kDotSpacing = 30;

namespace tag {
constexpr int kSaleGlitter = 625;
constexpr int kOwned = 797;
constexpr int kPrice = 798;
constexpr int kPower = 799;
}  // namespace tag

namespace z {
constexpr int kSaleMark = 1;
constexpr int kGood = 2;
constexpr int kSaleGlitter = 4;
constexpr int kHeroBadge = 5;
constexpr int kOwned = 8;
}  // namespace z

namespace place {
constexpr Vec2 kPicture{121, 78};
constexpr Vec2 kName{33, 104};
constexpr Vec2 kOwned{183, 99};
constexpr Vec2 kShortPrice{57, 20};
constexpr Vec2 kLongPrice{46, 20};
constexpr Vec2 kPower{167, 20};
constexpr Vec2 kSaleMark{53, 65};
constexpr Vec2 kHeroBadge{125, 77};
}  // namespace place

constexpr Vec2 kPictureScale{-0.7f, 0.7f};
constexpr float kNameScale = 0.5f;
constexpr float kFigureScale = 0.6f;
constexpr Strip kSaleGlitter{"tu3/onsale/", 9, {219, 128}};

std::string_view FramePicture(int good) {
  if (good == kHealBox) return "tu3/jiage.png";
  return WeaponFacts(good).currency == Currency::kCoins ? "tu3/dikuang.png" : "tu3/dikuang2.png";
}

Sprite* MakeCard(int good) {
  Sprite* card = Sprite::create(FramePicture(good));
  Sprite* picture = Sprite::create(shop_art::Picture(good), place::kPicture);
  picture->setScale(kPictureScale);
  card->addChild(picture, z::kGood);
  Sprite* name = Sprite::create(shop_art::Name(good), place::kName, {0, 0.5f});
  name->setScale(kNameScale);
  card->addChild(name, z::kGood);
  card->addChild(Sprite::create("tu3/yongyou.png", place::kOwned), z::kOwned, tag::kOwned);

  // The sale mark has no tag and outlasts a purchase. The glitter is tagged because RefreshCard
  // takes it off once the good is owned.
  if (WeaponOnSell(good)) {
    card->addChild(Sprite::create("tu3/onsale/te.png", place::kSaleMark), z::kSaleMark);
    card->addChild(PlayLooped(kSaleGlitter, {}, kCorner), z::kSaleGlitter, tag::kSaleGlitter);
  }
  if (!WeaponCanUse(good)) {
    card->addChild(Sprite::create(shop_art::HeroBadge(good), place::kHeroBadge), z::kHeroBadge);
  }
  return card;
}

void RefreshCard(Node* card, int good) {
  card->childByTag(tag::kOwned)->setVisible(trade::Owns(good));
  if (trade::Owns(good)) card->removeChildByTag(tag::kSaleGlitter);

  const Vec2 pricePlace = WeaponFacts(good).price < 1000 ? place::kShortPrice : place::kLongPrice;
  common::ShowNumber(card, trade::NextPrice(good), shop_art::kDigits, pricePlace, tag::kPrice, 0,
                     kFigureScale);
  if (good == kHealBox) return;
  common::ShowNumber(card, trade::PowerFigure(good), shop_art::kDigits, place::kPower, tag::kPower,
                     0, kFigureScale);
}

}  // namespace

std::optional<int> CatalogueSlotAt(Vec2 point) {
  for (int slot = 0; slot < kSlotsPerPage; ++slot) {
    const Vec2 way = point - kSlots[slot].onScreen;
    if (std::abs(way.x) < kSlotReach.x && std::abs(way.y) < kSlotReach.y) return slot;
  }
  return std::nullopt;
}

std::optional<int> GoodInSlot(int page, int slot) {
  // Pages of goods count from 1. The offer's page 0 gives -4 to -1, which the range check rejects;
  // page 3, slot 2 gives position 10.
  const int position = (page - 1) * kSlotsPerPage + slot;
  if (position < 0 || position >= kWeaponCount) return std::nullopt;
  return kCatalogueOrder[position];
}

Catalogue::Catalogue(Node* shelf, Node* dots, OfferPanel* offer) : dots_(dots), offer_(offer) {
  shelf->addChild(offer);
  for (int good = 0; good < kWeaponCount; ++good) {
    cards_[good] = MakeCard(good);
    shelf->addChild(cards_[good]);
  }
  for (int page = 0; page < kShopPageCount; ++page) {
    // Centres the row on its node: six pages give x from -75 to 75. The page number doubles as the
    // dot's tag, by which show() finds it.
    const float x = (page - (kShopPageCount - 1) / 2.0f) * kDotSpacing;
    dots->addChild(Sprite::create(SpriteFrame{}, {x, 0}), 0, page);
  }
  refresh();
}

void Catalogue::show(int page) {
  offer_->setVisible(page == kOfferPage);
  // Clears the previous page. On the offer's page no slot yields a good, so the cards stay hidden.
  for (Sprite* card : cards_) card->setVisible(false);
  for (int slot = 0; slot < kSlotsPerPage; ++slot) {
    if (const std::optional<int> good = GoodInSlot(page, slot)) {
      cards_[*good]->setPosition(kSlots[slot].onShelf);
      cards_[*good]->setVisible(true);
    }
  }
  for (int dot = 0; dot < kShopPageCount; ++dot) {
    dots_->childByTag<Sprite>(dot)->setPicture(dot == page ? "tu3/dot_lit.png" : "tu3/dot.png");
  }
}

void Catalogue::refresh() {
  for (int good = 0; good < kWeaponCount; ++good) RefreshCard(cards_[good], good);
  offer_->refresh();
}
