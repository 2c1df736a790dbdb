// What a sensible player of one hero buys, and where: the shop for gear, the offer after a battle
// for supplies. Prices and stocks are read from the game; every deal is made by touches.
#pragma once

#include <optional>
#include <string_view>

#include "tools/playtest/Session.h"

namespace playtest {

// A weapon bought, then upgraded that far.
struct ShopStep {
  int weapon;
  int level;
};

// A level that a hero stocks up for as he does for a boss, or beyond what its boss asks: he enters
// it with bullets for so much damage more, earned on at most so many replays in a row.
struct StockUp {
  int level;
  int damage;
  int replays;
};

// Null for a level that he enters with his everyday bullets.
const StockUp* StockUpFor(int hero, int level);

class Shopper {
 public:
  Shopper(Session& session, int hero) : session_(session), hero_(hero) {}

  // The level that he shops for, and whether the next battle is that level or a replay to earn for
  // it. The bot spends freely what lies beyond its everyday bullets, so a boss's bullets are bought
  // only on the way into him.
  void aimAt(int level, bool fightsIt = true) {
    next_ = level;
    fightsIt_ = fightsIt;
  }
  // Whether a visit to the shop would buy or change anything now.
  bool wantsShop() const;
  // In a shop that has come up: equips the best of what is owned, buys what the plan affords next,
  // and fills the gun.
  void shop();
  // At the post-battle offer, before it is closed: supplies for the next battle, bullets first,
  // then heal boxes with whatever the goal's bullets leave over.
  void atOffer();
  // Coins still missing for a full battle's supplies: heal boxes and the gun's ammunition.
  int shortfall() const;
  // Whether the goal is a boss whom he meets only fully armed, and he is not yet: replays earn the
  // rest, and the prize reel turns his spare coins into medals.
  bool arming() const;
  // Medals that the goal still asks for beyond those held, when it is the laser boss: the rest of
  // the plan and the comebacks kept for him. Other goals wait for no more than a first gun.
  int medalsMissing() const;
  // Whether the reel's medals are still what he waits for: against the laser boss, only until those
  // held pay for the rest of the plan and the comebacks kept, when what is left of his coins goes
  // on the bolts.
  bool wantsMedals() const;
  // Coins that the goal's supplies still need, which the reel does not get.
  int coinsKept() const;
  // Whether coming back from a death is worth its medals, which the ranger needs for his weapons.
  bool mayRevive() const;
  // In a shop that has come up, once there is nothing left to win: the best gun's bag filled, then
  // heal boxes, then grenades with what is left, as a player stocks up before he plays on.
  void restock();

 private:
  // The next step of the plan in each currency, or null when the plan is done.
  std::optional<ShopStep> nextStep(bool coins) const;
  bool canTake(const ShopStep& step) const;
  // The blade or gun that the plan ranks highest among those owned.
  int bestOwned(bool gun) const;
  int bulletsWanted(int gun, bool forTheLevel) const;
  // Coins for the bullets that the best gun lacks.
  int ammunitionWanted() const { return ammunitionWanted(fightsIt_); }
  int ammunitionWanted(bool forTheLevel) const;

  bool take(const ShopStep& step);
  void equip(int weapon);
  void fillGun(int gun);
  // Presses the detail view's button for one more of the good while its stock grows and the coins
  // hold its price.
  void buyWhileAffordable(std::string_view button, int good, int price);
  void closeDetail();

  Session& session_;
  int hero_;
  int next_ = 0;
  bool fightsIt_ = true;
};

}  // namespace playtest
