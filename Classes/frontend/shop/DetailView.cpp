/*
 * Draws one good's details by emptying a sheet node and filling it again from the current game
 * state, so a refresh is needed after anything that changes levels, stock or equipment. The kind
 * of good and the chosen view decide which figures and buttons go in; the buttons just call the
 * actions handed to the constructor. Figures stack downwards through a shared row counter, which
 * makes the order of the add calls the order on screen. The celebrations animate nodes of the
 * current sheet and so must come after the refresh.
 */
#include "frontend/shop/DetailView.h"

#include "core/GameApp.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "frontend/shop/ShopArt.h"
#include "frontend/shop/Trade.h"

using namespace engine;

namespace {

namespace place {
constexpr Vec2 kPicture{220, 170};
constexpr Vec2 kName{116, 222};
constexpr Vec2 kDiscount{153, 140};
constexpr Vec2 kSwitch{413, 270};
constexpr Vec2 kUpgrade{135, 49};
constexpr Vec2 kBuy{264, 50};
constexpr Vec2 kOnePack{134, 50};
constexpr Vec2 kFillUp{394, 50};
constexpr Vec2 kPrice{414, 50};
constexpr Vec2 kFirstStar{182, 270};
constexpr Vec2 kStarSparks{19, 17};
constexpr Vec2 kFirstRow{414, 221};
// On a row, and on the price tag.
constexpr Vec2 kFigure{134, 16};
constexpr Vec2 kCurrency{22, 22};
constexpr Vec2 kAmount{42, 10};
}  // namespace place

constexpr float kRowSpacing = 34;
constexpr float kStarSpacing = 40;
constexpr float kNameScale = 0.9f;
constexpr float kFigureScale = 0.8f;
constexpr int kAmountTag = 888;
constexpr int kFirstStarTag = 1;
constexpr int kLowAmmoPacks = 3;

constexpr float kPopScale = 2;
constexpr float kStarPop = 0.2f;
constexpr float kStockPop = 0.3f;

constexpr std::string_view kMaxPicture = "tu3/max.png";
constexpr Digits kLowAmmoDigits{"tu3/low_digits.png", shop_art::kDigitCell};
constexpr Strip kUpgradeFlash{"Animation/weaponup/", 4, {222, 159}};

}  // namespace

DetailView::DetailView(Node* panel, Actions actions)
    : actions_(std::move(actions)), panel_(panel), sheet_(Node::create()) {
  panel->addChild(sheet_);
}

// Another good opens on its own figures, even if the last one was left on its bullets.
void DetailView::show(int good) {
  good_ = good;
  bulletView_ = false;
  refresh();
}

void DetailView::switchView() {
  bulletView_ = !bulletView_;
  refresh();
}

void DetailView::refresh() {
  sheet_->removeAllChildren();
  // Reset together with the sheet; otherwise the new rows would start below the place of the old
  // ones.
  rows_ = 0;

  addPicture(shop_art::Picture(good_), place::kPicture);
  Sprite* name = Sprite::create(shop_art::Name(good_), place::kName);
  name->setScale(kNameScale);
  sheet_->addChild(name);
  if (WeaponOnSell(good_)) addPicture("tu3/onsale/zhe.png", place::kDiscount);

  // Supplies have no level and no bullet view, so they skip the stars and the switch.
  if (!IsWeapon(good_)) return addSupply();
  addStars();
  // The switch is offered for owned guns alone, which keeps the bullet view out of reach for a
  // blade or a gun not yet bought.
  if (IsGun(good_) && trade::Owns(good_)) addSwitch();
  bulletView_ ? addBullets() : addWeapon();
}

void DetailView::addWeapon() {
  addFigure("damage", GameApp::WeaponDamage(good_), shop_art::kDigits);
  addFigure("speed", trade::SpeedFigure(good_), shop_art::kDigits);
  addFigure("power", trade::PowerFigure(good_), shop_art::kDigits);
  if (IsGun(good_)) addStock();

  // At the top level there is no next step to pay for, so both the price and the upgrade button
  // are left out.
  const bool topLevel = GameApp::s_WeaponLevel[good_] >= kMaxWeaponLevel;
  if (!topLevel) addPrice(trade::NextPrice(good_), WeaponFacts(good_).currency, place::kPrice);
  // Until the weapon is owned, buying is the one deal on offer, and the return keeps the equip and
  // upgrade buttons away.
  if (!trade::Owns(good_)) {
    return addButton("tu3/goumai.png", "tu3/goumai2.png", place::kBuy, actions_.buy);
  }

  if (trade::IsEquipped(good_)) {
    addPicture("tu3/yizhuangbei.png", place::kBuy);
  } else {
    addButton("tu3/zhuangbei1.png", "tu3/zhuangbei2.png", place::kBuy, actions_.equip);
  }
  if (topLevel) {
    addPicture(kMaxPicture, place::kUpgrade);
  } else {
    addButton("tu3/shengji.png", "tu3/shengji2.png", place::kUpgrade, actions_.upgrade);
  }
}

