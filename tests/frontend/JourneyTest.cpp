// A new player's first visit, from the launch to the quit, played by touches alone.
#include "MenusFixture.h"
#include "battle/overlays/ccbGameoverMenu.h"
#include "battle/overlays/ccbGetItemLayer.h"
#include "engine/storage/Store.h"
#include "tools/playtest/shooter/Bot.h"
#include "tools/playtest/shooter/LevelRun.h"

using namespace playtest;

namespace {

// What a player would miss after a restart, by name.
std::map<std::string, int> Belongings() {
  std::map<std::string, int> belongings{
      {"coins", GameApp::s_Money},
      {"medals", GameApp::s_Medal},
      {"grenades", GameApp::s_GrenadeNum},
      {"heal boxes", GameApp::s_Healbox},
      {"refills", GameApp::m_Sell2},
      {"hero", GameApp::s_HeroType},
      {"kills", GameApp::s_KillMonster},
      {"level 0", GameApp::s_LevelOpen[0]},
      {"level 0 stars", GameApp::s_LevelStar[0]},
      {"level 1", GameApp::s_LevelOpen[1]},
      {"free spin", GameApp::s_PrizeFree},
      {"streak", GameApp::s_PrizeDayNum},
      {"blade", GameApp::s_WeaponUse[kBladeSlot]},
      {"gun", GameApp::s_WeaponUse[kGunSlot]},
  };
  for (int weapon = 0; weapon < kWeaponCount; ++weapon) {
    const std::string name = "weapon " + std::to_string(weapon);
    belongings[name + " owned"] = GameApp::s_WeaponOwn[weapon];
    belongings[name + " level"] = GameApp::s_WeaponLevel[weapon];
    belongings[name + " bullets"] = GameApp::s_BulletNum[weapon];
  }
  return belongings;
}

class Journey : public MenusTest {
 protected:
  // Plays the battle that is loading until the offer shows after the win; false when it is lost.
  bool WinTheBattle() {
    constexpr int kReadingFrames = 20;  // Before a guide's board takes a tap.
    if (!session.waitFor([] { return CGameControler::GetGameControler(); }, 6)) return false;
    const engine::Ref<CGameControler> game = CGameControler::GetGameControler();
    Bot bot(session, *game);
    int reading = 0;
    for (int frame = 0; frame < 15 * 60 * engine::kStepsPerSecond; ++frame) {
      if (game->phase.panelOpen || game->phase.heroDead) return false;
      if (game->overlays.offer && game->overlays.offer->IsShown()) {
        return game->overlays.result->IsWin();
      }
      reading = game->guide.paused ? reading + 1 : 0;
      if (reading == 0 || reading > kReadingFrames) bot.play();
      session.step();
    }
    return false;
  }
  void RestartIntoTheGuide() {
    session.restart();
    ASSERT_TRUE(PassComic(session));
  }
};

TEST_F(Journey, ANewPlayersFirstVisitIsAllThereAfterARestart) {
  session.launch(host::ApplicationOf({}));
  ASSERT_TRUE(session.waitFor([this] { return Shows("tu16/mianfei.png"); }, 40))
      << "the comic leads to the home screen and its free spin";
  Press("tu16/spin.png");
  ASSERT_TRUE(Await("tu17/card.png"));
  // A prize that spins again keeps the machine for another spin.
  ASSERT_TRUE(session.waitFor([this] { return !Shows("tu16/zhuanpan/machine.png"); }, 60));

  Press("tu7/shop.png");
  ASSERT_TRUE(AwaitMenus(session));
  ASSERT_TRUE(OpenGood(session, kGrenade));
  Press("tu3/goumai.png");
  EXPECT_EQ(GameApp::s_GrenadeNum, 1);
  for (const auto& [weapon, upgrades] : {std::pair{kMachete, 3}, {kPistol, 2}}) {
    PressAndSettle("On6");
    ASSERT_TRUE(OpenGood(session, weapon));
    for (int upgrade = 0; upgrade < upgrades; ++upgrade) Press("tu3/shengji.png");
    EXPECT_EQ(GameApp::s_WeaponLevel[weapon], upgrades);
  }
  // The first closes the pistol's view.
  for (int press = 0; press < 2; ++press) {
    session.back();
    session.wait(1);
  }
  ASSERT_TRUE(session.waitFor([this] { return session.findButton("tu7/play.png"); }, 10));

  Press("tu7/play.png");
  session.wait(1);
  Tap({220, 200});
  ASSERT_TRUE(AwaitMenus(session));
  TapCentreCard(session);
  session.wait(2.5f);
  TapLevel(session, 0);
  ASSERT_TRUE(WinTheBattle());
  Press("tu18/close.png");
  Press("tu5/map.png");
  ASSERT_TRUE(AwaitMenus(session));
  const auto earned = Belongings();
  EXPECT_EQ(earned.at("hero"), kSoldier);
  EXPECT_EQ(earned.at("level 0"), kLevelCleared);
  EXPECT_GT(earned.at("level 0 stars"), 0);
  EXPECT_EQ(earned.at("level 1"), kLevelOpen);
  EXPECT_GT(earned.at("kills"), 0);

  for (int step = 0; step < 2; ++step) {
    session.back();
    session.wait(2);
  }
  Press("tu7/quit.png");
  ASSERT_TRUE(session.hasQuit());

  RestartToHome();
  EXPECT_EQ(Belongings(), earned);
}

TEST_F(Journey, TheTutorialAndEachStageOfTheGuideGoOnAfterARestart) {
  ASSERT_TRUE(PlayLevel(session, kTutorialLevel, kSoldier));

  // The hero choice fits the robot's first part, and the title leads to a spin that must be taken.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(Await("tu16/mianfei.png"));
    EXPECT_EQ(GameApp::s_FirstLogin, kStageHeroGuide);
    if (visit == 0) RestartIntoTheGuide();
  }
  EXPECT_EQ(engine::store::GetString("bc0"), "1");
  Press("tu16/close.png");
  Press("tu16/spin.png");
  ASSERT_TRUE(session.waitFor([] { return CMainMenu::GetScene(); }, 60));

  // The shop's guide goes on where it was left.
  ASSERT_TRUE(AwaitMenus(session));
  const int coins = GameApp::s_Money;
  for (int move = 0; move < 30 && GameApp::s_Money == coins; ++move) ObeyShopGuide(session);
  ASSERT_LT(GameApp::s_Money, coins);
  EXPECT_EQ(GameApp::s_FirstLogin, kStageShopGuide);
  RestartIntoTheGuide();
  ASSERT_TRUE(AwaitMenus(session));
  ASSERT_TRUE(FinishShopGuide(session));
  EXPECT_EQ(GameApp::s_WeaponUse[kGunSlot], kSmg);

  // The carousel's guide leads to the first level.
  EXPECT_EQ(GameApp::s_FirstLogin, kStageFirstLevel);
  RestartIntoTheGuide();
  ASSERT_TRUE(AwaitMenus(session));
  TapCentreCard(session);
  session.wait(2.5f);
  session.tap(CMainMenu::GetScene()->children().back()->position());  // Under the finger.
  ASSERT_TRUE(WinTheBattle());
  EXPECT_EQ(GameApp::s_FirstLogin, kStageGuideDone);

  session.restart();
  ASSERT_TRUE(ReachHome(session));
  EXPECT_EQ(GameApp::s_LevelOpen[1], kLevelOpen);
  EXPECT_EQ(GameApp::s_WeaponUse[kGunSlot], kSmg);
  EXPECT_EQ(GameApp::s_Hero3Array[0], 1);
}

}  // namespace
