// The options, the pace of the main loop and the keyboard.
#include <gmock/gmock.h>

#include "host/Options.h"
#include "host/StepClock.h"

namespace host {
namespace {

TEST(Options, AMistakeGivesOneLineAndAUsageError) {
  const std::vector<const char*> mistakes[] = {{"rotfall", "--cheat"},
                                               {"rotfall", "--frame", "1280"},
                                               {"rotfall", "--frame", "0x720"},
                                               {"rotfall", "--frame", "1280x720x3"},
                                               {"rotfall", "--tank", "--tutorial"},
                                               {"rotfall", "--leaderboard", "me@evil/path?"}};
  for (const auto& words : mistakes) {
    testing::internal::CaptureStderr();
    const auto parsed = ParseOptions(static_cast<int>(words.size()), words.data());
    EXPECT_EQ(std::ranges::count(testing::internal::GetCapturedStderr(), '\n'), 1) << words[1];
    EXPECT_THAT(parsed, testing::VariantWith<int>(kUsageError)) << words[1];
  }
}

TEST(StepClock, TheGameRunsAtOneSpeedOnEveryDisplay) {
  for (const int hertz : {30, 60, 75, 144, 240}) {
    StepClock clock;
    int steps = 0;
    for (int frame = 0; frame < 10 * hertz; ++frame) steps += clock.stepsAfter(1.0 / hertz);
    EXPECT_NEAR(steps, 600, 1) << hertz;
  }
}

TEST(StepClock, JitterIsSmoothedAndAStallIsNotRacedAfter) {
  StepClock clock;
  clock.stepsAfter(0);
  for (int frame = 0; frame < 100; ++frame) {
    ASSERT_EQ(clock.stepsAfter(1 / 60.0 + (frame % 2 ? 0.002 : -0.002)), 1);
  }
  EXPECT_LE(clock.stepsAfter(30), 5);
}

TEST(Keyboard, ATapBetweenStepsLastsOneStepAndTheLaterKeyRanksHigher) {
  Keyboard keyboard;
  keyboard.press(SDL_SCANCODE_A);
  keyboard.press(SDL_SCANCODE_D);
  keyboard.release(SDL_SCANCODE_D);
  EXPECT_GT(keyboard.pressOrder({SDL_SCANCODE_D}), keyboard.pressOrder({SDL_SCANCODE_A}));
  keyboard.endStep();
  EXPECT_FALSE(keyboard.isHeld({SDL_SCANCODE_D}));
  EXPECT_TRUE(keyboard.isHeld({SDL_SCANCODE_A}));
  EXPECT_FALSE(keyboard.wasPressed({SDL_SCANCODE_A}));
}

}  // namespace
}  // namespace host
