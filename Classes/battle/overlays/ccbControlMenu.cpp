/*
 * Shows the hero's health as one of three bars, chosen by band, beside a face that blinks red when
 * health is low. The bars and faces are made hidden when the layout loads, and ShowBlood leaves
 * them so until the timer set by Appear has run out. The blink has no timer of its own: it
 * advances with the calls to ShowBlood, which therefore has to be called steadily.
 */
#include "battle/overlays/ccbControlMenu.h"

#include <fmt/format.h>

#include "battle/Level.h"

using namespace engine;

namespace {

constexpr int kFrameTag = 3012;
constexpr int kFaceZ = 4;
constexpr int kBarZ = 5;
constexpr int kFrameZ = 10;
constexpr float kSlideInSeconds = 1.5f;
constexpr int kFirstTypeTimeline = 3;
constexpr int kBlinkFrames = 8;
constexpr int kBlinkCycle = 200;

enum Band { kHigh, kMiddling, kLow };

// The lower bounds are inclusive: 79 is high, 78 and 35 are middling, 34 is low.
constexpr Band BandOf(int health) { return health >= 79 ? kHigh : health >= 35 ? kMiddling : kLow; }

}  // namespace

void ccbControlMenu::onNodeLoaded(Node*) {
  Part(kFrameTag)->setZOrder(kFrameZ);

  const auto addFace = [this](std::string_view picture) {
    Sprite* face = Sprite::create(picture, {107, 409});
    face->setVisible(false);
    addChild(face, kFaceZ);
    return face;
  };
  normalFace_ = addFace("tu4/zhengchang.png");
  redFace_ = addFace("tu4/hong.png");

  for (const Band band : {kHigh, kMiddling, kLow}) {
    bars_[band] = ProgressTimer::createBar(fmt::format("tu4/xue{}.png", band + 1), {0, 1}, {0, 1});
    bars_[band]->setPosition({116, 409});
    bars_[band]->setPercentage(100);
    bars_[band]->setVisible(false);
    addChild(bars_[band], kBarZ);
  }
}

void ccbControlMenu::Appear() {
  scheduleOnce(&ccbControlMenu::GameStart, kSlideInSeconds);
  const GameMode mode = levels::Mode(level_);
  const bool hasLimit = mode == GameMode::kTimeLimit || mode == GameMode::kDistance;
  Play(hasLimit ? "Default Timeline2" : kDefaultTimeline);
}

void ccbControlMenu::ShowBlood(int health) {
  if (!started_) return;
  const Band shown = BandOf(health);
  for (const Band band : {kHigh, kMiddling, kLow}) bars_[band]->setVisible(band == shown);
  bars_[shown]->setPercentage(health);
  ShowBloodGrid(shown == kLow);
}

void ccbControlMenu::ShowBloodGrid(bool low) {
  // Runs from 1 to 200 and round again, and stands still while health is not low. Calls 1 to 7
  // show the red face, 8 to 15 the normal one, 16 to 23 the red one again.
  if (low) blinkCounter_ = blinkCounter_ % kBlinkCycle + 1;
  const bool red = low && blinkCounter_ / kBlinkFrames % 2 == 0;
  redFace_->setVisible(red);
  normalFace_->setVisible(!red);
}

void ccbControlMenu::SetType(int type) {
  Play(fmt::format("Default Timeline{}", type + kFirstTypeTimeline));
}
