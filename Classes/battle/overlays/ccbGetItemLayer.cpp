/*
 * Offers the player goods after a battle: a gun he lacks, or a paid draw for a prize if there is
 * none to offer, together with healing boxes, bullets and grenades. Appear2 picks the offer and
 * opens the layer, and closing it lifts the result lock that holds back the buttons underneath.
 * Purchases change the shared GameApp state and save it directly. Presses are ignored while the
 * prize box is busy or the player is already leaving, and the ways out are handed to
 * ccbGameoverBtnMenu.
 */
#include "battle/overlays/ccbGetItemLayer.h"

#include <fmt/format.h>

#include "battle/CGameControler.h"
#include "battle/overlays/ccbGameoverBtnMenu.h"
#include "core/AchieveAdd.h"
#include "core/Common.h"
#include "core/GameApp.h"
#include "core/Prizes.h"
#include "core/Sounds.h"
#include "core/Weapons.h"

using namespace engine;

namespace {

constexpr int kWeaponSlotTag = 1;
constexpr int kHealBoxSlotTag = 2;
constexpr int kBulletSlotTag = 3;
constexpr int kGrenadeSlotTag = 4;
constexpr int kBuyWeaponTag = 5;
constexpr int kAchievementCornerTag = 7;
constexpr int kVeilTag = 10;
constexpr int kCountTag = 888;
constexpr int kPriceTag = 889;
// The offered weapon's picture and its price card, in its slot; the card's price and power.
constexpr int kWeaponPictureTag = 1;
constexpr int kPriceCardTag = 2;
constexpr int kWeaponPriceTag = 888;
constexpr int kPowerTag = 889;
constexpr int kPrizeBoxZ = 5;

constexpr int kDrawPrice = 30;  // Medals.
constexpr float kPrizePollSeconds = 0.02f;

constexpr Digits kDigits{"tu3/zidansuzi.png", {19, 24}};
constexpr Digits kWeaponPriceDigits{"tu3/zidansuzi2.png", {19, 24}};
constexpr float kDigitScale = 0.8f;
constexpr Strip kAchievementGlint{"tu5/anniu/", 3, {115, 85}};

constexpr int kGunsFromBest[] = {kFlamethrower,    kMinigun, kSawLauncher,
                                 kClusterLauncher, kShotgun, kTriBlaster};

int EquippedGun() { return GameApp::s_WeaponUse[kGunSlot]; }

// Used both for the price card and for the payment, so the two are worked out alike.
int OfferPrice(int weapon) { return BuyPrice(weapon, WeaponOnSell(weapon)); }

// Damage per 100 units of interval, rounded down: 30 damage at interval 40 gives 3000 / 40 = 75.
// An interval of 0 is counted as 100, which gives the bare damage and avoids dividing by zero.
int Power(int weapon) {
  const int interval = GameApp::WeaponSpeed(weapon);
  return GameApp::WeaponDamage(weapon) * 100 / (interval != 0 ? interval : 100);
}

}  // namespace

// The weakest of the first run of guns that the player lacks.
int ChooseOfferedWeapon() {
  int offered = 0;
  for (const int gun : kGunsFromBest) {
    if (Exclusive(gun) != GameApp::s_HeroType) continue;
    if (GameApp::s_WeaponOwn[gun] == 0) {
      offered = gun;
    } else if (offered != 0) {
      break;
    }
  }
  return offered;
}

ccbGetItemLayer::ccbGetItemLayer(CGameControler* game) : BattleOverlay(game) {
  s_pccbGetItemLayer = this;
  const auto whileShown = [this](void (ccbGetItemLayer::*action)()) {
    return [this, action] {
      // shown_ is needed besides TakesPresses because the layout outlives DisAppear and its shop
      // buttons must do nothing before and after the offer.
      if (shown_ && TakesPresses()) (this->*action)();
    };
  };
  BindButton("On1", whileShown(&ccbGetItemLayer::OnBuy1));
  BindButton("On2", whileShown(&ccbGetItemLayer::OnBuy2));
  BindButton("On3", whileShown(&ccbGetItemLayer::OnBuy3));
  BindButton("On4", whileShown(&ccbGetItemLayer::OnBuy4));
  BindButton("On5", whileShown(&ccbGetItemLayer::DisAppear));
  // The ways out do not look at shown_, only at TakesPresses, so they also work when the offer is
  // closed.
  BindButton("On6", [this] { Leave(&ccbGameoverBtnMenu::OnShop); });
  BindButton("On7", [this] { Leave(&ccbGameoverBtnMenu::OnContinue); });
  BindButton("On8", [this] { Leave(&ccbGameoverBtnMenu::OnReturn); });
  BindButton("On9", [this] { Leave(&ccbGameoverBtnMenu::OnReplay); });
  BindButton("On10", [this] { Leave(&ccbGameoverBtnMenu::OnRechoseHero); });
}

