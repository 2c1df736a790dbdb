// Scores and effect recipes.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/bake/Kitchen.h"
#include "tools/bake/sound/Recording.h"

namespace bake {
namespace {

using Sound = Kitchen;
using testing::HasSubstr;

// At 240 beats a minute a bar of four beats lasts one second. Section A has two bars and is played
// twice, which makes the 4 seconds that the first test expects.
constexpr const char* kScore = R"(output tune.mp3 tempo=240 key=A minor kit=0
voice lead program=11
section A chords=15
  lead 4 1 3 5 - | 135 . 7, -
  kick 4 x.X.
play A A
)";

TEST_F(Sound, AScoreLastsItsBarsAndBakesToTheSameBytesTwice) {
  source("tune.score", kScore);
  source("bang.sounds", "bang.mp3 room=0.2\n  noise for=0.1 low=4000,200\n");
  ASSERT_EQ(errors(), "");
  const std::string tune = baked("tune.mp3");
  const std::string bang = baked("bang.mp3");
  // At 128 kbit a second each second takes 16,000 bytes, so the tune should have about 64,000. The
  // tolerance of 0.15 seconds leaves 2,400 bytes for what the encoder adds. The sum holds for a
  // constant bit rate.
  constexpr double kBytesASecond = 128'000 / 8;
  EXPECT_NEAR(tune.size() / kBytesASecond, 4, 0.15);

  std::filesystem::remove_all(options.pack);
  ASSERT_EQ(errors(), "");
  EXPECT_TRUE(baked("tune.mp3") == tune && baked("bang.mp3") == bang);
}

TEST_F(Sound, AMistakeIsNamedWithItsLine) {
  // Three sources fail in one bake, and all three must be named: one mistake does not hide the
  // others. Here the second bar has one step where the first has three.
  source("short-bar.score",
         "output a.mp3\nvoice lead\nsection A chords=1\n  lead 4 1 2 3 | 1\nplay A\n");
  source("no-note.score", "output b.mp3\nvoice lead\nsection A chords=1\n  lead 4 1 9\nplay A\n");
  source("bad.sounds", "c.mp3\n  sine pitch=0\n");
  EXPECT_THAT(errors(), testing::AllOf(HasSubstr("short-bar.score:4"), HasSubstr("no-note.score:4"),
                                       HasSubstr("bad.sounds:2")));
}

TEST(Loudness, AQuietSoundIsRaisedAndItsPeaksStayBelowFullScale) {
  Recording recording{std::vector<float>(kSampleRate, 0.001f)};
  recording[0][100] = 0.05f;
  // A level of -20 dB is 10^(-20/20) = 0.1 of full scale, so 0.001 is raised a hundredfold. The
  // lone peak of 0.05 would reach 5 by the same gain and has to be held down.
  ASSERT_TRUE(Level(recording, -20, 1));
  EXPECT_NEAR(recording[0][0], 0.1, 0.005);
  EXPECT_LT(recording[0][100], 0.9);
}

TEST(Loudness, AnOffsetIsTakenAwayWithoutASeamInALoop) {
  // The loop is one second long and holds 441 whole cycles, so its last sample leads straight into
  // its first. Any jump found there afterwards comes from RemoveOffset.
  constexpr double kHertz = 441;
  constexpr float kOffset = 0.3f;
  constexpr float kStrength = 0.2f;
  Recording loop{std::vector<float>(kSampleRate)};
  for (size_t i = 0; i < loop[0].size(); ++i) {
    loop[0][i] =
        kOffset +
        kStrength * static_cast<float>(std::sin(2 * std::numbers::pi * kHertz * i / kSampleRate));
  }
  RemoveOffset(loop, true);

  // Before the call the tone swings from 0.1 to 0.5; with the offset gone it swings evenly around
  // zero.
  const auto [low, high] = std::ranges::minmax(loop[0]);
  EXPECT_NEAR(low, -kStrength, 0.01);
  EXPECT_NEAR(high, kStrength, 0.01);
  // Hardly wider than a step of the tone itself, where the offset alone would leap.
  const float step = 2 * std::numbers::pi * kHertz / kSampleRate * kStrength;
  EXPECT_LT(std::abs(loop[0].front() - loop[0].back()), 1.5f * step);
}

}  // namespace
}  // namespace bake
