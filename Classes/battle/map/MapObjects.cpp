// The frame's pass over the map objects, and the table of their kinds.

#include "battle/map/ObjectKinds.h"
#include "battle/map/Platforms.h"

using namespace engine;
using namespace objects;

namespace {

// Turns a movement function into a Run function, fixed at compile time so that it fits the plain
// pointers of Behaviour.
template <void (*Move)(MapObject&, HeroMotion&)>
void RunMoving(CGameControler& game, MapObject& object) {
  Move(object, game.hero);
  object.sprite->setPosition(object.position());
}

struct Behaviour {
  bool (*show)(CGameControler&, MapObject&);
  void (*run)(CGameControler&, MapObject&);
};

// By ObjectKind. A slow zone has none: only the collision tests read it.
constexpr std::array<Behaviour, static_cast<int>(ObjectKind::kSlowZone)> kBehaviours{{
    {ShowGate, RunGate},
    {ShowCrate, RunCrate},
    {ShowPlatform, RunMoving<MoveHorizontalPlatform>},
    {ShowPlatform, RunMoving<MoveVerticalPlatform>},
    {ShowPlatform, RunFallingBlock},
    {ShowSpikes, RunSpikes},
    {ShowPlatform, RunMoving<MoveLoopingLift>},
    {ShowDrip, RunDrip},
    {ShowGas, RunGas},
    {ShowBarricade, RunBarricade},
    {ShowBreakableWall, RunBreakableWall},
    {ShowSinkingLift, RunMoving<MoveSinkingLift>},
    {ShowPlant, RunPlant},
    {ShowCageTrap, RunCageTrap},
    {ShowOilCan, RunOilCan},
    {ShowKey, RunKey},
    {ShowDoor, RunDoor},
    {ShowMedal, RunMedal},
    {ShowFish, RunFish},
}};

}  // namespace

Sprite* objects::Place(CGameControler& game, MapObject& object, std::string_view picture,
                       Vec2 anchor, int z) {
  // This replaces the main sprite the object had, as RunDoor does to open a door. The object keeps
  // the ownership, and the pointer returned is only borrowed.
  object.sprite = Sprite::create(picture, object.position(), anchor);
  game.playMap()->addChild(object.sprite, z);
  return object.sprite;
}

Sprite* objects::PlaceLoose(CGameControler& game, MapObject& object, std::string_view picture) {
  Sprite* sprite = Place(game, object, picture, {0.5f, 0.6f});
  sprite->setPosition(object.box().centre() + Vec2{0, 8});
  return sprite;
}

void CGameControler::ObjectRun() {
  for (MapObject& object : stage.front->GetMapObjects()) {
    const auto kind = static_cast<std::size_t>(object.kind);
    // A slow zone is number 19, just past the 19 rows. An id outside the enum is skipped too, as a
    // negative one becomes a huge unsigned number.
    if (kind >= kBehaviours.size()) continue;
    if (!object.active) {
      // Show is not called while the hero is out of reach, so the gathering frames of drips and
      // gas stand still then. An object just shown first runs in the next frame.
      object.active = IsWithinReach(object, hero) && kBehaviours[kind].show(*this, object);
    } else if (object.sprite || object.armature) {
      kBehaviours[kind].run(*this, object);
    }
  }
  CasingRun();
}