ccbGetItemLayer::~ccbGetItemLayer() {
  // Cleared only if it still points here, so that destroying an old layer does not wipe out a
  // newer one's entry.
  if (s_pccbGetItemLayer == this) s_pccbGetItemLayer = nullptr;
}

void ccbGetItemLayer::onNodeLoaded(Node*) {
  if (AchieveAdd::AnyCanBeClaimed()) AddAchievementButton();
  prizeBox_ = OpenLayout<ccbGetPrizeLayer>();
  // TakesPresses asks the box whether it is ready, so it has to be so before the first draw, or no
  // button here would respond.
  prizeBox_->SetReady(true);
  addChild(prizeBox_, kPrizeBoxZ);
}

void ccbGetItemLayer::AddAchievementButton() {
  constexpr std::string_view kPicture = "tu7/jiangli/di.png";
  Node* corner = Part(kAchievementCornerTag);
  corner->addChild(MenuItem::create(
      kPicture, kPicture, [this](MenuItem*) { Leave(&ccbGameoverBtnMenu::OnGetAchieve); }));

  Sprite* glint = Sprite::create("tu7/jiangli/1.png");
  glint->runAction(act::Forever(act::Sequence(Animate(kAchievementGlint), act::Delay(2))));
  corner->addChild(glint);
}

bool ccbGetItemLayer::TakesPresses() const {
  return !game_.overlays.resultButtons->IsLeaving() && prizeBox_->IsReady();
}

void ccbGetItemLayer::Leave(void (ccbGameoverBtnMenu::*wayOut)()) {
  // A null resultButtons is not provided for: both this and TakesPresses go straight through it,
  // so that overlay must exist before a button is pressed.
  if (TakesPresses()) (game_.overlays.resultButtons.get()->*wayOut)();
}

void ccbGetItemLayer::Appear2(bool won) {
  offeredWeapon_ = ChooseOfferedWeapon();
  // Stored apart from offeredWeapon_, because buying the weapon sets that to 0 as well and must
  // not turn the button into a draw.
  offersDraw_ = offeredWeapon_ == 0;
  if (offersDraw_) {
    Part(kWeaponSlotTag)->addChild(Sprite::create("tu18/shang3.png"));
  } else {
    ShowWeapon();
  }
  InitBtn(won);
}

void ccbGetItemLayer::ShowWeapon() {
  constexpr float kRestingScale = 0.7f;
  const int weapon = offeredWeapon_;
  Node* slot = Part(kWeaponSlotTag);

  Sprite* board = Sprite::create("tu18/shang.png");
  board->addChild(Sprite::create("tu18/yongyou1.png", {388, 42}));
  slot->addChild(board);

  Sprite* picture = Sprite::create(fmt::format("tu3/qiang/{}.png", weapon), {-50, 0});
  picture->setScale(kRestingScale);
  picture->runAction(act::Forever(
      act::Sequence(act::ScaleTo(0.1f, 1.1f), act::ScaleTo(0.3f, kRestingScale), act::Delay(1))));
  slot->addChild(picture, 1, kWeaponPictureTag);
  slot->addChild(Sprite::create(fmt::format("tu5/name/{}.png", weapon), {-108, 52}));

  const bool forCoins = WeaponFacts(weapon).currency == Currency::kCoins;
  Sprite* currency =
      Sprite::create(forCoins ? "tu3/qian.png" : "tu3/xunzhang.png", {98, 48}, {0.5f, 0.25f});
  // The price and the power are children of the currency picture, so their places are relative to
  // it and they move with it.
  common::ShowNumber(currency, OfferPrice(weapon), kWeaponPriceDigits, {41, 5}, kWeaponPriceTag, 0,
                     kDigitScale);
  common::ShowNumber(currency, Power(weapon), kDigits, {79, -33}, kPowerTag, 0, kDigitScale);
  slot->addChild(currency, 2, kPriceCardTag);
}

void ccbGetItemLayer::InitBtn(bool won) {
  setVisible(true);
  shown_ = true;
  Play(won ? kDefaultTimeline : "Default Timeline3");
  // Placed behind the layer's other children by its z of -1, and tagged so that DisAppear can take
  // it away.
  addChild(MakeVeil(), -1, kVeilTag);
  ShowSupplies();
}

