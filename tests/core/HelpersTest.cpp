// Sound, strips and digit labels.
#include "core/Common.h"
#include "core/DesignSpace.h"
#include "core/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/render/Image.h"
#include "tests/core/CoreFixture.h"

using namespace engine;

namespace {

using Helpers = CoreTest;

TEST_F(Helpers, TheSoundSwitchAndTheBackgroundMuteAndGiveTheVolumeBack) {
  // The switch and the background must each return this very volume, so muting has to remember it
  // and not just overwrite it with 0.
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
  // Updating needs a label that ShowNumber has already made under that tag, 888 here; without one
  // it does nothing instead of creating it.
  common::ShowNumberUpdate(parent, 1, 888);
  EXPECT_TRUE(parent->children().empty());

  const GlyphLabel* label = common::ShowNumber(parent, 123, kDigits, {}, 888, 0, 0.5f, true);
  EXPECT_EQ(label->text(), "123");
  EXPECT_EQ(common::ShowNumber(parent, 5, kDigits, {}, 888, 0, 0.5f, true), label);
  // The last argument pads to two digits: 5 becomes 05 and 123 is unchanged. The update below
  // writes a plain 7 and keeps the label's scale.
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
    // Only changes of picture are kept, so the list gives the order 3, 2, 1 however many frames
    // each one stays.
    if (shown.empty() || shown.back() != backwards->picture())
      shown.emplace_back(backwards->picture());
  }
  EXPECT_THAT(shown, testing::ElementsAre(kStrip.picture(3), kStrip.picture(2), kStrip.picture(1)));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(Helpers, AClippedLayerShowsItsChildrenOnlyWithinItsSize) {
  constexpr Color kFill{255, 0, 0};
  const Ref<Scene> scene = Scene::create();
  Node* design = FitToWindow(Node::create());
  scene->addChild(design);
  auto* clipped = common::CSizeLayer::createWithSize({100, 50});
  clipped->setPosition({200, 100});
  design->addChild(clipped);
  ColorLayer* fill = ColorLayer::create(kFill, kOpaque, {400, 400});
  // The fill lies from -150 to 250 both ways within the layer and so overlaps its 100 x 50 on
  // every side; red outside it would mean that clipping failed.
  fill->setPosition({-150, -150});
  clipped->addChild(fill);
  GameApp::ChangeScene(scene);
  Director::get().step();

  // 100 x 50 design units at (200, 100) are 160 x 80 window pixels at (320, 160).
  const Image image = session.capture();
  for (const auto& [x, y] : {std::pair{322, 162}, {478, 238}}) {
    EXPECT_EQ(image.at(x, y), kFill) << x << ", " << y;
  }
  // Two pixels beyond each edge (320 - 2, 480 + 2, 160 - 2, 240 + 2), as the points above are two
  // pixels inside opposite corners.
  for (const auto& [x, y] : {std::pair{318, 200}, {482, 200}, {400, 158}, {400, 242}}) {
    EXPECT_EQ(image.at(x, y), kBlack) << x << ", " << y;
  }
}

}  // namespace
