/*
 * Bakes a small source folder over and over and checks what each pass writes, keeps, removes or
 * refuses. The constructor lays down a kit drawing and two sources, which together yield five
 * files. A call of errors() runs a bake and returns its complaints, so names(), baked() and report
 * are read after it and describe the latest pass. The pack stays in place between the passes of a
 * test unless the test deletes it, and what a later pass does depends on that.
 */
#include "tests/bake/Kitchen.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Pipeline : public Kitchen {
 protected:
  Pipeline() {
    source("kit/dots.svg", dot("red"));
    source("a.pictures", "a{1..2}.png 8x8 soft dot\nword.png 40x16 soft lettering \"Hi\"\n");
    source("b.svg",
           R"(<svg width="4" height="4" bake="b/b.jpg"><rect width="4" height="2"/></svg>)");
  }

  static std::string dot(const std::string& color) {
    return R"(<svg><circle id="dot" cx="4" cy="4" r="{2+i}" toon="1" fill=")" + color +
           "\"/></svg>";
  }
};

TEST_F(Pipeline, BakesTheSameBytesWhateverTheThreads) {
  ASSERT_EQ(errors(), "");
  std::map<std::string, std::string> first;
  for (const std::string& name : names()) first[name] = baked(name);
  // With the first pack still there the second pass would find everything up to date, and the
  // comparison would prove nothing about threads.
  std::filesystem::remove_all(options.pack);
  options.threads = 1;
  ASSERT_EQ(errors(), "");
  EXPECT_THAT(names(), ElementsAre("a1.png", "a2.png", "b/b.jpg", "b/b@2x.jpg", "word.png"));
  for (const auto& [name, bytes] : first) EXPECT_EQ(baked(name), bytes) << name;
}

TEST_F(Pipeline, RewritesOnlyWhatAChangeTouches) {
  ASSERT_EQ(errors(), "");
  ASSERT_EQ(errors(), "");
  EXPECT_EQ(report.baked, 0u);

  const std::string red = baked("a1.png");
  source("kit/dots.svg", dot("blue"));
  ASSERT_EQ(errors(), "");
  // The kit change makes a.pictures stale, while b.svg uses nothing of the kit and is the one
  // source up to date. Of the three pictures baked again word.png comes out with the same bytes,
  // so a1.png and a2.png are the two files written.
  EXPECT_EQ(report.upToDate, 1u);
  EXPECT_EQ(report.written, 2u);
  EXPECT_NE(baked("a1.png"), red);

  // A missing output is noticed although no source has changed.
  std::filesystem::remove(options.pack / "word.png");
  ASSERT_EQ(errors(), "");
  EXPECT_EQ(report.written, 1u);
}

TEST_F(Pipeline, RemovesWhatNoSourceBakesAnyMore) {
  ASSERT_EQ(errors(), "");
  std::filesystem::remove(options.sources / "b.svg");
  source("a.pictures", "a1.png 8x8 soft dot\n");
  // a2.png changes its source within a single bake, so clearing up after a.pictures must not take
  // it away.
  source("moved.pictures", "a2.png 8x8 soft dot\n");
  ASSERT_EQ(errors(), "");
  EXPECT_THAT(names(), ElementsAre("a1.png", "a2.png"));
}

TEST_F(Pipeline, OnlyLeavesTheOtherSourcesAlone) {
  ASSERT_EQ(errors(), "");
  source("a.pictures", "broken\n");
  options.only = {"b"};
  EXPECT_EQ(errors(), "");
  EXPECT_NE(baked("a1.png"), "");
}

TEST_F(Pipeline, AWrongSourceChangesNothingAndFailsUntilItIsMended) {
  ASSERT_EQ(errors(), "");
  const auto before = names();
  const std::string small = baked("a1.png");
  source("a.pictures", "a1.png 9x9 dot\n\nwrong.gif 8x8 dot\n");
  // The second attempt shows that a failed source is not taken for an up-to-date one.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THAT(errors(), HasSubstr("a.pictures:3: \"wrong.gif\" is not"));
    EXPECT_EQ(names(), before);
    EXPECT_EQ(baked("a1.png"), small);
  }
}

TEST_F(Pipeline, TwoSourcesCannotClaimOneName) {
  source("c.pictures", "a2.png 4x4 soft dot\n");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(errors(), "c.pictures: a2.png is also baked by a.pictures\n");
    // The picture is still 8 wide, from a.pictures; the rival's would be 4.
    EXPECT_EQ(image("a2.png").width(), 8);
  }
}

}  // namespace
}  // namespace bake
