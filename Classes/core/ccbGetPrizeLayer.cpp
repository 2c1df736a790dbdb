/*
 * Shows a won prize in steps: initPrize sets the picture, Appear reveals the box and plays its
 * timeline, and the layout's "get" callback starts a short wait, after which Start hides
 * everything and raises the ready flag.
 */
#include "core/ccbGetPrizeLayer.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr int kPictureTag = 1;
constexpr int kLightTag = 2;
constexpr float kHalfTurnSeconds = 2;
constexpr float kLingerSeconds = 1.5f;

}  // namespace

ccbGetPrizeLayer::ccbGetPrizeLayer() { BindCallback("get", &ccbGetPrizeLayer::get); }

void ccbGetPrizeLayer::onNodeLoaded(Node*) {
  Sprite* light = Sprite::create("tu17/guang.png", {292, 208});
  light->runAction(act::Forever(act::RotateBy(kHalfTurnSeconds, 180)));
  light->setVisible(false);
  addChild(light, -1, kLightTag);
  setVisible(false);
}

void ccbGetPrizeLayer::initPrize(int row) {
  // The old picture goes first, or two would share the tag and Start would remove only one.
  removeChildByTag(kPictureTag);
  addChild(Sprite::create(fmt::format("tu17/{}.png", row), {200, 208}, {0, 0.5f}), 1, kPictureTag);
}

void ccbGetPrizeLayer::Appear() {
  setVisible(true);
  ready_ = false;
  Part(kLightTag)->setVisible(true);
  Play();
}

void ccbGetPrizeLayer::get() { scheduleOnce(&ccbGetPrizeLayer::Start, kLingerSeconds); }

void ccbGetPrizeLayer::Start() {
  removeChildByTag(kPictureTag);
  Part(kLightTag)->setVisible(false);
  setVisible(false);
  ready_ = true;
}
