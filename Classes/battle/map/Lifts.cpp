// The pictures of the objects that carry the hero. How they move is in Platforms.cpp.

#include "battle/map/ObjectKinds.h"
#include "battle/map/Platforms.h"
#include "core/AssetTables.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace objects {

bool ShowPlatform(CGameControler& game, MapObject& platform) {
  Place(game, platform, platform.picture);
  return true;
}

bool ShowSinkingLift(CGameControler& game, MapObject& lift) {
  // The reader has dropped lifts whose type has no picture in this table, so the type is a valid
  // row.
  Place(game, lift, s_BlockImages[lift.type]);
  return true;
}

void RunFallingBlock(CGameControler& game, MapObject& block) {
  constexpr float kGoneBelow = -250;
  constexpr float kTremble = 6;
  constexpr float kTrembleSeconds = 0.05f;
  MoveFallingBlock(block, game.hero);

  const int framesLoose = block.type;
  if (framesLoose == 1) {
    // Starting 3 to the left and moving 6 swings the picture from x - 3 to x + 3, around the
    // block's place.
    block.sprite->setX(block.x - kTremble / 2);
    block.sprite->runAction(
        act::Forever(act::Sequence(act::MoveBy(kTrembleSeconds, {kTremble, 0}),
                                   act::MoveBy(kTrembleSeconds, {-kTremble, 0}))));
  } else if (framesLoose >= kBlockShakeFrames) {
    block.sprite->stopAllActions();
    block.sprite->setPosition(block.position());
    // Active stays true, so without a sprite ObjectRun neither runs nor shows the block again.
    if (block.top() < kGoneBelow) block.sprite.reset();
  }
}

}  // namespace objects
