/*
 * Works directly on the saved numbers: a deal checks that the good is wanted, takes the price,
 * changes stock, ownership or level, and saves. Supplies are never owned, so they keep a buying
 * price and go by their stock, while weapons are bought once and then upgraded. The shop's
 * handlers and its guide both rely on these answers.
 */
#include "frontend/shop/Trade.h"

#include <ranges>

#include "core/SavedState.h"

namespace trade {
namespace {

// Indexed by hero, so the order must be that of the hero numbers.
constexpr std::array<int, kHeroCount> kOwnBlades{kMachete, kThornSickle, kRocketFist};

bool IsSupply(int good) { return good == kHealBox || good == kGrenade; }

int& StockOf(int good) {
  if (good == kHealBox) return SavedState::s_Healbox;
  return good == kGrenade ? SavedState::s_GrenadeNum : SavedState::s_BulletNum[good];
}

int StockLimit(int good) {
  if (good == kHealBox) return kMaxHealBoxes;
  return good == kGrenade ? kMaxGrenades : kMaxBullets;
}

int& SlotOf(int weapon) { return SavedState::s_WeaponUse[IsBlade(weapon) ? kBladeSlot : kGunSlot]; }

int LevelOf(int good) { return SavedState::s_WeaponLevel[good]; }

void Save(int good) {
  if (IsWeapon(good)) SavedState::SaveWeapon(good);
  SavedState::SaveStatus();
}

}  // namespace

int NextPrice(int good) {
  if (!Owns(good)) return BuyPrice(good, WeaponOnSell(good));
  // A price of 0 also makes CanAfford true at the top level, so whoever asks about an upgrade must
  // look at the level too.
  if (LevelOf(good) >= kMaxWeaponLevel) return 0;
  return UpgradePrice(good, LevelOf(good), WeaponOnSell(good));
}

bool CanAfford(int good) { return PurseFor(good) >= NextPrice(good); }

bool Owns(int good) { return IsWeapon(good) && SavedState::s_WeaponOwn[good]; }

bool IsEquipped(int good) { return IsWeapon(good) && SlotOf(good) == good; }

int Stock(int good) { return StockOf(good); }

bool IsStockFull(int good) { return StockOf(good) >= StockLimit(good); }

int PowerFigure(int good) { return WeaponFacts(good).powerFigure.at(LevelOf(good)); }

// A fifth more with each level.
int SpeedFigure(int good) { return WeaponFacts(good).speedFigure * (5 + LevelOf(good)) / 5; }

bool Buy(int good) {
  const bool wanted = IsSupply(good) ? !IsStockFull(good) : !Owns(good);
  // The order matters: an unwanted good must not be paid for, and the price must be read before
  // ownership changes it.
  if (!wanted || !Pay(PurseFor(good), NextPrice(good))) return false;
  if (IsSupply(good)) {
    ++StockOf(good);
  } else {
    SavedState::s_WeaponOwn[good] = 1;
    StockOf(good) = StartingBullets(good);
  }
  Save(good);
  return true;
}

bool Upgrade(int weapon) {
  if (!Owns(weapon) || LevelOf(weapon) >= kMaxWeaponLevel) return false;
  if (!Pay(PurseFor(weapon), NextPrice(weapon))) return false;
  ++SavedState::s_WeaponLevel[weapon];
  Save(weapon);
  return true;
}

bool BuyPacks(int gun, int packs) {
  const Weapon& facts = WeaponFacts(gun);
  // Each pack is charged in full, even if the last one goes over kMaxBullets.
  if (IsStockFull(gun) || !Pay(SavedState::s_Money, packs * facts.packPrice)) return false;
  Gain(StockOf(gun), packs * facts.packBullets, kMaxBullets);
  SavedState::SaveBullet(gun);
  return true;
}

int PacksToFill(int gun) {
  const int gap = kMaxBullets - std::clamp(Stock(gun), 0, kMaxBullets);
  const int pack = WeaponFacts(gun).packBullets;
  // Rounds up: a gap of 50 with packs of 30 gives 79 / 30 = 2, and a gap of 0 gives 29 / 30 = 0.
  return (gap + pack - 1) / pack;
}

void Equip(int weapon) {
  if (IsEquipped(weapon)) return;
  SlotOf(weapon) = weapon;
  SavedState::SaveStatus();
}

int OwnBlade(int hero) { return kOwnBlades[hero]; }

void RepairEquipment() {
  // The stored hero may not be the one who chose the stored gear; what no hero could hold was
  // mended as it was loaded.
  if (!SavedState::HeroChosen()) return;
  const int hero = SavedState::s_HeroType;
  const auto& equipped = SavedState::s_WeaponUse;
  // The robot has but his fist; anyone else keeps what is his own, and else takes his first blade.
  if (hero == kRobot || Exclusive(equipped[kBladeSlot]) != hero) Equip(OwnBlade(hero));
  if (WeaponCanUse(equipped[kGunSlot])) return;
  // Takes the last usable gun in catalogue order; if there is none, the slot stays as it is.
  for (int good : kCatalogueOrder | std::views::reverse) {
    if (IsGun(good) && Owns(good) && WeaponCanUse(good)) return Equip(good);
  }
}

}  // namespace trade
