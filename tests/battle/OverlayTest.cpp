/*
 * Ends battles by winning or losing and checks the boards that follow: the counted results, the
 * offer with its purchases and prizes, and the pause board. Buttons are pressed by name on the
 * running game, and the outcome is compared with the saved store, read by its short keys, and with
 * the static fields of GameApp. Belongings are set in GameApp before the battle starts unless a
 * test changes them while the offer is open. Purchases must reach the store at once, so the tests
 * read it right after a press.
 */
#include <fmt/format.h>

#include "battle/overlays/ccbGetItemLayer.h"
#include "battle/overlays/ccbPauseMenu.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/storage/Store.h"
#include "tests/battle/FoeFixture.h"

namespace {

using engine::store::GetInt;

class Overlay : public FoeFixture {
 protected:
  // Ends the level and waits for the offer.
  void finish(bool won, int level = 0) {
    start({}, level);
    won ? game().Win() : game().Sell3Back();
    stepUntil([] { return game().overlays.offer->IsShown(); }, 1500);
  }

  // The assertion ends this helper but not the calling test, which goes on after a failed press.
  void press(std::string_view button) { ASSERT_TRUE(session.press(button)) << button; }

  // The numbers differ between most fields, so that a value saved under the wrong key is noticed.
  // Money won and money shown differ too, since a win pays the first and a loss the second.
  static void giveResults() {
    foes().kills = 7;
    foes().combo.best = 12;
    game().tally.moneyWon = 200;
    game().tally.shownMoney = 150;
    game().arsenal.ammunition = 33;
    game().arsenal.grenades = 4;
    game().vitals.healBoxes = 1;
    game().skill.energy = 60;
    game().skill.charges = 2;
  }

