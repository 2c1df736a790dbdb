/*
 * Checks what the game keeps between runs. Tests put values into the store, through GameApp's save
 * calls or directly as text, then use Reload to start again and compare what was loaded, with
 * damaged and missing text among the cases. The last one forks a process that saves without end,
 * kills it part-way and loads what it left behind.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>

#include "engine/resources/Content.h"
#include "engine/storage/Store.h"
#include "tests/core/CoreFixture.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using SavedStateTest = CoreTest;

TEST_F(SavedStateTest, AFirstStartWritesDecimalTextUnderTheKnownKeys) {
  GameApp::DataInit();
  const std::pair<const char*, const char*> written[] = {
      {"a", "2000"}, {"d", "1"},  {"e", "3"},  {"g0", "1"}, {"g1", "0"}, {"g30", "1"},
      {"i3", "100"}, {"k2", "1"}, {"l0", "2"}, {"l1", "3"}, {"bb", "6"}, {"name", "NP0000"}};
  for (const auto& [key, text] : written) EXPECT_EQ(store::GetString(key), text) << key;
  for (const char* key : {"k4", "l2", "o1", "_g", "f"}) EXPECT_FALSE(store::Has(key)) << key;

  Reload();
  EXPECT_THAT(GameApp::s_WeaponUse, ElementsAre(kMachete, kPistol, 0));
}

TEST_F(SavedStateTest, WhatWasEarnedOnAnyLevelComesBack) {
  const auto records = {&GameApp::s_LevelOpen,   &GameApp::s_LevelStar, &GameApp::s_LevelPerfect,
                        &GameApp::s_LevelUnfire, &GameApp::s_LevelKey,  &GameApp::s_LevelHero2,
                        &GameApp::s_LevelHero3};
  // Each record gets a number of its own, 1 to 7, so two records saved under the same key would
  // show.
  int value = 0;
  for (LevelValues* record : records) {
    ++value;
    for (int level : {18, 35, 55, -2}) record->set(level, value);
  }
  GameApp::s_HeroType = kRobot;
  GameApp::s_SkillEnergy = {40, 70};
  GameApp::SaveAll();
  Reload();

  value = 0;
  for (const LevelValues* record : records) {
    ++value;
    EXPECT_THAT((std::array{(*record)[18], (*record)[35], (*record)[55], (*record)[-2]}),
                ElementsAre(value, value, 0, 0));
  }
  EXPECT_EQ(GameApp::s_HeroType, kRobot);
  // Only the first gauge comes back; the second starts from 0.
  EXPECT_THAT(GameApp::s_SkillEnergy, ElementsAre(40, 0));
}

TEST_F(SavedStateTest, SavingALevelStaysWithinTheStoredLevels) {
  for (int level : {35, 55, -1}) GameApp::SaveLevel(level);
  EXPECT_TRUE(store::Has("be35"));
  // 36 and 0 follow directly on 35 and -1, so a save that also wrote the next level's key would
  // show here.
  for (const char* key : {"g36", "g55", "g0", "g-1"}) EXPECT_FALSE(store::Has(key)) << key;
}

TEST_F(SavedStateTest, DamagedValuesLoadAsSomethingUsable) {
  Reload();  // Nothing is stored yet.
  // Without DataInit there is no starting money of 2000: an absent number loads as 0, an absent
  // blade or gun as the default one.
  EXPECT_EQ(GameApp::s_Money, 0);
  EXPECT_EQ(GameApp::s_Healbox, 0);
  EXPECT_THAT(GameApp::s_WeaponUse, ElementsAre(kMachete, kPistol, 0));

  // value refers to the live field and is read after the reload. Leading digits count, so 12abc
  // gives 12, and a number too large is held at INT_MAX. A value that does not fit its field falls
  // back to a default: weapon level 4 becomes 0 while 3 stays, and 3, the pistol's id, becomes the
  // machete in the blade slot.
  const struct {
    const char* key;
    const char* text;
    const int& value;
    int loaded;
  } cases[] = {
      {"a", "12abc", GameApp::s_Money, 12},
      {"a", "abc", GameApp::s_Money, 0},
      {"a", "-7", GameApp::s_Money, -7},
      {"a", "99999999999999999999", GameApp::s_Money, INT_MAX},
      {"e", "8", GameApp::s_Healbox, 8},
      {"l0", "3", GameApp::s_WeaponUse[kBladeSlot], kMachete},
      {"l0", "13", GameApp::s_WeaponUse[kBladeSlot], kWarAxe},
      {"l1", "18", GameApp::s_WeaponUse[kGunSlot], kPistol},
      {"l1", "-1", GameApp::s_WeaponUse[kGunSlot], kPistol},
      {"_g", "3", GameApp::s_HeroType, kSoldier},
      {"j5", "4", GameApp::s_WeaponLevel[5], 0},
      {"j5", "3", GameApp::s_WeaponLevel[5], 3},
      {"y0", "7", GameApp::s_ShopOnSell[0], 0},
      {"y0", "8", GameApp::s_ShopOnSell[0], 8},
  };
  for (const auto& stored : cases) {
    store::SetString(stored.key, stored.text);
    Reload();
    GameApp::LoadOnSale();
    EXPECT_EQ(stored.value, stored.loaded) << stored.key << " = " << stored.text;
  }
}

// Or the guide to the first level, which holds the player on its chapter, would be a dead end.
TEST_F(SavedStateTest, ADamagedSaveLocksNoneOfTheLevelsThatAFirstStartOpens) {
  for (const char* text : {"0", "abc", ""}) {
    for (const char* key : {"g0", "g30"}) store::SetString(key, text);
    Reload();
    EXPECT_EQ(GameApp::s_LevelOpen[0], kLevelOpen) << text;
    EXPECT_EQ(GameApp::s_LevelOpen[kTowerLevel], kLevelOpen) << text;
  }
  // Loading lifts a locked or unreadable first level to open, but must not lower one that is
  // already cleared.
  store::SetString("g0", "2");
  Reload();
  EXPECT_EQ(GameApp::s_LevelOpen[0], kLevelCleared);
}

// Saves for ever, with the number of the pass as the first value and as the last.
[[noreturn]] void KeepSaving(const std::string& folder, int firstPassDone) {
  store::Open(folder);
  for (int pass = 1;; ++pass) {
    GameApp::s_Money = GameApp::m_Sell2 = pass;
    GameApp::s_AchieveNum.fill(pass);
    GameApp::SaveAll();
    // Closing this end tells the parent that one whole pass is stored.
    if (pass == 1) close(firstPassDone);
  }
}

TEST(KilledWhileSaving, LeavesASaveThatLoads) {
  SetContentDirectory(ROTFALL_CONTENT_DIR);  // The application object preloads a sound.
  const std::string folder = testing::TempDir() + "rotfall-kill-" + std::to_string(getpid());
  for (int microseconds : {0, 700, 2'000, 5'000, 23'000}) {
    std::filesystem::remove_all(folder);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const GameApp app;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) KeepSaving(folder, ends[1]);

    // The parent must drop its own copy of the write end, or read would wait for ever; it returns
    // 0 once the child has closed the last one.
    close(ends[1]);
    char nothing;
    ASSERT_EQ(read(ends[0], &nothing, 1), 0);
    close(ends[0]);
    usleep(microseconds);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    ASSERT_TRUE(store::Open(folder));
    GameApp::LoadAll();
    store::Close();
    EXPECT_GE(GameApp::m_Sell2, 1);
    // A kill inside pass 5 can leave 5 in the money, written first, and 4 in m_Sell2, written
    // last; one between passes leaves them equal. A wider gap would mean that a finished pass was
    // lost.
    EXPECT_THAT(GameApp::s_Money - GameApp::m_Sell2, testing::AnyOf(0, 1));
    EXPECT_EQ(GameApp::s_BulletNum[kPistol], 100);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
