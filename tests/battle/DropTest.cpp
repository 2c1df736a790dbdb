/*
 * Puts drops into a running battle and checks what becomes of them: the type that a code draws,
 * the stock that a pickup fills, the time a drop lies there and the tutorial's robot part.
 * CreateItem() takes a code, which is either a type plus one or a special code that draws at
 * random. The tests then step whole frames, or call ItemCheck() alone, and read the result from
 * the list of drops, the battle's own counters and the static counts of GameApp.
 */
#include <limits>
#include "battle/drops/Drops.h"

#include "tests/battle/FoeFixture.h"

namespace {

class Drops : public FoeFixture {
 protected:
  // Lays it at the hero's feet, and waits until its icon has arrived.
  void pickUp(ItemType type) {
    // The code for a fixed type is the type plus one, as 0 is itself a type.
    game().CreateItem(hero().x, hero().y, type + 1, 5);
    step(40);
    EXPECT_TRUE(foes().drops.empty());
  }
};

TEST_F(Drops, CodesGiveTheirTypesAtTheirOdds) {
  const auto percentages = [](int code) {
    std::map<int, float> shares;
    for (int i = 0; i < 20000; ++i) {
      // One draw in 20000 is 0.005 percent. Draws that give nothing add to no share, so the total
      // may stay below 100.
      if (const auto type = DrawItemType(code)) shares[*type] += 0.005f;
    }
    std::map<int, int> rounded;
    // Rounds to the nearest five: 9.7 becomes 10. A type drawn too rarely stays in the map with 0
    // and so still fails the comparison.
    for (const auto& [type, share] : shares) rounded[type] = std::lround(share / 5) * 5;
    return rounded;
  };
  using Shares = std::map<int, int>;
  EXPECT_EQ(percentages(kMonsterDrop), (Shares{{kItemCoins, 10}, {kItemCrystal, 5}}));
  EXPECT_EQ(percentages(kRandomDrop),
            (Shares{{0, 5}, {2, 30}, {3, 15}, {4, 5}, {5, 5}, {6, 5}, {7, 20}, {8, 10}, {9, 5}}));
  EXPECT_EQ(DrawItemType(7), kItemGrenade);
  EXPECT_EQ(DrawItemType(11), kItemLever);
  EXPECT_FALSE(DrawItemType(-3));
  EXPECT_FALSE(DrawItemType(49)) << "ammunition for no weapon";
}

TEST_F(Drops, EachPickupFillsItsStockUpToItsLimit) {
  start();
  Vitals& vitals = game().vitals;
  const struct {
    ItemType type;
    // Refers to the running battle's own counter, so the table is built after start() and no other
    // battle may begin before the loop ends. Rows build on each other: health goes from 10 to 100
    // while the three boxes of the row before are held.
    int& stock;
    int before, after;
  } cases[] = {{kItemTenCoins, game().tally.moneyWon, 0, 20},
               {kItemFiftyCoins, game().tally.moneyWon, 0, 100},
               {kItemEnergy, game().skill.energy, 20, 30},
               {kItemGrenade, game().arsenal.grenades, 0, 1},
               {kItemGrenade, game().arsenal.grenades, 10, 10},
               {kItemSmallHealth, vitals.health, 10, 40},
               {kItemLargeHealth, vitals.health, 10, 70},
               {kItemHealBox, vitals.healBoxes, 2, 3},
               {kItemHealBox, vitals.health, 10, 100},
               {kItemHealBox, vitals.healBoxes, 3, 3},
               {kItemSmallAmmo, game().arsenal.ammunition, 10, 17},
               {kItemLargeAmmo, game().arsenal.ammunition, 995, 999}};
  for (const auto& [type, stock, before, after] : cases) {
    stock = before;
    pickUp(type);
    EXPECT_EQ(stock, after) << "type " << type;
  }
}

TEST_F(Drops, AmmunitionIsForAnOwnedGunAndBecomesCoinsWithoutOne) {
  start();
  // Cleared after start(), so that no gun is owned when the ammunition is picked up.
  GameApp::s_WeaponOwn = {};
  pickUp(kItemSmallAmmo);
  EXPECT_EQ(game().tally.moneyWon, 10);

  GameApp::s_WeaponOwn[kShotgun] = 1;
  pickUp(kItemSmallAmmo);
  EXPECT_EQ(GameApp::s_BulletNum[kShotgun], 50);
  EXPECT_EQ(game().arsenal.ammunition, 100);
}

TEST_F(Drops, ADropExpiresExceptInTheTutorial) {
  start();
  game().CreateItem(500, kStanding, kItemGrenade + 1, 5);
  EXPECT_EQ(stepUntil([] { return foes().drops.empty(); }), 571);
  EXPECT_EQ(countOnMap("item/"), 0);

  start({}, kTutorialLevel);
  game().CreateItem(500, kStanding, kItemGrenade + 1, 5);
  // Runs only the drops' own check, for longer than the 571 frames after which the first drop was
  // gone.
  for (int frame = 0; frame < 600; ++frame) game().ItemCheck();
  EXPECT_EQ(foes().drops.size(), 1);
}

TEST_F(Drops, TheTutorialsTwelfthRewardIsTheRobotPartAndCountsOnce) {
  for (int play = 0; play < 2; ++play) {
    start({}, kTutorialLevel);
    game().BossBoxStart(400, kStanding);
    // Thirteen crates show that the part comes twelfth, at index 11, and that the next is not
    // another.
    for (int crate = 0; crate < 13; ++crate) game().CreateItem(700, kStanding, kRandomDrop, 5);
    EXPECT_EQ(std::ranges::count(foes().drops, kItemRobotPart, &ItemObject::type), 1);
    EXPECT_EQ(foes().drops[11].type, kItemRobotPart);

    placeHero(700);
    game().ItemCheck();
    EXPECT_TRUE(game().isScheduled(&CGameControler::GuideGoToChoseHero));
    // Must be 5 after the second play as well as after the first.
    EXPECT_EQ(GameApp::s_Hero3, 5);
  }
}

TEST_F(Drops, APartPickedUpWithTheLowestStoredCountLeavesItThere) {
  start({}, kTutorialLevel);
  game().BossBoxStart(400, kStanding);
  for (int crate = 0; crate < 12; ++crate) game().CreateItem(700, kStanding, kRandomDrop, 5);
  GameApp::s_Hero3Array.fill(0);
  // Any step down from the lowest int would overflow.
  GameApp::s_Hero3 = std::numeric_limits<int>::min();
  placeHero(700);
  game().ItemCheck();
  EXPECT_EQ(GameApp::s_Hero3, std::numeric_limits<int>::min());
}

}  // namespace