  static std::string label(int tag) {
    const auto* result = game().childByTag(tag::kResult);
    return result->childByTag<engine::GlyphLabel>(tag)->text();
  }
};

TEST_F(Overlay, AWinIsSavedAtOnceAndThenCountedUp) {
  start();
  giveResults();
  game().Win();
  const std::map<std::string, int> saved{{"a", 2320}, {"c", 4},   {"e", 1},  {"i3", 33}, {"o0", 60},
                                         {"z", 7},    {"_s2", 2}, {"g0", 2}, {"g1", 1},  {"h0", 2}};
  // No frame is stepped between Win and these checks, so the save cannot depend on the counting
  // animation. The 2 in g0 is kLevelCleared and the 1 in g1 is kLevelOpen.
  for (const auto& [key, value] : saved) EXPECT_EQ(GetInt(key), value) << key;

  stepUntil([] { return game().overlays.offer->IsShown(); }, 1500);
  EXPECT_EQ(label(801), "7");
  EXPECT_EQ(label(802), "12");
  EXPECT_EQ(label(804), "270");
}

TEST_F(Overlay, ALossPaysOnlyTheCoinsShownAndUnlocksNothing) {
  start();
  giveResults();
  game().Sell3Back();
  // This is 50 less than after the win, the 200 won less the 150 shown.
  EXPECT_EQ(GetInt("a"), 2270);
  EXPECT_EQ(GetInt("g0"), kLevelOpen);
  EXPECT_EQ(GetInt("g1"), kLevelLocked);
  stepUntil([] { return game().overlays.offer->IsShown(); });
}

// Winning level 29 does not open level 30. A next level that is already open or cleared must keep
// its state, as a replay would otherwise undo progress.
TEST_F(Overlay, AWinOpensTheNextLevelAndLeavesAClearedOneCleared) {
  const struct {
    int level;
    LevelProgress next;
    LevelProgress nextAfter;
  } cases[] = {
      {0, kLevelLocked, kLevelOpen},     {20, kLevelLocked, kLevelOpen},
      {21, kLevelLocked, kLevelOpen},    {22, kLevelLocked, kLevelOpen},
      {28, kLevelLocked, kLevelOpen},    {29, kLevelLocked, kLevelLocked},
      {4, kLevelCleared, kLevelCleared}, {21, kLevelCleared, kLevelCleared},
      {27, kLevelOpen, kLevelOpen},
  };
  for (const auto& [level, next, nextAfter] : cases) {
    SCOPED_TRACE(level);
    // Both levels are set for each row, because the rows share the static progress and level 21
    // comes up twice.
    GameApp::s_LevelOpen.set(level, kLevelOpen);
    GameApp::s_LevelOpen.set(level + 1, next);
    start({}, level);
    game().Win();
    EXPECT_EQ(GetInt(fmt::format("g{}", level)), kLevelCleared);
    EXPECT_EQ(GetInt(fmt::format("g{}", level + 1)), nextAfter);
    EXPECT_EQ(GameApp::s_LevelOpen[level + 1], nextAfter);
  }
}

TEST_F(Overlay, TheTowerAndTheGalleryUnlockNothing) {
  finish(true, kTowerLevel);
  EXPECT_EQ(GetInt("g30"), kLevelCleared);
  EXPECT_EQ(GetInt("g31"), kLevelLocked);
  finish(true, kFirstGalleryLevel);
  // Asks whether the key exists at all, which a comparison with a number could not tell.
  EXPECT_FALSE(engine::store::Has("g55"));
}

// Zero means that there is nothing to offer, as for the ranger. The order is not by number: a
// robot who owns 8 is offered 10, although he lacks 5.
TEST_F(Overlay, TheOfferIsTheNextGunOfTheChosenHero) {
  const struct {
    HeroType hero;
    std::vector<int> owned;
    int offered;
  } cases[] = {{kSoldier, {}, 9}, {kSoldier, {9}, 11}, {kRanger, {}, 0},
               {kRobot, {8}, 10}, {kRobot, {12}, 5},   {kRobot, {5, 8, 10, 12}, 0}};
  for (const auto& [hero, owned, offered] : cases) {
    GameApp::s_HeroType = hero;
    GameApp::s_WeaponOwn = {};
    for (const int gun : owned) GameApp::s_WeaponOwn[gun] = 1;
    EXPECT_EQ(ChooseOfferedWeapon(), offered);
  }
}

TEST_F(Overlay, SuppliesAreSavedWithTheirPriceAndStopAtTheirLimits) {
  GameApp::s_Money = 900;
  GameApp::s_Healbox = 2;
  GameApp::s_BulletNum[kPistol] = 995;
  finish(false);
  const struct {
    const char* button;
    const char* key;
    int stock, money;
  } presses[] = {{"On2", "e", 3, 600},    {"On2", "e", 3, 600}, {"On3", "i3", 999, 570},
                 {"On3", "i3", 999, 570}, {"On4", "c", 1, 310}, {"On4", "c", 2, 50},
                 {"On4", "c", 2, 50}};
  for (const auto& [button, key, stock, money] : presses) {
    press(button);
    EXPECT_EQ(GetInt(key), stock) << key;
    EXPECT_EQ(GetInt("a"), money) << key;
  }
}

// The reduced price is 29440, four fifths of 36800. With one coin less the press buys nothing.
TEST_F(Overlay, TheOfferedGunIsAFifthOffInItsWeekAndIsSavedEquipped) {
  GameApp::s_ShopOnSell[0] = kClusterLauncher;
  GameApp::s_Money = 29439;
  finish(true);
  press("On1");
  EXPECT_EQ(GameApp::s_WeaponOwn[kClusterLauncher], 0);

  GameApp::s_Money = 29440;
  press("On1");
  EXPECT_EQ(GetInt("a"), 0);
  EXPECT_EQ(GetInt("k9"), 1);
  EXPECT_EQ(GetInt("l1"), kClusterLauncher);
}

TEST_F(Overlay, ALuckyDrawIsSavedBeforeItIsShownAndBlocksTheBoardMeanwhile) {
  // The ranger has no gun to be offered, so On1 draws a prize for 30 medals instead.
  equip(kRanger, kThornSickle, kCrossbow);
  GameApp::s_Healbox = 0;
  GameApp::s_Medal = 29;
  finish(true);
  const auto belongings = [] {
    return GetInt("a") + GetInt("b") + GetInt("c") + GetInt("e") + GetInt("o0");
  };
  const int before = belongings();
  press("On1");
  EXPECT_EQ(belongings(), before);

  GameApp::s_Medal = 30;
  press("On1");
  const int after = belongings();
  // The earlier sum held the 29 saved medals. Without them, whatever is above the rest must be the
  // prize, whichever kind was drawn.
  EXPECT_GT(after, before - 29) << "the medals went, and a prize came";
  EXPECT_EQ(GetInt("b"), GameApp::s_Medal);
  // Closing is refused while the prize is being shown, and accepted after the wait below.
  press("On5");
  EXPECT_TRUE(game().overlays.offer->IsShown());

  session.wait(6);
  press("On5");
  EXPECT_FALSE(game().phase.resultLocked);
  GameApp::SaveStatus();
  EXPECT_EQ(belongings(), after) << "the prize is not given twice";
}

TEST_F(Overlay, ContinueStartsTheNextLevel) {
  finish(true, 3);
  press("On7");
  // The controller is tested first because it may be null while one battle gives way to the next.
  stepUntil([] { return CGameControler::GetGameControler() && game().level.number == 4; });
}

TEST_F(Overlay, ThePauseBoardSwitchesTheSoundAndResumes) {
  start({}, kFirstGalleryLevel + 1);
  game().PauseGame();
  session.wait(1);
  // The first tap on the switch silences the music and the second brings the track back.
  for (const char* music : {"", "MS/Music/level2/2.mp3"}) {
    session.tap(ToWindow(ccbPauseMenu::kSoundSwitch));
    EXPECT_EQ(engine::audio::CurrentMusic(), music);
  }
  const int frames = game().tally.framesPlayed;
  press("On1");
  // Pressing the button does not advance the battle by itself. Frames must start counting again
  // within the limit below.
  EXPECT_EQ(game().tally.framesPlayed, frames);
  stepUntil([&] { return game().tally.framesPlayed > frames; }, 40);
}

}  // namespace
