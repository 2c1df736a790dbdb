/*
 * Builds the nest's pictures for the current chapter, wears it down by a fixed share per hit, and
 * gives its outline for collisions.
 */
#include "tank/units/KVBuild.h"

#include <fmt/format.h>

#include "tank/GameManager.h"
#include "tank/SoundManager.h"

using namespace engine;

namespace tank {
namespace {

constexpr const char* kTerrains[kChapters] = {"desert", "flatlands", "highland", "snowfield",
                                              "ocean"};
constexpr float kPercentPerHit = 5;

}  // namespace

bool KVBuild::init(float /*hp*/, float /*defence*/) {
  const char* terrain = kTerrains[ChapterOf(Game().getStage()) - 1];
  Sprite* nest = Sprite::create(fmt::format("build/{}Nest.png", terrain), {}, kCorner);
  lit_ = Sprite::create(fmt::format("build/{}Nest_h.png", terrain), {}, kCorner);
  setSize(nest->size());

  bar_ = MakeBar("blood/bossbuildblood.png", size().at({0.5f, 1}));
  nest->addChild(bar_);
  // The nest sits at this node's origin, so the bar's position inside the nest serves here too.
  addChild(Sprite::create("blood/bossd.png", bar_->position()));
  addChild(nest, 1);
  addChild(lit_, 2);
  schedule(&KVBuild::lighting, 1);
  return true;
}

bool KVBuild::isAlive(float /*attack*/) {
  // The attack is ignored: 100 falls by 5, and the twentieth hit reaches 0.
  percent_ -= kPercentPerHit;
  RunBarTo(bar_, percent_);
  if (percent_ > 0) return true;
  Play(kTankDestroyedSound);
  setVisible(false);
  return false;
}

Circle KVBuild::circle() const {
  // The position is the corner: width 100 at (200, 300) gives centre (250, 350), radius 50.
  const float radius = size().width / 2;
  return {position() + Vec2{radius, radius}, radius};
}

}  // namespace tank
