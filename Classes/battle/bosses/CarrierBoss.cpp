// The fifth boss, which never moves. It stomps and sends shock waves along the ground; once it has
// taken enough it shuts itself in, lets out its troops and waits until they are all dead.
#include "battle/bosses/Bosses.h"
#include "battle/monsters/Behaviour.h"
#include "engine/base/System.h"

using namespace engine;

namespace {

enum Pose { kIdle, kStomp, kOpenHatch, kLaunch = 3, kShockWave = 10 };  // A launch for each bay.

// Its phase; from 1 up, the number of the troop that it is letting out.
constexpr int kWaiting = -1;
constexpr int kFighting = 0;
constexpr int kFirstTroop = 1;
constexpr int kGiantTroop = 9;
constexpr int kFirstAircraft = 10;
// Troops 1 to 8 come on foot, 9 is the giant, and 10 to 14 fly, one from each of the five bays. A
// change to the last number needs a matching change to kBays.
constexpr int kLastTroop = 14;

// The troop timer.
constexpr int kFirstTroopDelay = 100;
constexpr int kHatchOpens = 70;
constexpr int kTroopLeaves = 60;

constexpr MonsterKind kFootTroops[] = {kRunner, kRiser, kHound};
constexpr Vec2 kHatch{-170, 0};
constexpr Vec2 kBays[] = {{-48, 125}, {17, 113}, {-57, 97}, {20, 140}, {-12, 143}};

// These timers rest above 0, and run their attack from 0 down.
constexpr int kFramesBetweenStomps = 400;
constexpr int kStompLands = -30;
constexpr int kStompEnds = -60;
constexpr float kStompsWithin = 320;

constexpr int kFirstWave = 200;
constexpr int kFramesBetweenWaves = 300;
constexpr int kWaveArrives = -30;
constexpr int kWavePasses = -31;
constexpr int kWaveEnds = -150;

constexpr int kDamageBeforeTroops = 11000;
constexpr int kBlowDamage = 30;
constexpr float kBulk = 195;  // How far it keeps the hero from its middle.
constexpr int kPassFrames = 30;
constexpr int kAttackFrames = 60;

class CarrierBoss : Behaviour {
 public:
  using Behaviour::Behaviour;

  void SetUp() {
    phase_ = kFighting;
    stompTimer_ = kFramesBetweenStomps;
    waveTimer_ = kFirstWave;
    damageBudget_ = kDamageBeforeTroops;
    troopTimer_ = kFirstTroopDelay;
    // Set once, which is enough for a boss that stays where it is.
    hero.rightLimit = me.x - kBulk;
  }

  // May take the budget below 0 in mid-attack; Fight looks at it only between attacks.
  void Provoke(int damage) { damageBudget_ -= damage; }

  void Run() {
    if (phase_ == kWaiting) {
      // A count of 1 means that the boss is the only one left. It then goes on to fight in this
      // same frame.
      if (game.display()->MonsterCount() != 1) return Keep(kIdle, kPassFrames);
      phase_ = kFighting;
      me.hittable = true;
    }
    phase_ == kFighting ? Fight() : LetOutTroops();
  }

 private:
  void LetOutTroops() {
    me.hittable = false;
    if (troopTimer_ == kHatchOpens) {
      // Troop 10 plays animation 3 and troop 14 plays animation 7; those on foot share the hatch.
      Start(phase_ < kFirstAircraft ? kOpenHatch : kLaunch + phase_ - kFirstAircraft, kPassFrames);
    } else if (troopTimer_ == kTroopLeaves) {
      SendTroop();
    } else if (troopTimer_ == 0) {
      // One more than the opening value, as the step below still runs in this frame. The next
      // frame then reads 70 and opens for the next troop. The longer first delay is not repeated,
      // not even in a later round.
      troopTimer_ = kHatchOpens + 1;
      if (++phase_ > kLastTroop) {
        phase_ = kWaiting;
        damageBudget_ = kDamageBeforeTroops;
      }
    }
    --troopTimer_;
  }

  void SendTroop() {
    const bool flies = phase_ >= kFirstAircraft;
    const Vec2 place = me.position() + (flies ? kBays[phase_ - kFirstAircraft] : kHatch);
    const MonsterKind kind = flies                   ? kAircraft
                             : phase_ == kGiantTroop ? kHeavyWalker
                                                     : kFootTroops[RandomBelow(3)];
    // Leaves a request, which has room for one monster, so a single troop goes out in each turn of
    // the timer.
    game.foes.summon = {kind, static_cast<int>(place.x), static_cast<int>(place.y)};
  }

  void Fight() {
    // Attacks exclude each other by this order. A series of waves holds up the stomp timer, and a
    // stomp leaves before the wave timer is stepped.
    if (waveTimer_ <= 0) return SendShockWaves();
    CountDown(stompTimer_);
    if (stompTimer_ < 0) return Stomp();

    // With the hero out of reach the timer waits at 0, ready to stomp as soon as he comes near,
    // while the wave timer runs on.
    if (stompTimer_ == 0 && dx() < kStompsWithin) {
      stompTimer_ = -1;
      Start(kStomp, kAttackFrames);
    } else if (damageBudget_ < 0) {
      phase_ = kFirstTroop;
    } else {
      --waveTimer_;
      Keep(kIdle, kPassFrames);
    }
  }

  void SendShockWaves() {
    // 0 means that no series is running; a new one has two or three waves.
    if (wavesLeft_ == 0) wavesLeft_ = 2 + RandomBelow(2);
    if (waveTimer_ == 0) {
      me.armed = true;
      Start(kShockWave, kAttackFrames);
    } else if (Between(waveTimer_, kWavePasses, kWaveArrives)) {
      // Distance does not count, only height: a hero from 2 below the boss's y to 82 above it is
      // hit, so he has to jump. Disarming keeps the wave from hurting him in both frames of the
      // window.
      if (me.armed && std::abs(me.y + 40 - hero.y) < 42) {
        me.armed = false;
        game.BeAttack(kBlowDamage);
      }
    } else if (waveTimer_ == kWaveEnds) {
      // With waves left, the 1 becomes 0 through the step below, and the next wave starts in the
      // following frame.
      waveTimer_ = --wavesLeft_ == 0 ? kFramesBetweenWaves : 1;
    }
    --waveTimer_;
  }

  void Stomp() {
    // Reaches a little further than the 320 that sets it off, so a short step back does not save
    // the hero.
    if (stompTimer_ == kStompLands && HeroWithin(350, 100)) game.BeAttack(kBlowDamage);
    if (stompTimer_ < kStompEnds) stompTimer_ = kFramesBetweenStomps;
    --stompTimer_;
  }

  // The boss's memory between frames, since the object is made anew for each call.
  int& phase_ = me.timers[0];
  int& stompTimer_ = me.timers[1];
  int& waveTimer_ = me.timers[2];
  int& wavesLeft_ = me.timers[3];
  int& damageBudget_ = me.timers[4];
  int& troopTimer_ = me.timers[5];
};

}  // namespace

void SetUpCarrierBoss(CGameControler& game, MonsterInfomation& boss) {
  CarrierBoss(game, boss).SetUp();
}

void RunCarrierBoss(CGameControler& game, MonsterInfomation& boss) {
  CarrierBoss(game, boss).Run();
}

void ProvokeCarrierBoss(CGameControler& game, MonsterInfomation& boss, int damage) {
  CarrierBoss(game, boss).Provoke(damage);
}
