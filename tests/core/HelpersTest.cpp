// Sound, strips and digit labels.
#include "core/Common.h"
#include "core/Sounds.h"
#include "engine/audio/Audio.h"
#include "tests/core/CoreFixture.h"

using namespace engine;

namespace {

using Helpers = CoreTest;

TEST_F(Helpers, TheSoundSwitchAndTheBackgroundMuteAndGiveTheVolumeBack) {
  audio::SetEffectsVolume(80);
  GameApp::AudioSwitch();
  GameApp::AudioPlayBgm(sounds::kHomeMusic);
  EXPECT_EQ(audio::CurrentMusic(), "");
  EXPECT_EQ(GameApp::AudioPlayEffect(sounds::kBuy), -1);
  EXPECT_EQ(audio::EffectsVolume(), 0);
  GameApp::AudioSwitch();
  EXPECT_EQ(audio::EffectsVolume(), 80);

  app->onBackground();
  EXPECT_TRUE(Director::get().isPaused());
  EXPECT_EQ(audio::EffectsVolume(), 0);
  app->onForeground();
  EXPECT_FALSE(Director::get().isPaused());
  EXPECT_EQ(audio::EffectsVolume(), 80);
}

TEST_F(Helpers, ANumberKeepsToItsOneLabel) {
  constexpr Digits kDigits{"tu7/suzi.png", {20, 29}};
  Node* parent = Node::create();
  common::ShowNumberUpdate(parent, 1, 888);
  EXPECT_TRUE(parent->children().empty());

  const GlyphLabel* label = common::ShowNumber(parent, 123, kDigits, {}, 888, 0, 0.5f, true);
  EXPECT_EQ(label->text(), "123");
  EXPECT_EQ(common::ShowNumber(parent, 5, kDigits, {}, 888, 0, 0.5f, true), label);
  EXPECT_EQ(label->text(), "05");
  common::ShowNumberUpdate(parent, 7, 888);
  EXPECT_EQ(label->text(), "7");
  EXPECT_EQ(label->scale().x, 0.5f);
}

TEST_F(Helpers, StripsPlayBackwardsOnRequestAndOneOffsRemoveThemselves) {
  constexpr Strip kStrip{"tu7/jiangli/", 3, {117, 59}};
  const Ref<Scene> scene = Scene::create();
  int ends = 0;
  const Ref<Sprite> backwards = common::CreateAnimation(kStrip, {}, kCentre, false, true);
  scene->addChild(backwards);
  scene->addChild(PlayOnce(kStrip, {}, kCentre, [&] { ++ends; }));
  GameApp::ChangeScene(scene);

  std::vector<std::string> shown;
  for (int step = 0; step < 30; ++step) {
    Director::get().step();
    if (shown.empty() || shown.back() != backwards->picture())
      shown.emplace_back(backwards->picture());
  }
  EXPECT_THAT(shown, testing::ElementsAre(kStrip.picture(3), kStrip.picture(2), kStrip.picture(1)));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(scene->children().size(), 1u);
}

}  // namespace
