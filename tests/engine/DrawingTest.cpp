// Space, order and every kind of drawing, checked on real pixels.
#include "engine/render/DrawList.h"
#include "engine/scene/GlyphLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "tests/engine/Stage.h"

namespace engine {
namespace {

using Drawing = Stage;

TEST_F(Drawing, AChildCountsFromItsParentsCornerAndTurnsClockwiseWithIt) {
  // The 60x20 picture is centred on (100, 50), so its corner is (70, 40) and the child's centre
  // lands on (60, 50), just left of the red stripe.
  Sprite* parent = add(Sprite::create("stripes.png", {100, 50}));
  parent->addChild(Sprite::create("green.png", {-10, 10}));
  EXPECT_EQ(pixel(80, 50), kRed);
  EXPECT_EQ(pixel(60, 50), kGreen);

  // The turn is about the parent's centre. The child's offset of (-40, 0) becomes (0, 40), which
  // puts it at (100, 90), and the blue right end swings down to (100, 30).
  parent->setRotation(90);
  EXPECT_EQ(pixel(100, 70), kRed);
  EXPECT_EQ(pixel(100, 90), kGreen);
  EXPECT_EQ(pixel(100, 30), kBlue);
}

TEST_F(Drawing, ALayerIsPlacedByItsCornerAndScalesAboutItsAnchor) {
  Layer* layer = add(Layer::create());
  layer->setPosition({10, 10});
  EXPECT_EQ(layer->worldBox(), (Rect{10, 10, 200, 100}));
  // Scaling keeps the anchor in place, here the centre at (110, 60). Half of 200x100 around it
  // starts at (60, 35), so the box's corner no longer equals the position.
  layer->setScale(0.5f);
  EXPECT_EQ(layer->worldBox(), (Rect{60, 35, 100, 50}));
}

TEST_F(Drawing, OrderIsByZThenByAddingWithNegativeZBehindTheParent) {
  Sprite* parent = add(Sprite::create("red.png", {50, 50}));
  Sprite* first = Sprite::create("green.png", {10, 10});
  // The child covers the 20x20 parent exactly, so red can show only if the child is drawn behind
  // it.
  parent->addChild(first, -1, 7);
  EXPECT_EQ(pixel(50, 50), kRed);

  parent->addChild(ColorLayer::create(kBlue, kOpaque, {20, 20}), 0, 7);
  EXPECT_EQ(pixel(50, 50), kBlue);
  // Two children carry tag 7. The lookup gives the green one, which comes first both by z and by
  // adding.
  EXPECT_EQ(parent->childByTag(7), first);
  // Both children now have z 0. Green was added before blue yet ends up on top, so a change of z
  // also moves a node behind its equals in the drawing order, as if newly added.
  first->setZOrder(0);
  EXPECT_EQ(pixel(50, 50), kGreen);
}

TEST_F(Drawing, TintOpacityFlipAndBlendStayWithTheirSprite) {
  add(ColorLayer::create(kBlue, kOpaque, kWindow));
  Sprite* sprite = add(Sprite::create("stripes.png", {30, 10}));
  sprite->addChild(Sprite::create("green.png", {10, 50}));
  sprite->setFlipX(true);
  sprite->setOpacity(128);
  // Mirrored, the red stripe spans x 40 to 60. Opacity 128 leaves 255 * 128 / 255 = 128 of red and
  // lets 127 of the blue background through.
  EXPECT_THAT(pixel(50, 10), IsAbout(Color{128, 0, 127}));
  sprite->setAdditive(true);
  sprite->setColor({128, 255, 255});
  // The tint halves red to 128 and the opacity halves it again to 64. Additive blending then
  // leaves the background's blue at its full 255.
  EXPECT_THAT(pixel(50, 10), IsAbout(Color{64, 0, 255}));
  // The child keeps its own place and look. Had it been mirrored along with its parent it would
  // stand at x 50, and an inherited opacity or blend would mix blue into the green.
  EXPECT_EQ(pixel(10, 50), kGreen);
}

TEST_F(Drawing, ADoubledPictureIsPreferredAndMeasuredAtHalfSize) {
  // The 40x40 file is blue so that the test can tell which of the two pictures was loaded. At half
  // size it spans 40 to 60 around (50, 50), hence blue at 58 and black at 62; at full size it
  // would reach 70.
  writePicture("red@2x.png", 40, 40, {kBlue});
  EXPECT_EQ(add(Sprite::create("red.png", {50, 50}))->size(), (Size{20, 20}));
  EXPECT_EQ(pixel(58, 58), kBlue);
  EXPECT_EQ(pixel(62, 58), kBlack);
}

TEST_F(Drawing, NestedClipsShowOnlyWhatTheyShare) {
  auto* outer = add(Make<ClipLayer>());
  auto* inner = Make<ClipLayer>();
  outer->setSize({60, 60});
  inner->setPosition({40, 40});
  outer->addChild(inner);
  Node* fill = ColorLayer::create(kRed, kOpaque, {400, 400});
  // The offset makes the fill start at (-60, -60) in the window and cover it whole, so what stays
  // black below is due to the clips and not to the fill's edges.
  fill->setPosition({-100, -100});
  inner->addChild(fill);
  add(Sprite::create("green.png", {150, 80}));

  EXPECT_EQ(pixel(50, 50), kRed);
  // This point is inside the outer clip but left of the inner one; the next is inside the inner
  // clip but above the outer one. The shared square runs from 40 to 60 both ways.
  EXPECT_EQ(pixel(30, 50), kBlack);
  EXPECT_EQ(pixel(50, 70), kBlack);
  // A sibling drawn after the clips lies outside both and still shows, so clipping has to end with
  // the clip layer's subtree.
  EXPECT_EQ(pixel(150, 80), kGreen);
}

TEST_F(Drawing, ProgressTimersShowTheirShare) {
  ProgressTimer* bar = add(ProgressTimer::createBar("stripes.png", {0, 0.5f}, {1, 0}));
  // The bar spans x 0 to 60 and half of it reaches x 30. Both points checked lie in the green
  // stripe, so the black one is hidden by the percentage and not by the picture.
  bar->setPosition({30, 10});
  bar->setPercentage(50);
  EXPECT_EQ(pixel(25, 10), kGreen);
  EXPECT_EQ(pixel(35, 10), kBlack);

  for (const bool reversed : {false, true}) {
    ProgressTimer* dial = add(ProgressTimer::createRadial("red.png", reversed));
    dial->setPosition({100, 50});
    dial->setPercentage(25);
    EXPECT_EQ(pixel(108, 58), reversed ? kBlack : kRed);
    EXPECT_EQ(pixel(92, 42), reversed ? kRed : kBlack);
    // Without this, the first dial's red quarter would still cover (108, 58) when the reversed
    // dial expects black there.
    dial->removeFromParent();
  }
}

TEST_F(Drawing, GlyphLabelsPickTheirCells) {
  writePicture("digits.png", 100, 10,
               {kRed, kGreen, kBlue, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite});
  // The strip is cut into ten cells of 10x10, one for each digit from 0. "20" therefore shows the
  // blue third cell and then the red first one.
  add(GlyphLabel::createDigits("20", "digits.png", {10, 10}));
  EXPECT_EQ(pixel(5, 5), kBlue);
  EXPECT_EQ(pixel(15, 5), kRed);

  pack.write("font.fnt",
             "common lineHeight=40\npage id=0 file=\"stripes.png\"\n"
             "char id=65 x=20 y=0 width=20 height=20 xoffset=0 yoffset=0 xadvance=30\n");
  // Two advances of 30 and one line height of 40 give 60x40, not the size of the glyphs. The
  // second glyph starts at x 100 and fills the upper half of the line, y 50 to 70, so (110, 40)
  // below it is empty.
  EXPECT_EQ(add(GlyphLabel::create("AA", "font.fnt", {100, 50}))->size(), (Size{60, 40}));
  EXPECT_EQ(pixel(110, 60), kGreen);
  EXPECT_EQ(pixel(110, 40), kBlack);
}

TEST_F(Drawing, LabelsWrapAlignAndShowChinese) {
  // Measures the drawn text itself: it captures the window with the label on it, removes the label
  // so that the next call starts clean, and returns the box around the bright pixels.
  const auto inkBox = [&](std::string_view text, TextStyle style) {
    Label* label = add(Label::create(text, std::move(style), kWindow.at(kCentre)));
    const Image image = session.capture();
    label->removeFromParent();
    // The low corner starts beyond the window, so the first bright pixel replaces it. Without ink
    // the result has a negative width and height.
    Vec2 low{1000, 1000}, high;
    for (int i = 0; i < image.width() * image.height(); ++i) {
      const Vec2 p{static_cast<float>(i % image.width()), static_cast<float>(i / image.width())};
      if (image.at(i % image.width(), i / image.width()).r < 128) continue;
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
  };
  // The box of 70x100 is centred on x 100, so its left edge is 65 and it fills the window's
  // height. The width forces the second word onto a new line, and the first line sits at the top.
  const Rect wrapped = inkBox("HHH HHH", {"Arial", 20, {70, 100}, Align::kStart});
  EXPECT_GT(wrapped.height, 30);
  EXPECT_NEAR(wrapped.x, 65, 3);
  EXPECT_GT(wrapped.top(), 90);
  // The box drawn for a missing glyph would be tall; this character is one flat stroke.
  const Rect stroke = inkBox("一", {"Arial", 40});
  EXPECT_GT(stroke.width, 30);
  EXPECT_LT(stroke.height, 8);
}

TEST_F(Drawing, ALabelIsCutShortToItsWidestWidth) {
  std::string longText;
  while (longText.size() < 10'000) longText += "W一";
  Label* label = add(Label::create({}, {"Arial", 20}));
  // The limit is set while the label is empty, so it must also apply to text set later.
  label->setWidest(120);
  label->setText(longText);
  EXPECT_LE(label->size().width, 120);
  // The cut should drop no more than it must: a 20 point character is about 20 wide, so the
  // remainder has to come close to 120.
  EXPECT_GT(label->size().width, 100);
  label->setText("WW");
  // The limit is a maximum and not a fixed width, so short text shrinks the label again.
  EXPECT_LT(label->size().width, 60);
}

TEST_F(Drawing, ParticlesFlyAndDie) {
  writePlist("burst.plist",
             "<dict><key>picture</key><string>red.png</string><key>count</key><string>5</string>"
             "<key>life</key><string>{1,0}</string><key>speed</key><string>{100,0}</string>"
             "<key>startSize</key><string>{10,0}</string><key>endSize</key><string>{10,0}</"
             "string></dict>");
  ParticleSystem* burst = add(ParticleSystem::create("burst.plist", {50, 50}));
  session.wait(0.5f);
  EXPECT_EQ(burst->particleCount(), 5);
  // At 100 units a second the particles have moved from x 50 to 100, and with size 10 they cover
  // 95 to 105. After 1.1 seconds in total their life of 1 second is over.
  EXPECT_EQ(pixel(98, 50), kRed);
  session.wait(0.6f);
  EXPECT_EQ(burst->particleCount(), 0);
}

TEST_F(Drawing, EachTransitionGoesFromTheOldSceneToTheNew) {
  struct Case {
    Transition transition;
    int x, y;  // A point that changes early.
    Color midway;
  };
  for (const auto& [transition, x, y, midway] :
       {Case{Transition::kFade, 100, 50, kBlack},
        Case{Transition::kProgressHorizontal, 10, 50, kGreen},
        Case{Transition::kProgressVertical, 100, 90, kGreen},
        Case{Transition::kProgressInOut, 100, 50, kGreen}}) {
    const auto filled = [](Color color) {
      Scene* filled = Scene::create();
      filled->addChild(ColorLayer::create(color, kOpaque, kWindow));
      return filled;
    };
    Director::get().replaceScene(filled(kRed));
    // The red scene must be in place before the next replacement, or the transition would not
    // start from red.
    session.step();
    Director::get().replaceScene(filled(kGreen), transition, 1);
    session.wait(0.5f);
    EXPECT_THAT(pixel(x, y), IsAbout(midway));
    // The corner (195, 5) is far from where the wipes begin, so halfway it still shows the old
    // scene, while the fade is black over the whole window.
    EXPECT_THAT(pixel(195, 5), IsAbout(transition == Transition::kFade ? kBlack : kRed));
    session.wait(0.5f);
    EXPECT_EQ(pixel(195, 5), kGreen);
  }
}

TEST_F(Drawing, EmptyingTheCachesLeavesTheStageAlone) {
  add(Sprite::create("red.png", {50, 50}));
  // The strong reference returned by load ends with this statement, leaving the cache as the
  // holder of the green texture. The red one is also held by its sprite and must survive the
  // purge.
  const Weak<Texture> unused = Texture::load("green.png");
  session.step();
  Texture::purgeCache();
  EXPECT_FALSE(unused);
  EXPECT_EQ(pixel(50, 50), kRed);
}

}  // namespace
}  // namespace engine
