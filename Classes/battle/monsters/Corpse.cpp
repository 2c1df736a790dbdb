// What becomes of a dead monster: it burns to ash, flies apart, lies for a while, or rises again.
#include <fmt/format.h>

#include "battle/monsters/Behaviour.h"
#include "battle/monsters/Monsters.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

constexpr Strip kAshes{"Animation/FireDead/hui", 7, {95, 132}};
constexpr Strip kDeathPuff{"Animation/MonsterDaed/", 6, {188, 163}};

constexpr int kBodyPictures = 9;
constexpr std::size_t kBodyPieces = 5;
constexpr int kPieceSpin = 20;
constexpr int kPieceDelay = 5;

// Relies on the order of MonsterKind: a kind inserted before kRockZombie will leave pieces too.
constexpr bool LeavesPieces(MonsterKind kind) {
  return kind <= kRockZombie || kind == kBruiser || kind == kGunner;
}

class Corpse : Behaviour {
 public:
  using Behaviour::Behaviour;

  // The order matters. Ash and bursting skip the countdown, and a monster that feigned death rises
  // only after Lies has run its timer out.
  Pass Run() {
    if (me.burned) {
      CrumbleToAsh();
    } else if (me.deathTimer == MonsterInfomation::kBursts) {
      Burst();
    } else if (Lies()) {
      return Pass::kGoesOn;
    } else if (me.reviving) {
      Rise();
      return Pass::kGoesOn;
    }
    RemoveMonster(game, me);
    return Pass::kEnds;
  }

 private:
  bool Lies() {
    if (me.kind == kBomber) {
      me.vy -= kGravity;
      me.y += me.vy;
      Place();
    }
    // A timer of 1 ends at once, which is how the aircraft's wreck goes in its first frame here.
    return --me.deathTimer > 0;
  }

  // Being alive again lets MonsterBeAttack accept hits, and revived makes Collapse choose the
  // second death animation. The timer is refilled for that death.
  void Rise() {
    me.deathTimer = MonsterInfomation::kCorpseFrames;
    me.alive = me.revived = true;
    me.reviving = false;
    me.action = kNoAnimation;
    me.hp = me.stats().hp / 2;
  }

  void CrumbleToAsh() {
    Sprite* ashes = Sprite::create(kAshes.picture(1), me.position(), {0.5f, 0.05f});
    ashes->runAction(act::Sequence(Animate(kAshes), act::Delay(0.5f), act::RemoveSelf()));
    // The ashes are a node of their own on the map, so they outlast the monster, which Run removes
    // straight afterwards.
    game.playMap()->addChild(ashes, me.armature->zOrder() - 1);
  }

  void Burst() {
    if (LeavesPieces(me.kind)) ScatterPieces();
    game.playMap()->addChild(PlayOnce(kDeathPuff, me.position(), {0.44f, 0.2f}),
                             me.armature->zOrder());
  }

  void ScatterPieces() {
    Fling(fmt::format("Monster/head/{}.png", int{me.kind}));
    std::bitset<kBodyPictures> taken;
    // Picks five different pictures of nine by steps of 1 to 5. From 7, a draw of 3 gives (7 + 3 +
    // 1) % 9 = 2, so 3.png; a taken one is stepped over from there.
    for (int piece = 0; taken.count() < kBodyPieces;) {
      piece = (piece + RandomBelow(5) + 1) % kBodyPictures;
      if (taken[piece]) continue;
      taken[piece] = true;
      Fling(fmt::format("Monster/body/{}.png", piece + 1));
    }
  }

  void Fling(std::string_view picture) {
    // The spin travels in the damage parameter.
    Chopper& piece = Launch(Thrower::kBodyPiece, Sprite::create(picture, me.position()), {},
                            kPieceSpin, kPieceDelay);
    piece.vx = RandomBelow(10) - 5;
    piece.vy = RandomBelow(5) + 10;
    piece.gravity = kGravity;
    piece.facing = piece.vx <= 0 ? -1 : 1;
  }
};

}  // namespace

Pass RunCorpse(CGameControler& game, MonsterInfomation& monster) {
  return Corpse(game, monster).Run();
}
