/*
 * Tests the shop at three depths: the trade and weekly offer rules on GameApp's static fields
 * alone, the menus through presses, swipes and restarts, and the scripted guide. Those statics are
 * the shared state: a test sets them, acts and reads them back. Where a restart comes before the
 * check, the value must have been saved. Coin totals serve as proof, since an extra purchase would
 * shift them.
 */
#include "MenusFixture.h"
#include "engine/base/System.h"
#include "engine/storage/Store.h"
#include "frontend/shop/Trade.h"
#include "frontend/shop/WeeklyOffer.h"

using namespace playtest;
using testing::AllOf;
using testing::Ge;
using testing::Le;

namespace {

constexpr int kDay = 24 * 60 * 60;

class TradeTest : public testing::Test {
 protected:
  Session session;
  GameApp firstStart;
};

// Each upgrade adds half of the base price of 1500: from level 0 the next costs 1500 * 1.5 = 2250,
// from level 2 it costs 1500 * 2.5 = 3750. At level 3 nothing is left to buy and the price is 0.
// The offer takes a fifth off.
TEST_F(TradeTest, PricesClimbWithTheLevelAndFallOnOffer) {
  const struct {
    bool owned;
    int level;
    int price;
    int onOffer;
  } cases[] = {
      {false, 0, 1500, 1200}, {true, 0, 2250, 1800}, {true, 2, 3750, 3000}, {true, 3, 0, 0}};
  for (const auto& [owned, level, price, onOffer] : cases) {
    GameApp::s_WeaponOwn[kTriBlaster] = owned;
    GameApp::s_WeaponLevel[kTriBlaster] = level;
    GameApp::s_ShopOnSell[0] = kShotgun;
    EXPECT_EQ(trade::NextPrice(kTriBlaster), price);
    GameApp::s_ShopOnSell[0] = kTriBlaster;
    EXPECT_EQ(trade::NextPrice(kTriBlaster), onOffer);
  }
}

// The minigun needs 280 medals, and 36800 coins do not make up for the missing one. The cluster
// launcher then takes those coins, so both balances end at 0.
TEST_F(TradeTest, APurchaseTakesItsOwnCurrencyOrNothing) {
  GameApp::s_Money = 36800;
  GameApp::s_Medal = 279;
  EXPECT_FALSE(trade::Buy(kMinigun));
  ++GameApp::s_Medal;
  EXPECT_TRUE(trade::Buy(kMinigun));
  EXPECT_TRUE(trade::Buy(kClusterLauncher));
  EXPECT_EQ(GameApp::s_Money + GameApp::s_Medal, 0);
  EXPECT_EQ(trade::Stock(kMinigun), 200);
  EXPECT_EQ(trade::Stock(kClusterLauncher), 45);
  EXPECT_FALSE(trade::Upgrade(kMinigun));
  EXPECT_FALSE(trade::BuyPacks(kMinigun, 1));
}

// Stock stops at 999. From 984, 15 bullets are missing, which takes 3 packs; from 995 a whole pack
// is paid for though only 4 bullets fit. A purchase is all or nothing: 59 coins for two packs at
// 60 buy none.
TEST_F(TradeTest, FillingUpBuysTheFewestPacksThatFill) {
  // A pistol's pack is 7 bullets for 30 coins.
  const struct {
    int bullets;
    int coins;
    int packs;
    int coinsLeft;
  } cases[] = {
      {999, 30, 0, 30}, {992, 60, 1, 30}, {992, 30, 1, 0}, {992, 29, 1, 29},    {995, 30, 1, 0},
      {985, 60, 2, 0},  {985, 59, 2, 59}, {984, 90, 3, 0}, {100, 3870, 129, 0},
  };
  for (const auto& [bullets, coins, packs, coinsLeft] : cases) {
    SCOPED_TRACE(testing::Message() << bullets << " bullets, " << coins << " coins");
    GameApp::s_BulletNum[kPistol] = bullets;
    GameApp::s_Money = coins;
    EXPECT_EQ(trade::PacksToFill(kPistol), packs);
    const bool paid = coinsLeft != coins;
    EXPECT_EQ(trade::BuyPacks(kPistol, trade::PacksToFill(kPistol)), paid);
    EXPECT_EQ(trade::Stock(kPistol), paid ? 999 : bullets);
    EXPECT_EQ(GameApp::s_Money, coinsLeft);
  }
  EXPECT_FALSE(trade::Buy(kHealBox));
}

// The gun is not reset between the rows, so their order counts: the ranger's triple crossbow
// passes to the robot, who keeps it for want of a gun, and the soldier swaps it for the SMG.
TEST_F(TradeTest, EachHeroGetsWeaponsThatHeCanHold) {
  for (int gun : {kCrossbow, kTripleCrossbow, kSmg}) GameApp::s_WeaponOwn[gun] = 1;
  // The stored hero may be older than the gear, until one is chosen.
  GameApp::s_WeaponUse = {kWarAxe, kCrossbow, 0};
  trade::RepairEquipment();
  EXPECT_THAT(GameApp::s_WeaponUse, testing::ElementsAre(kWarAxe, kCrossbow, 0));

  GameApp::s_WeaponUse[kGunSlot] = kPistol;
  const std::array<int, 4> cases[] = {
      {kRanger, kMachete, kThornSickle, kTripleCrossbow},
      {kRobot, kThornSickle, kRocketFist, kTripleCrossbow},  // He owns no gun.
      {kSoldier, kRocketFist, kMachete, kSmg},
      {kSoldier, kHealBox, kMachete, kSmg},  // What is no weapon is no blade either.
  };
  for (const auto& [hero, held, blade, gun] : cases) {
    GameApp::ChooseHero(hero);
    GameApp::s_WeaponUse[kBladeSlot] = held;
    trade::RepairEquipment();
    EXPECT_THAT(GameApp::s_WeaponUse, testing::ElementsAre(blade, gun, testing::_));
  }
}

// Lots of 100 are added until the stock is above zero: 3 - 5 = -2 becomes 98, 0 - 250 becomes 50,
// and selling out exactly gives 100. A refill turns s_OnSaleTimes from 1 to 0.
TEST_F(TradeTest, AnOffersStockThatRunsOutComesBack) {
  const std::array<int, 4> cases[] = {{3, 2, 1, 1}, {3, 3, 100, 0}, {3, 5, 98, 0}, {0, 250, 50, 0}};
  for (const auto& [stock, sold, left, firstStock] : cases) {
    GameApp::s_OnSaleNum = stock;
    GameApp::s_OnSaleTimes = 1;
    weekly_offer::OnSaleMin(sold);
    EXPECT_EQ(GameApp::s_OnSaleNum, left);
    EXPECT_EQ(GameApp::s_OnSaleTimes, firstStock);
  }
}

class ShopTest : public MenusTest {
 protected:
  void LaunchToShop(const std::function<void()>& save = {}) {
    LaunchToHome(save);
    Open(0, -1, true);
  }
  // An open detail panel is closed before the next good is sought. A failed ASSERT_TRUE leaves
  // only this helper; the calling test goes on.
  void LookAt(int good) {
    if (Shop().IsDetailOpen()) PressAndSettle("On6");
    ASSERT_TRUE(OpenGood(session, good));
  }
};

// The rows build on each other: 5000 - 300 - 260 = 4440 coins, then 100 - 50 - 30 = 20 medals.
TEST_F(ShopTest, EveryDealOutlivesARestart) {
  LaunchToShop([] {
    GameApp::s_Money = 5000;
    GameApp::s_Medal = 100;
    GameApp::s_Healbox = 0;
    GameApp::s_HeroType = kRanger;
  });
  const struct {
    int good;
    // A reference, so the check reads the field after the restart, not a copy from when the table
    // was made.
    const int& value;
    int expected;
    int coins;
    int medals;
  } deals[] = {
      {kHealBox, GameApp::s_Healbox, 1, 4700, 100},
      {kGrenade, GameApp::s_GrenadeNum, 1, 4440, 100},
      {kCrossbow, GameApp::s_BulletNum[kCrossbow], 70, 4440, 50},
      {kThornSickle, GameApp::s_WeaponOwn[kThornSickle], 1, 4440, 20},
  };
  for (const auto& [good, value, expected, coins, medals] : deals) {
    SCOPED_TRACE(good);
    LookAt(good);
    Press("tu3/goumai.png");
    RestartToHome();
    EXPECT_EQ(value, expected);
    EXPECT_EQ(GameApp::s_Money, coins);
    EXPECT_EQ(GameApp::s_Medal, medals);
    Open(0, -1, true);
  }
}

TEST_F(ShopTest, TheRangersGearOutlivesARestartAndTheMenusBeforeAndAfterHeIsChosen) {
  // A save from when the hero was kept only by the battle's exit dialog: the ranger's gear, and
  // the soldier who left last that way.
  LaunchToHome([] {
    for (int weapon : {kWarAxe, kCrossbow}) GameApp::s_WeaponOwn[weapon] = 1;
    GameApp::s_WeaponUse = {kWarAxe, kCrossbow, 0};
  });
  const auto expectGear = [](std::string_view when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(engine::store::GetInt("l0"), kWarAxe);
    EXPECT_EQ(engine::store::GetInt("l1"), kCrossbow);
    EXPECT_THAT(GameApp::s_WeaponUse, testing::ElementsAre(kWarAxe, kCrossbow, testing::_));
  };
  Press("tu7/shop.png");
  ASSERT_TRUE(AwaitMenus(session));
  expectGear("in the shop from the home screen");

  PressAndSettle("On5");
  Press("tu7/play.png");
  session.wait(1);
  Tap({580, 200});
  ASSERT_TRUE(AwaitMenus(session));
  expectGear("on the carousel as the ranger");

  RestartToHome();
  EXPECT_EQ(GameApp::s_HeroType, kRanger);
  Press("tu7/shop.png");
  ASSERT_TRUE(AwaitMenus(session));
  expectGear("in the shop after a restart");
  EXPECT_TRUE(Shows("tu3/qiang2/13.png"));
}

// The tap at 400 picks the robot. Reading the store shows that the hero and his new blade are
// saved without a restart.
TEST_F(ShopTest, AChosenHeroIsGivenWhatHeCanHold) {
  LaunchToHome([] { GameApp::s_HeroType = kRanger; });
  Press("tu7/play.png");
  session.wait(1);
  Tap({400, 200});
  ASSERT_TRUE(AwaitMenus(session));
  EXPECT_EQ(engine::store::GetInt("_g"), kRobot);
  EXPECT_EQ(engine::store::GetInt("l0"), kRocketFist);
}

// The gun for 500, its upgrades for 750, 1000 and 1250 and 300 bullets for 1200 leave 5300 coins.
// The gun itself brings 90 bullets.
TEST_F(ShopTest, AGunIsBoughtUpgradedStockedAndEquipped) {
  LaunchToShop([] { GameApp::s_Money = 10000; });
  LookAt(kSmg);
  Press("tu3/goumai.png");
  for (int level = 0; level < kMaxWeaponLevel; ++level) Press("tu3/shengji.png");
  EXPECT_TRUE(Shows("tu3/max.png"));
  Press("tu3/wuqizidan1.png");
  Press("tu3/buy/2.png");
  Press("tu3/wuqizidan2.png");
  Press("tu3/zhuangbei1.png");
  Press("On6");
  EXPECT_TRUE(Shop().IsDetailOpen());
  EXPECT_TRUE(Await("tu3/qiang2/4.png"));

  RestartToHome();
  EXPECT_EQ(GameApp::s_WeaponUse[kGunSlot], kSmg);
  EXPECT_EQ(GameApp::s_WeaponLevel[kSmg], 3);
  EXPECT_EQ(GameApp::s_BulletNum[kSmg], 90 + 300);
  EXPECT_EQ(GameApp::s_Money, 10000 - 500 - 750 - 1000 - 1250 - 1200);
}

// The first back key closes the detail panel, the second leaves the shop. Level 6 is open in the
// save, so the level page comes up with that level in its first place.
TEST_F(ShopTest, TheBackKeyLeavesAShopOpenedFromAResultForTheLevelPage) {
  LaunchToHome([] { GameApp::s_LevelOpen.set(6, kLevelOpen); });
  Open(1, 0, true);
  ASSERT_TRUE(OpenGood(session, kPistol));
  session.back();
  session.wait(1);
  EXPECT_TRUE(Shop().IsActive());
  EXPECT_FALSE(Shop().IsDetailOpen());
  session.back();
  session.wait(2);
  ASSERT_TRUE(CMainMenu::GetMenuShop());
  EXPECT_FALSE(Shop().IsActive());
  EXPECT_TRUE(OnLevelPage());
  TapLevel(session, 0);
  EXPECT_EQ(StartedLevel(), 6);
}

// A page turns only beyond 80 pixels: -80 stays, -81 turns. Page 0 has none before it, so 81 to
// the right changes nothing, and 15 pixels are already too many for a tap.
TEST_F(ShopTest, GesturesHaveTheirThresholds) {
  LaunchToShop();
  const auto drag = [&](float pixels) {
    const engine::Vec2 start = ToWindow({200, 359});
    session.swipe(start, start + engine::Vec2{pixels, 0}, 4);
    session.wait(1);
  };
  drag(81);
  drag(-80);
  EXPECT_EQ(Shop().Page(), 0);
  drag(-81);
  EXPECT_EQ(Shop().Page(), 1);
  drag(15);
  EXPECT_FALSE(Shop().IsDetailOpen());

  EXPECT_FALSE(OpenGood(session, kTripleCrossbow));
  TurnShopPage(session);
  EXPECT_EQ(Shop().Page(), 5);
  Tap({440, 229});
  EXPECT_TRUE(Shows("tu14/qidai.png"));
}

// The pistol's shots are still in flight 2.9 seconds after the tap; by 3.6 seconds the last of
// them must be gone too.
TEST_F(ShopTest, TheBottomBarShowsAnEquippedWeaponAndAGunFiresForThreeSeconds) {
  LaunchToShop();
  Tap({250, 25});
  session.wait(1);
  EXPECT_EQ(Shop().ShownGood(), kMachete);
  EXPECT_EQ(Shop().Preview().shots().count(), 0);

  Tap({355, 25});
  session.wait(2.9f);
  EXPECT_EQ(Shop().ShownGood(), kPistol);
  EXPECT_GT(Shop().Preview().shots().count(), 0);
  session.wait(0.7f);
  EXPECT_EQ(Shop().Preview().shots().count(), 0);
}

TEST_F(ShopTest, ClusterFragmentsDoNotPileUp) {
  LaunchToShop();
  LookAt(kClusterLauncher);
  session.wait(5);
  EXPECT_EQ(Shop().Preview().shots().count(), 0);
}

// The bounds allow at most 3 sales an hour out of 200. Noon on the 8th is 36 hours into its week,
// so at least 200 - 108 = 92 are left; noon on the 14th is 12 hours into the next, so at least
// 164.
TEST_F(ShopTest, TheOfferChangesWithTheWeekAndDrainsWithTheHours) {
  // It is noon on the 1st: the first visit counts as part of a week that began without stock.
  LaunchToShop();
  EXPECT_THAT(GameApp::s_OnSaleNum, AllOf(Ge(1), Le(100)));
  EXPECT_TRUE(Shows("tu3/onsale/jiatui.png"));

  const auto visitAfter = [&](int days) {
    session.advanceClock(days * kDay);
    session.restart();
    GameApp::LoadAll();
    Open(0, -1, true);
  };
  visitAfter(7);
  const int offer = weekly_offer::Weapon();
  const int stock = GameApp::s_OnSaleNum;
  EXPECT_THAT(kWeeklyOffers, testing::Contains(offer));
  EXPECT_THAT(stock, AllOf(Ge(200 - 3 * 36), Le(199)));
  EXPECT_TRUE(Shows("tu3/onsale/xianshi.png"));

  visitAfter(0);
  EXPECT_EQ(GameApp::s_OnSaleNum, stock);
  // Now 156 hours into the same week: the offer stays, and at most 100 are left, be it of the
  // first stock or of a refill.
  visitAfter(5);
  EXPECT_EQ(weekly_offer::Weapon(), offer);
  EXPECT_LE(GameApp::s_OnSaleNum, 100);
  visitAfter(1);
  EXPECT_THAT(GameApp::s_OnSaleNum, AllOf(Ge(200 - 3 * 12), Le(200)));
  EXPECT_EQ(GameApp::s_OnSaleTimes, 1);
}

TEST_F(ShopTest, ThePanelSellsTheOfferOnlyToItsHero) {
  LaunchToHome([] {
    GameApp::s_ShopOnSell[0] = kTriBlaster;
    GameApp::SaveOnSale();
  });
  Open(0, -1, true);
  Press("tu3/onsale/anniu1.png");
  EXPECT_EQ(GameApp::s_Money, 2000);

  GameApp::s_HeroType = kRobot;
  Open(0, -1, true);
  // Read after Open, since a visit can itself lower the stock.
  const int stock = GameApp::s_OnSaleNum;
  Press("tu3/onsale/anniu1.png");
  EXPECT_EQ(GameApp::s_Money, 2000 - 1200);
  EXPECT_EQ(GameApp::s_OnSaleNum, stock - 1);
  EXPECT_TRUE(Shows("tu3/onsale/yihuode.png"));
}

class ShopGuideTest : public MenusTest {
 protected:
  void LaunchToGuide(int coins = 2000, HeroType hero = kSoldier) {
    Launch([=] {
      GameApp::s_FirstLogin = kStageShopGuide;
      GameApp::s_Money = coins;
      GameApp::s_HeroType = hero;
    });
    ReachShop();
  }
  void ReachShop() { ASSERT_TRUE(PassComic(session) && AwaitMenus(session)); }
  // Stops after 30 moves, so a guide that never gets there fails the test instead of hanging it.
  // `done` is asked before each move, so a state already reached costs none.
  void ObeyUntil(const std::function<bool()>& done) {
    for (int move = 0; move < 30 && !done(); ++move) ObeyShopGuide(session);
    ASSERT_TRUE(done());
  }
  void ObeyUntil(ShopGuideStep step) {
    ObeyUntil([step] { return Shop().Guide().step() == step; });
  }
  void ExpectToEndWith(int coins) {
    ASSERT_TRUE(FinishShopGuide(session));
    PressAndSettle("On5");
    EXPECT_TRUE(Shows("tu/a1.png"));
    session.restart();
    GameApp::LoadAll();
    EXPECT_EQ(GameApp::s_FirstLogin, kStageFirstLevel);
    EXPECT_EQ(GameApp::s_Money, coins);
  }
};

// Stray input is tried at three points of the script. The final sum shows that none of it bought
// anything: 500 + 750 + 240 + 240 = 1730.
TEST_F(ShopGuideTest, NothingOutsideTheScriptWorks) {
  LaunchToGuide();
  ObeyUntil(ShopGuideStep::kPick);
  PressAndSettle("On5");
  for (int press = 0; press < 2; ++press) {
    session.back();
    session.wait(1.5f);
    ASSERT_TRUE(CMainMenu::GetMenuShop() && Shop().IsActive());
  }
  TurnShopPage(session);
  TurnShopPage(session, false);
  Tap({200, 229});
  Tap({250, 25});
  EXPECT_EQ(Shop().Page(), 3);
  EXPECT_FALSE(Shop().IsDetailOpen());

  ObeyUntil(ShopGuideStep::kEquip);
  for (const auto button : {"tu3/shengji.png", "tu3/wuqizidan1.png", "On6"}) Press(button);
  ObeyUntil(ShopGuideStep::kPacks);
  for (const auto button : {"tu3/buy/2.png", "tu3/buy/3.png", "On6"}) Press(button);
  ExpectToEndWith(2000 - 1730);
}

// The sums are those after the gun, the upgrade and two payments of 240 for packs. If a restart
// led to paying again, the guide could not end with 270.
TEST_F(ShopGuideTest, ARestartAfterAnyStepRepeatsNoPurchase) {
  LaunchToGuide();
  for (const int coins : {1500, 750, 510, 270}) {
    ObeyUntil([coins] { return GameApp::s_Money == coins; });
    session.restart();
    ReachShop();
  }
  ExpectToEndWith(270);
  EXPECT_EQ(GameApp::s_WeaponUse[kGunSlot], kSmg);
}

// After the gun for 500, the remaining 200 coins are too few for the upgrade at 750. Packs take
// 120, and the last 80 buy no more.
TEST_F(ShopGuideTest, AnUpgradeAndPacksThatCannotBePaidForArePassed) {
  LaunchToGuide(700);
  ExpectToEndWith(700 - 500 - 120);
}

TEST_F(ShopGuideTest, AGunThatCannotBePaidForIsPassed) {
  LaunchToGuide(499);
  ExpectToEndWith(499);
}

TEST_F(ShopGuideTest, AHeroWhoCannotHoldTheGunIsLetGo) {
  LaunchToGuide(2000, kRanger);
  ExpectToEndWith(2000);
}

}  // namespace
