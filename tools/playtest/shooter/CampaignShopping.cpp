#include "tools/playtest/shooter/CampaignShopping.h"

#include <algorithm>
#include <map>

#include "battle/Level.h"
#include "battle/monsters/MonsterInfomation.h"
#include "core/GameApp.h"
#include "core/Weapons.h"
#include "frontend/CMainMenu.h"
#include "frontend/shop/Trade.h"
#include "frontend/shop/ccbShopMenu.h"
#include "tools/playtest/shooter/Menus.h"

namespace playtest {
namespace {

// What each hero buys, in order: the most damage for the coin first. A blade never runs dry, and a
// gun's upgrades make every bullet bought after them hit harder. The soldier's pistol at its best
// deals more damage for a coin's worth of bullets than any gun that he could buy, and so does the
// robot's tri-blaster: past them their coins go on bullets and heal boxes.
// clang-format off
const std::vector<ShopStep> kCoinPlans[kHeroCount]{
  {{kMachete, 1}, {kPistol, 1}, {kMachete, 2}, {kPistol, 2}, {kMachete, 3}, {kPistol, 3}},
  {},
  {{kTriBlaster, 0}, {kTriBlaster, 1}, {kTriBlaster, 2}, {kTriBlaster, 3}},
};
// The ranger and the robot fight with their own blades whether they own them or not: owning one
// only lets it be upgraded. The ranger's crossbow takes him through the chapters as it is bought:
// its first upgrade costs 75 medals, some 25 of the reel's spins that the laser boss waits for, and
// the chapters fall as surely without it. For the laser boss, who heals as he walks, he buys the
// triple crossbow: it fires three bolts at once, and the boss falls to it in less than half the
// time, on a fraction of the comebacks. Past the sickle's second upgrade every upgrade, the triple
// crossbow's too, costs more medals than the comebacks that it saves.
const std::vector<ShopStep> kMedalPlans[kHeroCount]{
  {{kMinigun, 0}, {kMinigun, 1}, {kDragonSabre, 0}, {kMinigun, 2}, {kDragonSabre, 1},
   {kMinigun, 3}, {kDragonSabre, 2}, {kDragonSabre, 3}},
  {{kCrossbow, 0}, {kThornSickle, 0}, {kThornSickle, 1}, {kThornSickle, 2},
   {kTripleCrossbow, 0}},
  {{kSawLauncher, 0}, {kSawLauncher, 1}, {kRocketFist, 0}, {kSawLauncher, 2}, {kRocketFist, 1},
   {kSawLauncher, 3}, {kRocketFist, 2}, {kRocketFist, 3}, {kFlamethrower, 0},
   {kFlamethrower, 1}},
};

// The soldier's pistol alone holds the foundry's escort (19), whose waves come from both ends at
// once: on his everyday bullets it runs dry before the last wave, and the escort falls; so does the
// ranger's crossbow, on the few bolts that a chapter of few replays leaves him. The sweeper (23,
// and 58 in the gallery) lets no sickle stand next to him: the ranger's bolts must finish him, with
// some to spare for the misses.
const std::vector<StockUp> kStockUps[kHeroCount]{
  {{19, 12000, 3}},
  {{19, 12000, 3}, {23, 24000, 12}, {58, 24000, 12}},
  {},
};
// clang-format on

// The laser boss outlasts a full bag of bolts: he is met with the whole plan bought, a full bag,
// and medals for comebacks. On the tower's roof, after a climb on the sickle alone, the ranger
// needed up to three of them, and in the gallery one (seeds 1 to 24): one more is kept for each.
constexpr int kRevivePrice = 20;
int LaserBossMedals(int level) { return (level == kTowerLevel ? 4 : 2) * kRevivePrice; }

// Ammunition for about so much damage is kept, and for a boss's health on top before he is fought.
constexpr int kDamageKept = 12000;
constexpr int kPacksReserved = 3;

bool Done(const ShopStep& step) {
  const auto [weapon, level] = step;
  return trade::Owns(weapon) && GameApp::s_WeaponLevel[weapon] >= level;
}

int Price(int weapon) { return trade::NextPrice(weapon); }

int DamageOf(int weapon) { return WeaponFacts(weapon).damage.at(GameApp::s_WeaponLevel[weapon]); }

// Per frame of holding the trigger.
double HarmOf(int weapon) {
  return static_cast<double>(DamageOf(weapon)) / WeaponFacts(weapon).fireInterval;
}

// By the boss's chapter: the gallery holds them in the same order, and the tower's is the last.
constexpr MonsterKind kBosses[]{kChargerBoss, kHydraBoss,   kLeaperBoss,
                                kSweeperBoss, kCarrierBoss, kLaserBoss};

// The hydra's three heads each have the health of its kind.
int HealthOf(MonsterKind boss) {
  return StatsOf(boss).hp * (boss == kHydraBoss ? MonsterInfomation::kPartCount : 1);
}

std::optional<MonsterKind> BossOf(int level) {
  if (level >= kFirstGalleryLevel) return kBosses[level - kFirstGalleryLevel];
  if (level == kTowerLevel) return kLaserBoss;
  if (levels::EndsChapter(level)) return kBosses[levels::Chapter(level)];
  return std::nullopt;
}

int BossHealth(int level) {
  const std::optional<MonsterKind> boss = BossOf(level);
  return boss ? HealthOf(*boss) : 0;
}

// What the level asks of his bullets beyond the everyday ones.
int DamageAhead(int level, int hero) {
  const StockUp* stockUp = StockUpFor(hero, level);
  return BossHealth(level) + (stockUp ? stockUp->damage : 0);
}

// Enough to fill a bag from empty: a whole boss's worth of bullets is bought in one go.
int MostPacks(int gun) { return kMaxBullets / WeaponFacts(gun).packBullets + 1; }

int HealBoxesMissing() {
  return (kMaxHealBoxes - GameApp::s_Healbox) * WeaponFacts(kHealBox).price;
}

bool IsReplaced(int hero, int gun) {
  for (const std::vector<ShopStep>* plan : {&kCoinPlans[hero], &kMedalPlans[hero]}) {
    const auto laterGun = [gun](const ShopStep& step) {
      return IsGun(step.weapon) && step.weapon != gun && trade::Owns(step.weapon);
    };
    const auto at = std::ranges::find(*plan, gun, &ShopStep::weapon);
    if (at != plan->end() && std::any_of(at, plan->end(), laterGun)) return true;
  }
  return false;
}

}  // namespace

const StockUp* StockUpFor(int hero, int level) {
  const std::vector<StockUp>& stockUps = kStockUps[hero];
  const auto found = std::ranges::find(stockUps, level, &StockUp::level);
  return found == stockUps.end() ? nullptr : &*found;
}

std::optional<ShopStep> Shopper::nextStep(bool coins) const {
  for (const ShopStep& step : (coins ? kCoinPlans : kMedalPlans)[hero_]) {
    if (Done(step)) continue;
    // An upgrade of a gun that he does not fight with buys nothing: the medals are worth more as
    // comebacks.
    const bool idleGun =
        IsGun(step.weapon) && trade::Owns(step.weapon) && step.weapon != bestOwned(true);
    if (idleGun) continue;
    return step;
  }
  return std::nullopt;
}

int Shopper::bulletsWanted(int gun, bool forTheLevel) const {
  // He meets the laser boss only once his plan is bought: while it still holds a gun to buy, the
  // bullets for the boss would be laid in for a gun that he will not fight him with.
  const std::optional<ShopStep> step = nextStep(false);
  const bool gunToCome = step && IsGun(step->weapon) && !trade::Owns(step->weapon);
  if (gunToCome && BossOf(next_) == kLaserBoss) forTheLevel = false;
  const int damage = kDamageKept + (forTheLevel ? DamageAhead(next_, hero_) : 0);
  return std::min(damage / DamageOf(gun), kMaxBullets);
}

int Shopper::ammunitionWanted(bool forTheLevel) const {
  const int gun = bestOwned(true);
  if (gun < 0) return 0;
  const Weapon& facts = WeaponFacts(gun);
  const int missing = std::max(bulletsWanted(gun, forTheLevel) - GameApp::s_BulletNum[gun], 0);
  return (missing + facts.packBullets - 1) / facts.packBullets * facts.packPrice;
}

bool Shopper::canTake(const ShopStep& step) const {
  const bool coins = WeaponFacts(step.weapon).currency == Currency::kCoins;
  // Gear comes first, but not at the price of going into a battle unsupplied.
  const int gun = bestOwned(true);
  const int ammunition =
      gun < 0 ? 0 : std::min(ammunitionWanted(), kPacksReserved * WeaponFacts(gun).packPrice);
  const int reserve = coins ? ammunition + HealBoxesMissing() : 0;
  return PurseFor(step.weapon) >= Price(step.weapon) + reserve;
}

// The blade that hits hardest, and the gun that can deal the most damage with the bullets that he
// has and can buy: bullets are coins, and a bag holds only so many. A gun that comes later in a
// plan replaces those before it once bought, whatever is left in their bags.
int Shopper::bestOwned(bool gun) const {
  int best = -1;
  double bestWorth = 0;
  for (int weapon = kMachete; weapon < kWeaponCount; ++weapon) {
    if (IsGun(weapon) != gun || !trade::Owns(weapon) || Exclusive(weapon) != hero_) continue;
    if (gun && IsReplaced(hero_, weapon)) continue;
    const Weapon& facts = WeaponFacts(weapon);
    const int affordable = gun ? GameApp::s_Money / facts.packPrice * facts.packBullets : 0;
    const double worth = gun ? static_cast<double>(DamageOf(weapon)) *
                                   std::min(GameApp::s_BulletNum[weapon] + affordable, kMaxBullets)
                             : HarmOf(weapon);
    if (best < 0 || worth > bestWorth) {
      best = weapon;
      bestWorth = worth;
    }
  }
  return best;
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
  for (int pack = 0; pack < MostPacks(gun) && ammunitionWanted() > 0 &&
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

void Shopper::buyWhileAffordable(std::string_view button, int good, int price) {
  for (int deal = 0; deal <= kMaxBullets && !trade::IsStockFull(good) && GameApp::s_Money >= price;
       ++deal) {
    const int before = trade::Stock(good);
    if (!session_.press(button, 2) || trade::Stock(good) == before) break;
  }
}

void Shopper::restock() {
  session_.wait(1);
  const int gun = bestOwned(true);
  equip(bestOwned(false));
  equip(gun);
  if (gun >= 0 && OpenGood(session_, gun)) {
    session_.press("tu3/wuqizidan1.png");
    session_.wait(0.4f);
    buyWhileAffordable("tu3/buy/1.png", gun, WeaponFacts(gun).packPrice);
  }
  closeDetail();
  for (int supply : {kHealBox, kGrenade}) {
    if (OpenGood(session_, supply)) buyWhileAffordable("tu3/goumai.png", supply, Price(supply));
    closeDetail();
  }
  session_.shot("restocked");
}

bool Shopper::arming() const {
  const std::optional<MonsterKind> boss = BossOf(next_);
  if (!boss) return false;
  // The ranger starts with none of his guns, and on his sickle alone he lost to the charger five
  // times out of five: a hero without a gun of his own waits for his first.
  if (bestOwned(true) < 0) return true;
  if (*boss != kLaserBoss) return false;
  return nextStep(false) || GameApp::s_Medal < LaserBossMedals(next_) || shortfall() > 0;
}

int Shopper::medalsMissing() const {
  if (BossOf(next_) != kLaserBoss) return 0;
  std::map<int, int> levels;  // The plan's last level of each weapon still to be bought or raised.
  for (const ShopStep& step : kMedalPlans[hero_]) {
    if (!Done(step)) levels[step.weapon] = std::max(levels[step.weapon], step.level);
  }
  int medals = LaserBossMedals(next_);
  for (const auto& [weapon, level] : levels) {
    const bool onSale = WeaponOnSell(weapon);
    if (!trade::Owns(weapon)) medals += BuyPrice(weapon, onSale);
    for (int from = trade::Owns(weapon) ? GameApp::s_WeaponLevel[weapon] : 0; from < level; ++from)
      medals += UpgradePrice(weapon, from, onSale);
  }
  return std::max(medals - GameApp::s_Medal, 0);
}

bool Shopper::wantsMedals() const { return BossOf(next_) != kLaserBoss || medalsMissing() > 0; }

int Shopper::coinsKept() const { return HealBoxesMissing() + ammunitionWanted(true); }

int Shopper::shortfall() const { return std::max(coinsKept() - GameApp::s_Money, 0); }

// A boss is the one place where he pays to come back, and there a battle saved is worth more than
// an upgrade: a retry costs all the bullets again. But the ranger, whose every weapon is bought
// with medals, keeps them for his first gun.
bool Shopper::mayRevive() const {
  if (hero_ != kRanger || bestOwned(true) >= 0) return true;
  const std::optional<ShopStep> step = nextStep(false);
  return GameApp::s_Medal >= kRevivePrice + (step ? Price(step->weapon) : 0);
}

void Shopper::atOffer() {
  const int gun = GameApp::s_WeaponUse[kGunSlot];
  if (WeaponCanUse(gun) && gun == bestOwned(true)) {
    for (int pack = 0; pack < MostPacks(gun) && ammunitionWanted() > 0 &&
                       GameApp::s_Money >= WeaponFacts(gun).packPrice;
         ++pack) {
      if (!session_.press("On3", 2)) break;
    }
  }
  // Heal boxes come after the bullets: those that the next battle wants, bought above, and then
  // those that the goal still wants, which do not hold back the first heal box.
  const auto reserve = [this] { return GameApp::s_Healbox == 0 ? 0 : ammunitionWanted(true); };
  while (GameApp::s_Healbox < kMaxHealBoxes &&
         GameApp::s_Money >= WeaponFacts(kHealBox).price + reserve()) {
    const int before = GameApp::s_Healbox;
    if (!session_.press("On2", 2) || GameApp::s_Healbox == before) break;
  }
}

}  // namespace playtest