// Also called after a weapon is bought and after a prize, when more than one count may have
// changed. Bullets are those of the gun equipped at that moment.
void ccbGetItemLayer::ShowSupplies() {
  const auto show = [this](int slotTag, int good, int count, Vec2 place, float scale) {
    Node* slot = Part(slotTag);
    common::ShowNumber(slot, count, kDigits, place, kCountTag, 0, scale);
    common::ShowNumber(slot, WeaponFacts(good).packPrice, kDigits, {70, 24}, kPriceTag, 0,
                       kDigitScale);
  };
  show(kHealBoxSlotTag, kHealBox, GameApp::s_Healbox, {94, 59}, kDigitScale);
  show(kBulletSlotTag, EquippedGun(), GameApp::s_BulletNum[EquippedGun()], {78, 57}, 0.7f);
  show(kGrenadeSlotTag, kGrenade, GameApp::s_GrenadeNum, {83, 57}, kDigitScale);
}

void ccbGetItemLayer::DisAppear() {
  // Until this is cleared, the buttons of the result board and those under it ignore presses.
  game_.phase.resultLocked = false;
  shown_ = false;
  removeChildByTag(kVeilTag);
  Play("Default Timeline2");
}

void ccbGetItemLayer::OnBuy1() {
  // After a purchase both tests fail, so further presses do nothing. A draw, by contrast, can be
  // repeated for as long as the player can pay.
  if (offeredWeapon_ != 0) {
    BuyWeapon();
  } else if (offersDraw_) {
    Draw();
  }
}

void ccbGetItemLayer::OnBuy2() {
  BuySupply(kHealBoxSlotTag, GameApp::s_Healbox, 1, kMaxHealBoxes, WeaponFacts(kHealBox).packPrice);
}

void ccbGetItemLayer::OnBuy3() {
  const auto& gun = WeaponFacts(EquippedGun());
  BuySupply(kBulletSlotTag, GameApp::s_BulletNum[EquippedGun()], gun.packBullets, kMaxBullets,
            gun.packPrice);
}

void ccbGetItemLayer::OnBuy4() {
  BuySupply(kGrenadeSlotTag, GameApp::s_GrenadeNum, 1, kMaxGrenades,
            WeaponFacts(kGrenade).packPrice);
}

void ccbGetItemLayer::BuyWeapon() {
  // Payment comes first, and a refusal leaves the weapon on offer with nothing changed.
  if (!Pay(PurseFor(offeredWeapon_), OfferPrice(offeredWeapon_))) return;
  GameApp::s_WeaponOwn[offeredWeapon_] = 1;
  // The offer is emptied in the same step that equips the gun, so this must stay after the lines
  // that still use offeredWeapon_ as an index.
  GameApp::s_WeaponUse[kGunSlot] = std::exchange(offeredWeapon_, 0);
  GameApp::SaveStatus();

  GameApp::AudioPlayEffect(sounds::kBuy);
  // The equipped gun is now another one, so the bullet slot needs that gun's stock and pack price.
  ShowSupplies();
  Part(kBuyWeaponTag)->setVisible(false);
}

void ccbGetItemLayer::BuySupply(int slotTag, int& stock, int amount, int limit, int price) {
  // The stock is tested before Pay is reached, so a player who is already at the limit is not
  // charged.
  if (stock >= limit || !Pay(GameApp::s_Money, price)) return;
  Gain(stock, amount, limit);
  GameApp::SaveStatus();

  GameApp::AudioPlayEffect(sounds::kBuy);
  Node* slot = Part(slotTag);
  common::ShowNumberUpdate(slot, stock, kCountTag, 1.5f);
  slot->childByTag(kCountTag)->runAction(act::ScaleTo(0.2f, 1));
}

// The prize is the player's at once; the counts wait until the box has shown it.
void ccbGetItemLayer::Draw() {
  if (!Pay(GameApp::s_Medal, kDrawPrice)) return;
  const int row = DrawLuckyPrize();
  // Credited and saved before the box opens, so the prize does not depend on its animation being
  // seen to the end.
  CreditPrize(row);
  GameApp::SaveStatus();

  prizeBox_->initPrize(row);
  prizeBox_->Appear();
  // The box is polled until it reports ready again; GetPrizeCheck then stops the polling and
  // refreshes the counts.
  schedule(&ccbGetItemLayer::GetPrizeCheck, kPrizePollSeconds);
}

void ccbGetItemLayer::GetPrizeCheck() {
  if (!prizeBox_->IsReady()) return;
  unschedule(&ccbGetItemLayer::GetPrizeCheck);
  ShowSupplies();
}
