// From the launch to the first screen that waits for the player, and the hero choice.
#include "battle/CGameControler.h"
#include "engine/storage/Store.h"
#include "frontend/CMainMenu.h"
#include "frontend/heroes/ccbChoseHero.h"
#include "frontend/home/ccbLoginMenu.h"
#include "tests/frontend/HomeFixture.h"

using namespace engine;

namespace {

using StartUp = HomeTest;

// The tap two seconds into the comic must not bring up dianji1.png, and the comic has to run on to
// king.jpg. The free spin follows without any further input.
TEST_F(StartUp, ANewPlayerWatchesTheWholeComicAndGetsAFreeSpin) {
  session.launch(host::ApplicationOf({}));
  session.wait(2);
  Tap(kDesignCentre);
  EXPECT_FALSE(Shows("tu12/dianji1.png"));
  ASSERT_TRUE(Await("tu12/comic/king.jpg"));

  ASSERT_TRUE(Await("tu16/mianfei.png"));
  EXPECT_EQ(store::GetString("f"), "6");
  EXPECT_EQ(GameApp::PlayerName(), "NP0000");
  EXPECT_EQ(GameApp::s_Money, 2000);
  EXPECT_EQ(GameApp::s_PrizeDayNum, 1);
}

TEST_F(StartUp, TheTutorialOptionLeadsANewPlayerIntoTheTutorialBattle) {
  session.launch(host::ApplicationOf({.tutorial = true}));
  const auto inBattle = [] {
    return std::ranges::any_of(Director::get().runningScene()->children(),
                               [](Node* child) { return dynamic_cast<CGameControler*>(child); });
  };
  // One frame runs before inBattle is first asked, because it goes through the running scene
  // without a null check.
  session.step();
  EXPECT_TRUE(session.waitFor(inBattle, 3));
  EXPECT_EQ(store::GetString("a"), "2000");
  EXPECT_EQ(GameApp::s_FirstLogin, kStageNewPlayer);
}

// 4321 differs from the 2000 coins of a new game, so finding it shows that the save was loaded.
// The hero guide opens the hero choice and no menu scene; the other two stages do the reverse.
TEST_F(StartUp, TheGuideStagesResumeWithTheSaveLoaded) {
  for (int stage : {kStageHeroGuide, kStageShopGuide, kStageFirstLevel}) {
    native::ShutDown();
    Launch([stage] {
      GameApp::s_FirstLogin = stage;
      GameApp::s_Money = 4321;
    });
    ASSERT_TRUE(playtest::PassComic(session));
    session.wait(1);
    EXPECT_EQ(GameApp::s_Money, 4321) << "stage " << stage;
    EXPECT_EQ(ccbChoseHero::s_pccbChoseHero != nullptr, stage == kStageHeroGuide);
    EXPECT_EQ(CMainMenu::GetScene() != nullptr, stage != kStageHeroGuide);
  }
}

TEST_F(StartUp, TheHeroGuideAwardsAPartThenForcesASpinThatLeadsToTheShop) {
  Launch([] { GameApp::s_FirstLogin = kStageHeroGuide; });
  ASSERT_TRUE(playtest::PassComic(session));
  Tap({700, 200});
  ASSERT_TRUE(Await("tu16/mianfei.png"));
  EXPECT_EQ(GameApp::s_HeroType, kSoldier);
  EXPECT_EQ(store::GetString("bb"), "5");
  EXPECT_EQ(store::GetString("bc0"), "1");

  Press("tu16/close.png");
  // Closing the free spin panel does not let the player off: the menus come only after this spin,
  // which gets up to 60 seconds.
  Press("tu16/spin.png");
  ASSERT_TRUE(session.waitFor([] { return CMainMenu::GetScene(); }, 60));
  EXPECT_EQ(store::GetString("f"), "3");
}

TEST_F(StartUp, TheFirstTapOnTheHeroChoiceHolds) {
  Launch();
  for (const auto& [x, hero] : {std::pair{580.f, kRanger}, {400.f, kRobot}, {220.f, kSoldier}}) {
    RestartToHome();
    Press("tu7/play.png");
    session.wait(1);
    Tap({x, 200});
    // A second tap on the mirrored place: 580 gives 210, on the soldier's side, and 220 gives 570,
    // on the ranger's. The robot's 400 gives 390, so he is tapped twice. The hero of the first tap
    // must stay.
    Tap({790 - x, 200});
    ASSERT_TRUE(session.waitFor([] { return CMainMenu::GetScene(); }));
    EXPECT_EQ(GameApp::s_HeroType, hero);
  }
}

TEST_F(StartUp, TheBackKeyLeavesTheHeroChoiceAndThenTheGame) {
  LaunchToHome();
  Press("tu7/play.png");
  session.wait(1);
  session.back();
  // The home screen has to be back within a tenth of a second, and this first back key must not
  // quit.
  EXPECT_TRUE(session.waitFor([] { return ccbLoginMenu::s_pLogin; }, 0.1f));
  EXPECT_FALSE(session.hasQuit());
  session.back();
  EXPECT_TRUE(session.hasQuit());
}

}  // namespace
