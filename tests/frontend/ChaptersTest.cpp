/*
 * Checks where cards, level slots and buttons lead, and which battle they build. The two card row
 * tests work on plain values, while the others launch the game on a save that a callback fills in
 * beforehand and then move through the menus by touch. Most outcomes are read through
 * StartedLevel, which runs the game until a battle exists or its wait is over, so an expected
 * nullopt costs the whole wait.
 */
#include "MenusFixture.h"
#include "frontend/chapters/Chapters.h"
#include "frontend/chapters/ccbLevelMenu.h"

using namespace playtest;
using engine::Vec2;

namespace {

// Levels count from zero: 7 clears levels 0 to 6 and leaves 7 open. Levels above the last keep
// whatever the save holds.
void OpenLevelsThrough(int last) {
  for (int level = 0; level < last; ++level) GameApp::s_LevelOpen.set(level, kLevelCleared);
  GameApp::s_LevelOpen.set(last, kLevelOpen);
}

TEST(CardRowTest, CardsShrinkDarkenAndSinkAlongTheArc) {
  const CardPose centre = PoseOnArc(400).value();
  EXPECT_EQ(centre.position, (Vec2{400, 240}));
  EXPECT_EQ(centre.grey, 255);

  // The card is 300 from the centre, and the values agree with a half-width of 500: the height
  // factor is the root of 1 - 0.6 * 0.6, or 0.8, and the grey is 255 * 0.4 = 102.
  const CardPose side = PoseOnArc(700).value();
  EXPECT_FLOAT_EQ(side.position.y, 168 + 72 * 0.8f);
  EXPECT_FLOAT_EQ(side.scale, 0.7f);
  EXPECT_EQ(side.grey, 102);

  // Far out, height and grey rest at their lowest values. At 700 from the centre a card still has
  // a pose, at 701 on either side it has none.
  EXPECT_EQ(PoseOnArc(1100).value().position.y, 168);
  EXPECT_EQ(PoseOnArc(1100).value().grey, 0);
  EXPECT_FALSE(PoseOnArc(1101));
  EXPECT_FALSE(PoseOnArc(-301));
}

TEST(CardRowTest, AReleaseTurnsAtMostOneCardAndComesToRest) {
  // A drag to the left leads to the next card. Fifty is too short to turn and sixty is enough, the
  // first and last cards have no neighbour to turn to, and even 690 turns just one.
  const struct {
    int from;
    float dragged;
    int to;
  } cases[] = {{0, 3, 0},   {0, -50, 0}, {0, -60, 1}, {0, 60, 0},
               {5, -60, 5}, {5, 61, 4},  {2, -690, 3}};
  for (const auto& [from, dragged, to] : cases) {
    SCOPED_TRACE(testing::Message() << from << " by " << dragged);
    CardRow row{.chapter = from, .offset = 400 + dragged, .lastTouch = {400 + dragged, 0}};
    for (int tick = 0; tick < 60; ++tick) {
      // Snapping is repeated on every tick, so the row must not turn a second card while it is
      // still sliding home.
      row.snap();
      row.settle();
    }
    EXPECT_EQ(row.chapter, to);
    EXPECT_EQ(row.offset, 400);
  }
}

using ChaptersTest = MenusTest;

TEST_F(ChaptersTest, OnlyAnOpenCardOpensAndOnlyAnOpenLevelStarts) {
  LaunchToCarousel([] { OpenLevelsThrough(7); });
  TurnCards(session);
  TurnCards(session);
  TapCentreCard(session);
  EXPECT_FALSE(OnLevelPage());

  TurnCards(session, false);
  TapCentreCard(session);
  ASSERT_TRUE(OnLevelPage());
  // A chapter has six levels, so slot 2 of the second chapter is level 8, which is still closed.
  // The swipe starts on level 6, which is cleared, but a finger that moves on to another slot is
  // no tap. One wait covers both attempts.
  TapLevel(session, 2);
  ccbLevelMenu* page = CMainMenu::GetMenuLevel();
  session.swipe(ToWindow(page->Slot(0)->position()), ToWindow(page->Slot(1)->position()));
  EXPECT_EQ(StartedLevel(), std::nullopt);
  TapLevel(session, 1);
  EXPECT_EQ(StartedLevel(), 7);
}

TEST_F(ChaptersTest, TheLevelPageShowsWhatWasEarned) {
  LaunchToHome([] {
    OpenLevelsThrough(5);
    GameApp::s_LevelStar.set(0, 2);
    GameApp::s_LevelUnfire.set(0, 1);
    GameApp::s_LevelStar.set(5, 3);
  });
  Open(0, 0, false);
  // The cast relies on a slot having nothing but sprites as children. Their order is part of what
  // is checked.
  const auto pictures = [](int slot) {
    std::vector<std::string_view> names;
    for (const auto& child : CMainMenu::GetMenuLevel()->Slot(slot)->children()) {
      names.push_back(static_cast<engine::Sprite*>(child)->picture());
    }
    return names;
  };
  EXPECT_THAT(pictures(0), testing::ElementsAre("tu2/xiaoguankai.png", "tu2/suzi/shang.png",
                                                "tu2/2.png", "tu2/xing.png", "tu2/xing.png"));
  // Level 5 is open but not cleared, and the three stars saved for it add no picture.
  EXPECT_THAT(pictures(5), testing::ElementsAre("tu2/di2.png", "tu2/suzi/shang.png"));
}

TEST_F(ChaptersTest, TheFifthChapterAndTheSecretLevelsOnlyShowTips) {
  LaunchToCarousel([] {
    OpenLevelsThrough(24);
    // This gives the first chapter 15 stars and the second none, so the same button answers with a
    // different tip on each.
    for (int level = 0; level < 5; ++level) GameApp::s_LevelStar.set(level, 3);
  });
  Press("tu/tiaozhan.png");
  EXPECT_TRUE(Shows(kComingSoonTip));
  TurnCards(session);
  Press("tu/tiaozhan.png");
  EXPECT_TRUE(Shows("tu/xing.png"));

  // Level 24, the first of this chapter, is open in the save, so the tip does not come from a
  // closed level.
  Open(4, 0, false);
  TapLevel(session, 0);
  EXPECT_TRUE(Shows(kComingSoonTip));
  EXPECT_EQ(StartedLevel(), std::nullopt);
}

TEST_F(ChaptersTest, OnlyTheRangerEntersTheTower) {
  LaunchToHome();
  // The soldier goes first: his attempt must find no battle, and one built for the ranger could
  // still be there.
  for (const HeroType hero : {kSoldier, kRanger}) {
    GameApp::s_HeroType = hero;
    Open(-1, -1, false);
    for (int turn = 0; turn < kChapterCount; ++turn) TurnCards(session);
    TapCentreCard(session);
    EXPECT_EQ(StartedLevel(), hero == kRanger ? std::optional(kTowerLevel) : std::nullopt);
  }
}

TEST_F(ChaptersTest, TheGalleryStartsOnlyBeatenBosses) {
  LaunchToCarousel([] {
    // Levels 5 and 11 end the first two chapters. An open level is not yet beaten, so the first
    // boss stays closed and the second can be started.
    GameApp::s_LevelOpen.set(5, kLevelOpen);
    GameApp::s_LevelOpen.set(11, kLevelCleared);
  });
  EXPECT_FALSE(session.findButton("tu/fangxiang1.png"));
  PressAndSettle("tu/bosses.png");
  Press("tu/fangxiang1.png");
  EXPECT_TRUE(Shows("LevelName/close1.png"));
  EXPECT_FALSE(session.findButton("tu/tiaozhan21.png"));
  TapCentreCard(session);
  EXPECT_EQ(StartedLevel(), std::nullopt);

  Press("tu/fangxiang2.png");
  Press("tu/tiaozhan21.png");
  EXPECT_EQ(StartedLevel(), kFirstGalleryLevel + 1);
}

TEST_F(ChaptersTest, TheGuideAllowsNothingButTheFirstLevel) {
  Launch([] {
    OpenLevelsThrough(6);
    GameApp::s_FirstLogin = kStageFirstLevel;
  });
  ASSERT_TRUE(PassComic(session) && AwaitMenus(session));
  for (const auto button : {"tu/back.png", "tu/shop.png", "tu/bosses.png"}) PressAndSettle(button);
  TurnCards(session);
  EXPECT_EQ(Chapter(), 0);

  TapCentreCard(session);
  // The save has cleared this level, so it is the guide alone that holds it back.
  TapLevel(session, 1);
  EXPECT_EQ(StartedLevel(), std::nullopt);
  session.tap(CMainMenu::GetScene()->children().back()->position());  // Under the finger.
  EXPECT_EQ(StartedLevel(), 0);
  session.restart();
  EXPECT_EQ(GameApp::s_FirstLogin, kStageGuideDone);
}

TEST_F(ChaptersTest, TheBackKeyRetracesTheWayFromTheShopToHome) {
  LaunchToCarousel();
  TapCentreCard(session);
  PressAndSettle("tu/shop.png");
  ASSERT_TRUE(OpenGood(session, kPistol));
  // One picture for each stop on the way back: the shop's list, the level page, the carousel and
  // the home screen.
  for (const auto picture :
       {"tu3/dikuang.png", "tu2/xiaoguankai.png", "tu/a1.png", "tu7/play.png"}) {
    session.back();
    session.wait(2);
    EXPECT_TRUE(Shows(picture)) << picture;
  }
}

TEST_F(ChaptersTest, AHastySecondBackDoesNotStrandTheLevelPage) {
  LaunchToCarousel();
  TapCentreCard(session);
  PressAndSettle("tu/shop.png");
  session.back();
  // The second press comes while the shop is still giving way to the level page. The level must
  // start all the same, so that press may neither lead on to the carousel nor leave the page deaf.
  session.wait(0.7f);
  session.back();
  session.wait(2);
  TapLevel(session, 0);
  EXPECT_EQ(StartedLevel(), 0);
}

TEST_F(ChaptersTest, AChapterWithoutACardStaysInRange) {
  LaunchToHome();
  GameApp::ChangeScene(CMainMenu::StartMenu(9, 0, true));
  // The wait ends early if the chapter is ever other than 0, so its running out is the success.
  // The menu is tested first because it does not exist until the new scene is built.
  EXPECT_FALSE(session.waitFor([] { return CMainMenu::GetMenuMain() && Chapter() != 0; }, 6));
  PressAndSettle("On5");
  EXPECT_TRUE(Shows("tu/a1.png"));
  TapCentreCard(session);
  EXPECT_TRUE(OnLevelPage());
}

}  // namespace
