/*
 * Sets nine dots between two points and colours them all alike, red as soon as one of them is
 * blocked. The line stays hidden until show is called.
 */
#include "tank/ui/AimLine.h"

using namespace engine;

namespace tank {
namespace {

constexpr int kFirstDotTag = 1234;

}  // namespace

bool AimLine::init() {
  clear_ = SpriteFrame::of("dot_white.png");
  blocked_ = SpriteFrame::of("dot_red.png");
  int tag = kFirstDotTag;
  for (Ref<Sprite>& dot : dots_) {
    dot = Sprite::create(clear_);
    addChild(dot, 0, tag++);
  }
  setVisible(false);
  return true;
}

void AimLine::show(Vec2 from, Vec2 to, const std::function<bool(Vec2)>& blocks) {
  // One more step than there are dots keeps both ends free: over a distance of 100 the dots stand
  // at 10, 20 and so on to 90.
  const Vec2 step = (to - from) / static_cast<float>(dots_.size() + 1);
  bool blocked = false;
  float steps = 0;
  for (Sprite* dot : dots_) {
    dot->setPosition(from + step * ++steps);
    blocked = blocked || blocks(dot->position());
  }
  for (Sprite* dot : dots_) dot->setFrame(blocked ? blocked_ : clear_);
  setVisible(true);
}

}  // namespace tank
