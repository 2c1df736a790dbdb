// What bars the way, and what is there to be found: wave gates, keys, the door and the medal.

#include <algorithm>
#include <cmath>

#include "battle/map/ObjectKinds.h"
#include "core/AchieveAdd.h"
#include "core/DesignSpace.h"
#include "core/GameApp.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace objects {
namespace {

constexpr std::string_view kKeyPicture = "Tile/key.png";
constexpr std::string_view kMedalPicture = "Tile/xun.png";
constexpr int kKeysForDoor = 3;

// Takes a find off the map, and flies it to its place at the screen's edge, where it stays.
void Pocket(CGameControler& game, MapObject& find, int place, float fromScale, float toScale) {
  GameApp::AudioPlayEffect("MS2/getKey.mp3");
  // The frame is taken from the find's sprite, so this has to come before the reset. The trophy
  // hangs on the game and not on the play map, so it does not move with the map. Place 3 ends at x
  // 90.
  Sprite* trophy = Sprite::create(find.sprite->frame(), kDesignCentre);
  trophy->setScale(fromScale);
  trophy->runAction(act::Spawn(act::ScaleTo(1, toScale), act::MoveTo(1, {30.0f * place, 300})));
  game.addChild(trophy, z::kUnderControls);
  find.sprite.reset();
}

void ShowKeyHint(CGameControler& game) {
  constexpr int kHintZ = 18;
  OwnedNode<Sprite>& hint = game.progress.keyHint;
  if (!hint) {
    hint = Sprite::create("Tile/keytip.png", kDesignCentre);
    game.addChild(hint, kHintZ);
  }
  // RunDoor calls this on each frame that he is at the door without the keys. Stopping the fade
  // and starting afresh keeps the hint up until he leaves, and a second later it fades.
  hint->stopAllActions();
  hint->setOpacity(kOpaque);
  hint->runAction(
      act::Sequence(act::Delay(1), act::FadeOut(1), act::Call([&hint] { hint.reset(); })));
}

}  // namespace

// A gate with a `counter` of 1 starts a fight for `item` kills; one with 0 only closes during it.
bool ShowGate(CGameControler& game, MapObject& gate) {
  const int index = gate.type;
  // RunGate counts progress.gate up when a fight starts, so gate 0 with a counter of 1 makes way
  // for gate 1, whose counter of 0 closes it during that fight.
  if (index != game.progress.gate) return false;
  if (gate.counter == 0 && game.progress.killQuota == 0) return false;

  gate.solid = true;
  gate.shown = true;
  Place(game, gate, "Tile/z0.png");
  gate.sprite2 = Sprite::create("Tile/z1.png", gate.position() + Vec2{0, 50}, kCorner);
  gate.sprite2->runAction(
      act::Forever(act::Sequence(act::MoveBy(1.5f, {0, 200}), act::MoveBy(1.5f, {0, -200}))));
  game.playMap()->addChild(gate.sprite2, z::kObjects);
  if (index % 2 != 0) {
    for (Sprite* part : {gate.sprite.get(), gate.sprite2.get()}) {
      // The flip turns on the anchor; with the anchor at the right edge, the mirrored picture
      // still reaches to the right of gate.x.
      part->setAnchor({1, 0});
      part->setScaleX(-1);
    }
  }
  return true;
}

void RunGate(CGameControler& game, MapObject& gate) {
  constexpr float kTriggerDistance = 300;
  MapProgress& progress = game.progress;

  // Counting progress.gate up makes this test fail from then on, so a gate starts its fight once.
  if (gate.counter == 1 && gate.type == progress.gate &&
      std::abs(gate.x - game.hero.x) < kTriggerDistance) {
    gate.armed = true;
    ++progress.gate;
    progress.killQuota = gate.item;
  }
  if (progress.killQuota > 0 && gate.counter == 0) gate.armed = true;
  // Without the armed test, a gate still waiting for the hero would open at once, as the quota is
  // 0 between fights.
  if (progress.killQuota != 0 || !gate.armed) return;
  gate.solid = false;
  gate.sprite.reset();
  gate.sprite2.reset();
}

bool ShowKey(CGameControler& game, MapObject& key) {
  // A key whose index is not among keyIndices becomes active without a sprite, so RunKey is never
  // called for it.
  if (std::ranges::count(game.progress.keyIndices, key.type) > 0) {
    Place(game, key, kKeyPicture)
        ->runAction(act::Forever(
            act::Sequence(act::MoveBy(1, {0, 50}), act::MoveBy(1, {0, -50}), act::Delay(0.3f))));
  }
  return true;
}

void RunKey(CGameControler& game, MapObject& key) {
  if (game.hero.box().intersects({key.x + 30, key.y + 20, key.width, key.height})) {
    Pocket(game, key, ++game.progress.keys, 3, 0.5f);
  }
}

bool ShowDoor(CGameControler& game, MapObject& door) {
  Place(game, door, "Tile/men1.png");
  return true;
}

void RunDoor(CGameControler& game, MapObject& door) {
  // An opened door keeps a sprite and so is still run; its cleared solid flag ends the call here.
  if (!door.solid || !game.hero.box().intersects(door.box())) return;
  if (game.progress.keys != kKeysForDoor) return ShowKeyHint(game);

  GameApp::AudioPlayEffect("MS2/opendoor.mp3");
  door.solid = false;
  Sprite* open = Place(game, door, "Tile/men2.png", kCorner, z::kHero);
  open->setX(door.x + door.width);
  open->setScaleX(-1);
}

bool ShowMedal(CGameControler& game, MapObject& medal) {
  if (GameApp::s_LevelKey[game.level.number] == 0) {
    PlaceLoose(game, medal, kMedalPicture)->setScale(0.4f);
  }
  return true;
}

void RunMedal(CGameControler& game, MapObject& medal) {
  if (!game.hero.box().intersects(medal.box())) return;
  AchieveAdd::Add(kAchieveMedalFound);
  // ShowMedal places no medal once this is 1.
  GameApp::s_LevelKey.set(game.level.number, 1);
  Pocket(game, medal, 1, 2, 0.2f);
}

}  // namespace objects
