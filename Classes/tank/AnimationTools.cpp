/*
 * Builds animations from numbered frames and keeps them in the engine's cache under a name.
 * addAllAnimations() walks the table of strips and has to run before once() or loop() asks for one
 * of its names, as those two only look the cache up. Both take their timing from the caller, so
 * the delay stored at registration is no more than a starting value.
 */
#include "tank/AnimationTools.h"

#include <fmt/format.h>

#include "engine/actions/Actions.h"

using namespace engine;

namespace tank {
namespace {

constexpr float kSecondsPerFrame = 0.016f;

struct Strip {
  const char* name;
  const char* plist;
  const char* framePrefix;
  int count;
};

// The name is the cache key and need not match the files: "prop" plays the frames of
// propefect.plist.
constexpr Strip kStrips[] = {
    {"fireeffect", "animation/fireeffect.plist", "kp", 3},
    {"boom", "animation/boom.plist", "", 11},
    {"planeboom", "animation/planeboom.plist", "boomplane", 11},
    {"enemytankboom", "animation/enemytankboom.plist", "kp", 10},
    {"playerAppear", "animation/playerAppear.plist", "playerAppear", 11},
    {"enemyAppear", "animation/enemyAppear.plist", "enemyAppear", 11},
    {"bossboom", "animation/bossboom.plist", "bossboom", 6},
    {"jetone", "animation/jetone.plist", "jet", 3},
    {"jettwo", "animation/jettwo.plist", "jettwo", 2},
    {"roadblock", "animation/roadblock.plist", "roadblock", 9},
    {"roadArrowEffect", "animation/roadArrowEffect.plist", "roadArrowEffect", 3},
    {"flag", "animation/flag.plist", "flag", 3},
    {"portal", "animation/portal.plist", "portal", 9},
    {"prop", "animation/propefect.plist", "propefect", 17},
};

}  // namespace

void AnimationTools::addAnimation(std::string_view name, std::string_view plist,
                                  std::string_view framePrefix, int count) {
  frame_cache::Purge();  // Two of the lists use the same frame names.
  frame_cache::Add(plist);
  Animation animation{.delay = kSecondsPerFrame};
  // Frames count from 1: "kp" with a count of 3 asks for kp1.png, kp2.png and kp3.png, and an
  // empty prefix asks for 1.png.
  for (int i = 1; i <= count; ++i) {
    animation.frames.push_back(frame_cache::Find(fmt::format("{}{}.png", framePrefix, i)));
  }
  animation_cache::Add(name, std::move(animation));
}

void AnimationTools::addAllAnimations() {
  for (const Strip& strip : kStrips) {
    addAnimation(strip.name, strip.plist, strip.framePrefix, strip.count);
  }
}

ActionPtr AnimationTools::once(std::string_view name, float seconds) {
  return act::Animate(animation_cache::Find(name), seconds);
}

ActionPtr AnimationTools::loop(std::string_view name, float secondsPerFrame) {
  // A copy, so the new delay stays out of the cached animation.
  Animation animation = animation_cache::Find(name);
  animation.delay = secondsPerFrame;
  return act::Forever(act::Animate(std::move(animation)));
}

Sprite* AnimationTools::canvas(Vec2 position) {
  return Sprite::create("animation/first.png", position);
}

}  // namespace tank
