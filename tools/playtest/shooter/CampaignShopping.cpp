#include "tools/playtest/shooter/CampaignShopping.h"

#include "core/GameApp.h"
#include "core/Weapons.h"
#include "frontend/CMainMenu.h"
#include "frontend/shop/Trade.h"
#include "frontend/shop/ccbShopMenu.h"
#include "tools/playtest/shooter/Menus.h"

namespace playtest {
namespace {

// What each hero buys, cheapest damage first: upgrades of what he has before a dearer weapon that
// is no stronger.
// clang-format off
const std::vector<ShopStep> kCoinPlans[kHeroCount]{
  {{kPistol, 1}, {kMachete, 1}, {kPistol, 2}, {kSmg, 0}, {kSmg, 1}, {kMachete, 2}, {kSmg, 2},
   {kSmg, 3}, {kMachete, 3}, {kPistol, 3}, {kAssaultRifle, 0}, {kAssaultRifle, 1},
   {kAssaultRifle, 2}, {kAssaultRifle, 3}},
  {},
  {{kTriBlaster, 0}, {kTriBlaster, 1}, {kTriBlaster, 2}, {kTriBlaster, 3}, {kShotgun, 0},
   {kShotgun, 1}},
};
const std::vector<ShopStep> kMedalPlans[kHeroCount]{
  {{kMinigun, 0}, {kMinigun, 1}, {kDragonSabre, 0}, {kMinigun, 2}, {kDragonSabre, 1},
   {kMinigun, 3}, {kDragonSabre, 2}, {kDragonSabre, 3}},
  {{kThornSickle, 0}, {kCrossbow, 0}, {kCrossbow, 1}, {kThornSickle, 1}, {kCrossbow, 2},
   {kCrossbow, 3}, {kThornSickle, 2}, {kThornSickle, 3}, {kTripleCrossbow, 0},
   {kTripleCrossbow, 1}, {kTripleCrossbow, 2}, {kTripleCrossbow, 3}, {kWarAxe, 0}},
  {{kRocketFist, 0}, {kSawLauncher, 0}, {kSawLauncher, 1}, {kRocketFist, 1}, {kSawLauncher, 2},
   {kSawLauncher, 3}, {kRocketFist, 2}, {kRocketFist, 3}, {kFlamethrower, 0},
   {kFlamethrower, 1}},
};
// Weakest first.
const std::vector<int> kGunRanks[kHeroCount]{
  {kPistol, kAssaultRifle, kSmg, kMinigun},
  {kCrossbow, kTripleCrossbow},
  {kTriBlaster, kSawLauncher, kShotgun, kFlamethrower},
};
const std::vector<int> kBladeRanks[kHeroCount]{
  {kMachete, kDragonSabre},
  {kThornSickle, kWarAxe},
  {kRocketFist},
};
// clang-format on

// Ammunition for about so many packs' worth of shooting is kept.
constexpr int kPacksKept = 8;
// Heal boxes are bought only with this much to spare.
constexpr int kHealBoxReserve = 1000;

bool Done(const ShopStep& step) {
  const auto [weapon, level] = step;
  return trade::Owns(weapon) && GameApp::s_WeaponLevel[weapon] >= level;
}

int Price(int weapon) { return trade::NextPrice(weapon); }

}  // namespace

std::optional<ShopStep> Shopper::nextStep(bool coins) const {
  for (const ShopStep& step : (coins ? kCoinPlans : kMedalPlans)[hero_]) {
    if (!Done(step)) return step;
  }
  return std::nullopt;
}

int Shopper::ammunitionWanted() const {
  const int gun = bestOwned(true);
  if (gun < 0) return 0;
  const Weapon& facts = WeaponFacts(gun);
  const int wanted = std::min(kPacksKept * facts.packBullets, kMaxBullets);
  const int missing = std::max(wanted - GameApp::s_BulletNum[gun], 0);
  return (missing + facts.packBullets - 1) / facts.packBullets * facts.packPrice;
}

bool Shopper::canTake(const ShopStep& step) const {
  const bool coins = WeaponFacts(step.weapon).currency == Currency::kCoins;
  const int reserve = coins ? ammunitionWanted() : 0;
  return PurseFor(step.weapon) >= Price(step.weapon) + reserve;
}

int Shopper::bestOwned(bool gun) const {
  const auto& ranks = (gun ? kGunRanks : kBladeRanks)[hero_];
  for (auto weapon = ranks.rbegin(); weapon != ranks.rend(); ++weapon) {
    if (trade::Owns(*weapon)) return *weapon;
  }
  return -1;
}

bool Shopper::wantsShop() const {
  for (bool coins : {true, false}) {
    if (std::optional<ShopStep> step = nextStep(coins); step && canTake(*step)) return true;
  }
  for (bool gun : {true, false}) {
    const int best = bestOwned(gun);
    if (best >= 0 && !trade::IsEquipped(best)) return true;
  }
  const int gun = bestOwned(true);
  return gun >= 0 && ammunitionWanted() > 0 && GameApp::s_Money >= WeaponFacts(gun).packPrice;
}

void Shopper::closeDetail() {
  if (CMainMenu::GetMenuShop()->IsDetailOpen()) session_.press("On6");
  session_.wait(0.6f);
}

bool Shopper::take(const ShopStep& step) {
  if (!OpenGood(session_, step.weapon)) {
    closeDetail();
    return false;
  }
  const bool owned = trade::Owns(step.weapon);
  session_.press(owned ? "tu3/shengji.png" : "tu3/goumai.png");
  session_.wait(0.5f);
  closeDetail();
  return Done(step) || (!owned && trade::Owns(step.weapon));
}

void Shopper::equip(int weapon) {
  if (weapon < 0 || trade::IsEquipped(weapon)) return;
  if (OpenGood(session_, weapon)) {
    session_.press("tu3/zhuangbei1.png");
    session_.wait(1.5f);
  }
  closeDetail();
}

void Shopper::fillGun(int gun) {
  if (gun < 0 || ammunitionWanted() == 0 || GameApp::s_Money < WeaponFacts(gun).packPrice) return;
  if (!OpenGood(session_, gun)) return closeDetail();
  session_.press("tu3/wuqizidan1.png");
  session_.wait(0.4f);
  constexpr int kMostPacks = 40;
  for (int pack = 0; pack < kMostPacks && ammunitionWanted() > 0 &&
                     GameApp::s_Money >= WeaponFacts(gun).packPrice;
       ++pack) {
    if (!session_.press("tu3/buy/1.png", 2)) break;
  }
  closeDetail();
}

void Shopper::shop() {
  session_.wait(1);
  session_.shot("shop");
  for (bool coins : {false, true}) {
    constexpr int kMostDeals = 12;
    for (int deal = 0; deal < kMostDeals; ++deal) {
      std::optional<ShopStep> step = nextStep(coins);
      if (!step || !canTake(*step) || !take(*step)) break;
    }
  }
  equip(bestOwned(false));
  equip(bestOwned(true));
  fillGun(bestOwned(true));
  session_.shot("shop-done");
}

void Shopper::atOffer() {
  const int gun = GameApp::s_WeaponUse[kGunSlot];
  constexpr int kMostPacks = 20;
  if (WeaponCanUse(gun) && gun == bestOwned(true)) {
    for (int pack = 0; pack < kMostPacks && ammunitionWanted() > 0 &&
                       GameApp::s_Money >= WeaponFacts(gun).packPrice;
         ++pack) {
      if (!session_.press("On3", 2)) break;
    }
  }
  while (GameApp::s_Healbox < kMaxHealBoxes &&
         GameApp::s_Money >= WeaponFacts(kHealBox).price + kHealBoxReserve) {
    const int before = GameApp::s_Healbox;
    if (!session_.press("On2", 2) || GameApp::s_Healbox == before) break;
  }
}

}  // namespace playtest
