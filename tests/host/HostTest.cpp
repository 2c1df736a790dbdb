// The options, the pace of the main loop and the keyboard.
#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "host/Options.h"
#include "host/StepClock.h"
#include "tests/support/ScratchFolder.h"

namespace host {
namespace {

// The last two rows name a plain file as the data folder and a path beneath that file, where no
// folder can be made. Each row has at least two words, so words[1] can name the failing option.
TEST(Options, AMistakeGivesOneLineAndAUsageError) {
  const support::ScratchFolder folder;
  folder.write("save.db", "");
  const std::string file = folder / "save.db";
  const std::string underFile = file + "/rotfall";
  const std::vector<const char*> mistakes[] = {{"rotfall", "--cheat"},
                                               {"rotfall", "--frame", "1280"},
                                               {"rotfall", "--frame", "0x720"},
                                               {"rotfall", "--frame", "1280x720x3"},
                                               {"rotfall", "--tank", "--tutorial"},
                                               {"rotfall", "--leaderboard", "me@evil/path?"},
                                               {"rotfall", "--data-dir", file.c_str()},
                                               {"rotfall", "--data-dir", underFile.c_str()}};
  for (const auto& words : mistakes) {
    testing::internal::CaptureStderr();
    const auto parsed = ParseOptions(static_cast<int>(words.size()), words.data());
    // Fetching the text also ends the capture, which must happen before the next pass starts
    // another.
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << words[1];
    EXPECT_THAT(parsed, testing::VariantWith<int>(kUsageError)) << words[1];
  }
}

// An unset or empty HOME falls back to the home folder in the user database. A relative
// XDG_DATA_HOME is ignored, and --data-dir is taken as it stands, with no rotfall folder added,
// even if it does not exist yet.
TEST(Options, TheSaveLiesInTheUsersDataFolderOrWhereDataDirSays) {
  const support::ScratchFolder folder;
  const std::string fresh = folder / "not/yet/made";
  const std::string home = getpwuid(getuid())->pw_dir;
  const struct {
    const char* home;
    const char* data;
    std::vector<const char*> words;
    std::string folder;
  } cases[] = {
      {nullptr, nullptr, {"rotfall"}, home + "/.local/share/rotfall"},
      {"", nullptr, {"rotfall"}, home + "/.local/share/rotfall"},
      {"/h", nullptr, {"rotfall"}, "/h/.local/share/rotfall"},
      {"/h", "/x", {"rotfall"}, "/x/rotfall"},
      {"/h", "relative", {"rotfall"}, "/h/.local/share/rotfall"},
      {nullptr, nullptr, {"rotfall", "--data-dir", fresh.c_str()}, fresh},
      {nullptr, nullptr, {"rotfall", "--data-dir", folder.path().c_str()}, folder.path()},
  };
  const auto set = [](const char* name, const char* value) {
    // A null value removes the variable, which is a different case from an empty one. The 1 lets
    // setenv overwrite.
    value ? setenv(name, value, 1) : unsetenv(name);
  };
  const auto kept = [](const char* name) {
    // The value is copied into a string, since a later setenv or unsetenv may invalidate this
    // pointer.
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const auto keptHome = kept("HOME"), keptData = kept("XDG_DATA_HOME");
  for (const auto& [homeVariable, dataVariable, words, expected] : cases) {
    set("HOME", homeVariable);
    set("XDG_DATA_HOME", dataVariable);
    const auto parsed = ParseOptions(static_cast<int>(words.size()), words.data());
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << expected;
    EXPECT_EQ(std::get<Options>(parsed).dataDirectory, expected);
  }
  set("HOME", keptHome ? keptHome->c_str() : nullptr);
  set("XDG_DATA_HOME", keptData ? keptData->c_str() : nullptr);
}

TEST(StepClock, TheGameRunsAtOneSpeedOnEveryDisplay) {
  for (const int hertz : {30, 60, 75, 144, 240}) {
    StepClock clock;
    int steps = 0;
    // Ten seconds of frames on each display must give 600 steps, 60 a second: about two a frame at
    // 30 Hz, one in every four frames at 240 Hz. The tolerance of 1 covers rounding.
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += clock.stepsAfter(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

TEST(StepClock, JitterIsSmoothedAndAStallIsNotRacedAfter) {
  StepClock clock;
  clock.stepsAfter(0);
  for (int frame = 0; frame < 100; ++frame) {
    // Frames alternate between about 14.7 and 18.7 ms around a step of 16.7 ms. Merely adding up
    // the time would give no step for some frames and two for others.
    ASSERT_EQ(clock.stepsAfter(1 / 60.0 + (frame % 2 ? 0.002 : -0.002)), 1);
  }
  // At full pace 30 seconds would be 1800 steps; the clock drops the rest instead of catching up.
  EXPECT_LE(clock.stepsAfter(30), 5);
}

TEST(Keyboard, ATapBetweenStepsLastsOneStepAndTheLaterKeyRanksHigher) {
  Keyboard keyboard;
  keyboard.press(SDL_SCANCODE_A);
  keyboard.press(SDL_SCANCODE_D);
  // Released within the step in which it was pressed, D still counts as pressed until endStep, so
  // a quick tap is not lost. A stays held afterwards, but its press belongs to the step that
  // ended.
  keyboard.release(SDL_SCANCODE_D);
  EXPECT_GT(keyboard.pressOrder({SDL_SCANCODE_D}), keyboard.pressOrder({SDL_SCANCODE_A}));
  keyboard.endStep();
  EXPECT_FALSE(keyboard.isHeld({SDL_SCANCODE_D}));
  EXPECT_TRUE(keyboard.isHeld({SDL_SCANCODE_A}));
  EXPECT_FALSE(keyboard.wasPressed({SDL_SCANCODE_A}));
}

}  // namespace
}  // namespace host
