/*
 * Announces a wave by showing one of ten digit pictures, then hides the whole banner after a
 * second and a half. The pictures are made once, when the layout loads, and Wave finds them by
 * tag, so it must not run earlier.
 */
#include "battle/overlays/ccbGameStart.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kDigitHolderTag = 102;
constexpr int kFirstDigitTag = 20;
constexpr int kDigitCount = 10;
constexpr float kShownSeconds = 1.5f;

}  // namespace

void ccbGameStart::onNodeLoaded(Node*) {
  for (int digit = 0; digit < kDigitCount; ++digit) {
    Sprite* picture = Sprite::create(fmt::format("tu10/{}.png", digit));
    picture->setVisible(false);
    Part(kDigitHolderTag)->addChild(picture, 0, kFirstDigitTag + digit);
  }
}

void ccbGameStart::Wave(int number) {
  setVisible(true);
  Play("Default Timeline1");
  for (int digit = 0; digit < kDigitCount; ++digit) {
    Part(kDigitHolderTag)->childByTag(kFirstDigitTag + digit)->setVisible(digit == number);
  }
  scheduleOnce(&ccbGameStart::Start, kShownSeconds);
}
