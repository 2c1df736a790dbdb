/*
 * Flies an aircraft in, lets go of its load and flies it out, with the timeline's callbacks as the
 * clock. Appear places the layer and attaches the load, Timer moves the load along with the plane,
 * and Repeat counts the passes to decide when to let go and when to leave. The guide_ flag chooses
 * between hero and supply box at each of these steps. FlyOut starts the game if the hero was
 * aboard and removes the layer.
 */
#include "battle/overlays/ccbStartGame.h"

#include "battle/CGameControler.h"
#include "battle/overlays/QuestPicture.h"
#include "core/Common.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kSmallPlaneTag = 101;  // Its flight is what the cargo follows, shown or not.
constexpr int kBigPlaneTag = 102;
constexpr float kFollowSeconds = 1.0f / 90;
constexpr float kHeroAbovePlane = 194;
constexpr float kBackMapRate = 0.25f;
constexpr float kRopeFadeSeconds = 0.3f;  // It is gone before the aircraft leaves.

// Passes of the timeline.
constexpr int kLetsGo = 1;
constexpr int kLeavesAfterSupply = 2;
constexpr int kLeavesAfterHero = 4;

constexpr Strip kBoxOpening{"guide/box/", 2, {106, 108}};

bool FliesBigPlane(int level) {
  return levels::EndsChapter(level) || level >= kTowerLevel || level < 0;
}

}  // namespace

ccbStartGame::ccbStartGame(CGameControler* game)
    : BattleOverlay(game), bigPlane_(FliesBigPlane(game->level.number)) {
  BindCallback("start", &ccbStartGame::Start);
  BindCallback("repeat", &ccbStartGame::Repeat);
  BindCallback("flyout", &ccbStartGame::FlyOut);
}

void ccbStartGame::onNodeLoaded(Node*) {
  ShowOwnPlane();
  Node* plane = Part(bigPlane_ ? kBigPlaneTag : kSmallPlaneTag);
  plane->addChild(Sprite::create("tu8/feijiti.png", {}, kCorner));
  plane->addChild(ParticleSystem::create("tu8/1.plist", {440, 210}));
}

void ccbStartGame::ShowOwnPlane() {
  Part(kSmallPlaneTag)->setVisible(!bigPlane_);
  Part(kBigPlaneTag)->setVisible(bigPlane_);
}

void ccbStartGame::Appear(Vec2 start, bool guide) {
  passes_ = 0;
  guide_ = guide;
  setPosition(start);
  Play();
  guide ? HangSupplyBox(start) : BoardHero(start);
  schedule(&ccbStartGame::Timer, kFollowSeconds);
}

void ccbStartGame::BoardHero(Vec2 start) {
  game_.display()->GetArmature()->setPosition(start);
  if (bigPlane_) return;
  int condition = 0;
  // The pictures for conditions 0, 1 and 2 go on the small plane, 40 apart from top to bottom; the
  // big plane returns above without them.
  for (const float y : {93, 53, 13}) {
    AddQuestPicture(Part(kSmallPlaneTag), game_.level.number, condition++, {480, y});
  }
}

// The rope and the box hang in other nodes than this layer, so removing the layer does not remove
// them; GuideBox and the drop's last action do that.
void ccbStartGame::HangSupplyBox(Vec2 start) {
  rope_ = Sprite::create("guide/box/ganzi.png", start - Vec2{0, 20}, {0.5f, 1});
  parent()->addChild(rope_, zOrder() - 1);

  const Node* hero = game_.display()->GetArmature();
  supplyBox_ = Sprite::create(kBoxOpening.picture(1), start - Vec2{0, 115}, {0.5f, 0.2f});
  hero->parent()->addChild(supplyBox_, hero->zOrder() + 1);
}

void ccbStartGame::Timer() { guide_ ? CarrySupplyBox() : CarryHero(); }

void ccbStartGame::CarryHero() {
  const Vec2 place =
      Part(kSmallPlaneTag)->position() + Vec2{0, kHeroAbovePlane + game_.level.startHeight};
  game_.display()->GetArmature()->setPosition(place);
  // Below the centre the map stays put. With the hero 100 above it and a scale of 1, the front map
  // sinks by 100 and the back map by 25, which gives the depth.
  if (place.y <= kDesignCentre.y) return;

  const float lift = (kDesignCentre.y - place.y) * DesignScale().y;
  game_.stage.back->setY(lift * kBackMapRate);
  game_.stage.front->setY(lift);
}

void ccbStartGame::CarrySupplyBox() {
  // The rope is a child of the layer's parent, so the layer's own position is added to the
  // plane's.
  const Vec2 plane = position() + Part(kSmallPlaneTag)->position();
  rope_->setPosition(plane + Vec2{50, 0});
  supplyBox_->setPosition(plane + Vec2{40, -105});
}

void ccbStartGame::Start() {
  Play("Default Timeline2");
  ShowOwnPlane();
}

void ccbStartGame::Repeat() {
  // The timer stops before the load is let go, or it would keep pulling the load back to the
  // plane; after the drop supplyBox_ is null as well.
  if (++passes_ == kLetsGo) {
    unschedule(&ccbStartGame::Timer);
    guide_ ? DropSupplyBox() : game_.HeroStart();
  }
  // With the supply box, pass 1 drops it and restarts the timeline and pass 2 leaves. With the
  // hero, passes 1 to 3 restart it and pass 4 leaves.
  const int lastPass = guide_ ? kLeavesAfterSupply : kLeavesAfterHero;
  if (passes_ == lastPass) {
    Play("Default Timeline3");
  } else if (passes_ < lastPass) {
    Start();
  }
}

void ccbStartGame::DropSupplyBox() {
  rope_->runAction(act::FadeOut(kRopeFadeSeconds));
  // The aircraft may have left before the box is open, so the action keeps it alive.
  supplyBox_->runAction(act::Sequence(act::MoveBy(1, {0, -155}), Animate(kBoxOpening),
                                      act::Delay(0.5f),
                                      act::Call([self = Ref(this), box = supplyBox_.get()] {
                                        box->removeFromParent();
                                        self->GuideBox();
                                      })));
  // The scene holds the box until the action removes it. The rope is kept, since GuideBox still
  // needs it.
  supplyBox_ = nullptr;
}

void ccbStartGame::GuideBox() {
  rope_->removeFromParent();
  game_.GuideVIP();
}

void ccbStartGame::FlyOut() {
  if (!guide_) game_.GameStart();
  removeFromParent();
}