void DetailView::addSupply() {
  addStock();
  if (good_ == kGrenade) addFigure("damage", GameApp::WeaponDamage(good_), shop_art::kDigits);
  addPrice(trade::NextPrice(good_), WeaponFacts(good_).currency, place::kPrice);
  if (trade::IsStockFull(good_)) return addPicture(kMaxPicture, place::kBuy);
  addButton("tu3/goumai.png", "tu3/goumai2.png", place::kBuy, actions_.buy);
}

void DetailView::addBullets() {
  addStock();
  addFigure("pack", WeaponFacts(good_).packBullets, shop_art::kDigits);
  // Sits below the rows added so far. After the stock and pack rows rows_ is 2, so y is 221 - 2.5
  // * 34 = 136.
  addPrice(WeaponFacts(good_).packPrice, Currency::kCoins,
           place::kFirstRow - Vec2{0, (rows_ + 0.5f) * kRowSpacing});
  // A full stock leaves nothing to buy, so one picture takes the place of the three pack buttons.
  if (trade::IsStockFull(good_)) return addPicture(kMaxPicture, place::kBuy);
  addButton("tu3/buy/1.png", "tu3/buy/1_1.png", place::kOnePack, actions_.buyOnePack);
  addButton("tu3/buy/2.png", "tu3/buy/2_1.png", place::kBuy, actions_.buyTenPacks);
  addButton("tu3/buy/3.png", "tu3/buy/3_1.png", place::kFillUp, actions_.fillUp);
}

void DetailView::addStars() {
  for (int star = 0; star < kMaxWeaponLevel; ++star) {
    const bool earned = star < GameApp::s_WeaponLevel[good_];
    // The tags run from 1, so the star for level n has tag n; celebrateUpgrade relies on this.
    sheet_->addChild(Sprite::create(earned ? "tu3/star.png" : "tu3/star_empty.png",
                                    place::kFirstStar + Vec2{star * kStarSpacing, 0}),
                     0, kFirstStarTag + star);
  }
}

void DetailView::addSwitch() {
  const std::string_view picture = bulletView_ ? "tu3/wuqizidan2.png" : "tu3/wuqizidan1.png";
  addButton(picture, picture, place::kSwitch, actions_.switchView);
}

void DetailView::addPrice(int price, Currency currency, Vec2 place) {
  Sprite* tag = Sprite::create("tu3/price.png", place);
  tag->addChild(Sprite::create(shop_art::CurrencyIcon(currency), place::kCurrency));
  common::ShowNumber(tag, price, shop_art::kPriceDigits, place::kAmount, kAmountTag);
  sheet_->addChild(tag);
}

void DetailView::addStock() {
  const int stock = trade::Stock(good_);
  // Three packs or fewer count as low: with packs of 30, a stock of 90 gets the warning digits and
  // 91 the usual ones. Supplies are not checked.
  const bool low = IsGun(good_) && stock <= kLowAmmoPacks * WeaponFacts(good_).packBullets;
  stock_ =
      addFigure(IsGun(good_) ? "ammo" : "stock", stock, low ? kLowAmmoDigits : shop_art::kDigits);
}

// Gives a node around the number's centre.
Node* DetailView::addFigure(std::string_view caption, int value, const Digits& digits) {
  // Each call takes the next row and moves the counter on: the first lies at y 221, the second at
  // 187.
  Sprite* row = Sprite::create(fmt::format("tu3/row/{}.png", caption),
                               place::kFirstRow - Vec2{0, rows_++ * kRowSpacing});
  Node* figure = Node::create();
  figure->setPosition(place::kFigure);
  // The number is centred on a node of its own, so that scaling the node, as celebratePacks does,
  // makes it swell about its middle.
  common::ShowNumber(figure, value, digits, {}, kAmountTag, 0, kFigureScale)->setAnchor(kCentre);
  row->addChild(figure);
  sheet_->addChild(row);
  return figure;
}

void DetailView::addPicture(std::string_view picture, Vec2 place) {
  sheet_->addChild(Sprite::create(picture, place));
}

void DetailView::addButton(std::string_view normal, std::string_view pressed, Vec2 place,
                           const std::function<void()>& action) {
  // The handler keeps its own copy of the action, as the reference passed in need not outlive this
  // call.
  sheet_->addChild(MenuItem::create(
      normal, pressed, [action](MenuItem*) { action(); }, place));
}

void DetailView::celebrateUpgrade() {
  // Added to the panel and not to the sheet, so that a later refresh does not wipe the flash out
  // halfway.
  panel_->addChild(PlayOnce(kUpgradeFlash, place::kPicture));
  // Expects the level to be raised already and the stars redrawn. At level 3 the tag is 1 + 3 - 1
  // = 3, the third star; level 0 has no star to find.
  Node* star = sheet_->childByTag(kFirstStarTag + GameApp::s_WeaponLevel[good_] - 1);
  const auto sparkle = [star] {
    star->addChild(ParticleSystem::create("tu3/xingxing.plist", place::kStarSparks));
  };
  star->setScale(kPopScale);
  // The star shrinks back to its own size first, and the sparks start when it lands.
  star->runAction(act::Sequence(act::ScaleTo(kStarPop, 1), act::Call(sparkle)));
}

// Needs a stock row from the latest refresh. After a view without one, stock_ still holds a node
// that has left the sheet.
void DetailView::celebratePacks() {
  stock_->setScale(kPopScale);
  stock_->runAction(act::ScaleTo(kStockPop, 1));
}
