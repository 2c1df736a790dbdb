// From screen to screen, and what is kept on the way.
#include <sqlite3.h>

#include "tank/Equipment.h"
#include "tank/scenes/ChapterScene.h"
#include "tank/units/KVTankBoss.h"
#include "tests/tank/TankFixture.h"
#include "tools/playtest/shooter/FrontEnd.h"

namespace tank {
namespace {

using namespace playtest;
using testing::ElementsAre;
using Flow = TankTest;
using Outcome = GameScene11::Outcome;

// Walks through the screens by pressing their buttons, then reads the settings to see what each
// screen left behind. Most tests use the fixture, entering at the chapter map with launch() or
// straight in a stage with start(). NewPlayer opens its own session, because it needs the
// shooter's save written before the tank game first starts. RowsOf looks into the database file
// itself, so tests that expect fresh values there call Flush first.
constexpr const char* kClose = "shop/closePic1.png";

// Every row of a save, read behind the game's back.
std::map<std::string, std::string> RowsOf(const std::string& directory) {
  std::map<std::string, std::string> rows;
  // sqlite3_exec takes a plain function pointer, so the lambda can capture nothing and gets the
  // map through the untyped argument. Returning anything but 0 would abort the query.
  const auto add = [](void* rows, int, char** cells, char**) {
    (*static_cast<std::map<std::string, std::string>*>(rows))[cells[0]] = cells[1];
    return 0;
  };
  sqlite3* database = nullptr;
  sqlite3_open((directory + "/save.db").c_str(), &database);
  sqlite3_exec(database, "SELECT key, value FROM settings", add, &rows, nullptr);
  sqlite3_close(database);
  return rows;
}

TEST(NewPlayer, KeepsStarsGoldAndUpgradesAndLeavesTheShootersSaveAlone) {
  Session session;
  PrepareShooterSave([] {});
  engine::store::Flush();
  const auto shooters = RowsOf(session.dataDirectory());
  // With no rows to compare, the superset check at the end would hold whatever the tank game did
  // to the save.
  ASSERT_FALSE(shooters.empty());

  session.launch(host::ApplicationOf({.tank = true}));
  ASSERT_TRUE(ReachChapterMap(session));
  ASSERT_TRUE(PlayTankTutorial(session));
  // Read before the purchase, since the price moves on with the level and the sum below needs what
  // was really paid.
  const int price = Equipment(Equipment::readTable(), kTracksRow).price();
  while (saved::kMoney.get() < price) {  // Kills pay by chance.
    ASSERT_TRUE(EnterStage(session, 1));
    ASSERT_EQ(FightStage(session), 3);
    ASSERT_TRUE(session.press(kReturnButton.normal));
  }
  const int earned = saved::kMoney.get();
  ASSERT_TRUE(BuyUpgrades(session));

  session.restart();
  ASSERT_TRUE(ReachChapterMap(session));
  EXPECT_FALSE(session.findButton("skip.png"));
  EXPECT_TRUE(session.findButton("stageGold.png"));
  // Stage 1 may have been won several times with three stars, yet the total counts its best result
  // once.
  EXPECT_EQ(saved::kStars.get(), 3);
  EXPECT_EQ(saved::kMoney.get(), earned - price);
  EXPECT_EQ(saved::kAirStrikes.get(), 3);
  ASSERT_TRUE(EnterStage(session, 2));
  EXPECT_TRUE(session.findSprite("tank/trackwheel2.png"));
  EXPECT_GT(Battlefield::current()->player()->speed(), 4.5f);
  EXPECT_THAT(RowsOf(session.dataDirectory()), testing::IsSupersetOf(shooters));
}

TEST_F(Flow, AStageEndsOnce) {
  start(1, {{"count", "0"}});
  // isAlive is what deals the damage: it takes the hit and tells whether the tank survived it.
  player().isAlive(kOverwhelming);
  enterPortal();
  session.wait(2);
  EXPECT_EQ(battle().outcome(), Outcome::kLost);
  EXPECT_EQ(saved::StarsOfStage(1).get(), 0);

  ASSERT_TRUE(session.press("restart.png"));
  ASSERT_TRUE(session.waitFor([] { return battle().isUnderWay(); }));
  // Listening starts only after the restart, so the list holds the sounds of this one ending. A
  // defeat after the win would add to it or change the outcome.
  listen();
  enterPortal();
  player().isAlive(kOverwhelming);
  session.wait(2);
  EXPECT_EQ(battle().outcome(), Outcome::kWon);
  EXPECT_THAT(heard, ElementsAre("mp3/sfx_victory.mp3"));
}

TEST_F(Flow, AWinShowsItsStarsAndLeadsOnUntilTheChapterEnds) {
  start(9, {{"count", "0"}, {"mission1", "14"}, {"mission2", "13"}, {"mission3", "15"}});
  // Broken tiles leave the battle's list, so the loop walks a copy of it.
  for (engine::Sprite* tile : Tiles(battle().breakableTiles())) battle().breakTile(tile, 0.1f);
  enterPortal();
  EXPECT_THAT(battle().missionResults(), ElementsAre(true, false, false));
  ASSERT_TRUE(session.press(kContinueButton.normal));
  EXPECT_EQ(Game().getStage(), 10);

  for (const char* wayOut : {kClose, kContinueButton.normal}) {  // The gift comes only once.
    start(10);
    // Stage 10 closes the chapter and has a boss, which has to fall before the portal counts as a
    // win.
    battle().boss()->isAlive(kOverwhelming);
    enterPortal();
    ASSERT_TRUE(session.press(wayOut));
    session.wait(0.5f);
    EXPECT_TRUE(session.findSprite("Chapter_2.png"));
    EXPECT_EQ(saved::kAirStrikes.get(), 1);
  }
  EXPECT_TRUE(saved::CloudFaded(2).get());
}

TEST_F(Flow, AnExchangeNeedsMoreThanItsPrice) {
  saved::kMoney.set(1000);
  start(1, {{"count", "1"}});
  battle().updateRemainder();
  ASSERT_TRUE(session.press(kAllyLook.pictures.normal));
  ASSERT_TRUE(session.press("shop/exchange.png"));
  listen();
  ASSERT_TRUE(session.press("shop/exchange.png"));
  EXPECT_THAT(heard, ElementsAre("mp3/sfx_money.mp3", "mp3/sfx_click.mp3"));
  // One exchange takes 500 of the 1000 gold. The 500 left only equal the price, so the other press
  // buys nothing.
  EXPECT_EQ(saved::kAllies.get(), 1);
  ASSERT_TRUE(session.press(kClose));
  enterPortal();
  EXPECT_EQ(battle().outcome(), Outcome::kWon);
  EXPECT_EQ(saved::kMoney.get(), 500);
}

TEST_F(Flow, ThePauseMenuSwitchesControlsAndSwallowsTouches) {
  start();
  ASSERT_TRUE(session.press("menu_pause.png"));
  // In play a tap on the field fires a shell. Under the menu it must not, which the shell count at
  // the end of the test checks.
  session.tap({1200, 400});
  ASSERT_TRUE(session.press("switch1.png"));
  EXPECT_EQ(saved::kControlType.get(), kDragControl);
  EXPECT_FALSE(battle().joystick()->isVisible());
  ASSERT_TRUE(session.press("switch2.png"));
  EXPECT_TRUE(battle().joystick()->isVisible());
  ASSERT_TRUE(session.press(kContinueButton.normal));
  session.wait(0.4f);
  EXPECT_TRUE(battle().isUnderWay());
  EXPECT_EQ(KVTools::getBullet(), 0);
}

TEST_F(Flow, TheMapOpensOnlyReachedStagesAndNeverScrollsPastItsEnds) {
  saved::kReachedStage.set(2);
  launch();
  EXPECT_FALSE(OpenBriefing(session, 3));
  const engine::Sprite* first = session.findSprite("Chapter_1.png");
  for (const auto& [from, to, end] : {std::tuple{100.f, 1100.f, 0}, {1100.f, 100.f, -4 * 1280}}) {
    // Four page turns reach the fifth chapter, so the fifth swipe pushes against the end. The
    // first chapter's picture then lies four pages of 1280 to the left, or at 0 on the way back.
    for (int swipe = 0; swipe < 5; ++swipe) session.swipe({from, 20}, {to, 20});
    session.step(5);
    EXPECT_EQ(first->worldBox().x, end);
  }
}

// Every save that players hold keeps their gold and progress under these names.
TEST_F(Flow, GoldAndProgressLieUnderTheNamesThatOlderSavesHold) {
  // Written as raw text under the literal names, not through the saved settings, so that a renamed
  // key would fail here.
  engine::store::SetString("money", "1234");
  engine::store::SetString("passedstage", "12");
  launch();
  EXPECT_FALSE(OpenBriefing(session, 13));
  ASSERT_TRUE(EnterStage(session, 12));
  EXPECT_EQ(battle().gold(), 1234);

  start(12, {{"count", "0"}});
  // The stage starts with the saved 1234, and 6 more make the 1240 that the win writes. Winning
  // stage 12 also moves the reached stage from 12 to 13.
  battle().addGold(6);
  enterPortal();
  ASSERT_EQ(battle().outcome(), Outcome::kWon);
  engine::store::Flush();
  EXPECT_THAT(RowsOf(session.dataDirectory()),
              testing::IsSupersetOf({std::pair<const std::string, std::string>("money", "1240"),
                                     {"passedstage", "13"}}));
}

TEST_F(Flow, SavedValuesOutOfRangeAreClamped) {
  saved::kReachedStage.set(999);
  saved::StarsOfStage(50).set(7);
  saved::StarsOfStage(49).set(-1);
  saved::kArmourLevel.set(12);
  saved::kTrackLevel.set(-3);
  launch();
  EXPECT_TRUE(session.findButton("stageGold.png"));
  ASSERT_TRUE(BuyUpgrades(session));
  ASSERT_TRUE(EnterStage(session, 50));
  session.step();
  // Picture numbers run one above the level, as the first track upgrade shows trackwheel2. Armour
  // level 12 is held to 5, hence body6.
  EXPECT_TRUE(session.findSprite("tank/body6.png"));
}

TEST_F(Flow, TheSettingsSilenceTheGameAndTheBackKeyQuitsOnlyFromTheMenu) {
  launch();
  // On the map the back key must not quit: the next line still has to find the map's own back
  // button.
  session.back();
  ASSERT_TRUE(session.press(kBackButton.normal));
  EXPECT_EQ(engine::audio::CurrentMusic(), "mp3/music_theme.mp3");
  for (const char* button : {"sound.png", "open.png", "open.png", kClose}) {
    ASSERT_TRUE(session.press(button));
  }
  // Lets the closing of the settings finish, so that none of its sounds falls into the list that
  // must stay empty.
  session.wait(0.4f);
  listen();
  ASSERT_TRUE(ReachChapterMap(session));
  ASSERT_TRUE(session.press(kBackButton.normal));
  session.wait(0.4f);
  EXPECT_THAT(heard, ElementsAre());
  EXPECT_EQ(engine::audio::CurrentMusic(), "");
  session.back();
  EXPECT_TRUE(session.hasQuit());
}

}  // namespace
}  // namespace tank
