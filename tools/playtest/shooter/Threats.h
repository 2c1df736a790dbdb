// What a boss, or what it sends, or a walker, is about to do to the hero, read from its timers and
// its shots, so that the bot can be elsewhere when it lands.
#pragma once

#include "battle/CGameControler.h"

namespace playtest {

constexpr int kSweeperWornDown = 15000;  // From here on the sweeper stands and fires flat.
constexpr int kGiantBlowLands = -11;     // The last frame at which a jump in the air still helps.
constexpr float kWreckReach = 110;       // An aircraft's wreck bursts on a hero within 100.
constexpr int kDiveTargetX = 3;          // The aircraft's timer that holds where it dives,
constexpr int kDiveCountdown = 5;        // and the one that counts down to its dive.
constexpr int kAircraftCrippled = 160;   // At this health or less it dives.

bool IsWornDownSweeper(const MonsterInfomation& boss);
// Once worn down it fires flat from guns before it, and a hero nearer than they are is not in the
// way of their bullets.
bool IsUnderSweeperGuns(const CGameControler& game, const MonsterInfomation& boss);
bool IsCharging(const MonsterInfomation& boss);
// The sweeper's ray comes at this height within the next second; 0 when none does.
int RayHeight(const MonsterInfomation& boss);

// A bullet that comes down steeply, as the aircraft's do, is better walked under than jumped.
enum class Slope { kAny, kShallow, kSteep };

// The first shot that, flying on as it does, would strike him where he stands, or `above` him,
// within that many frames; null when none will.
const Chopper* FirstShot(const CGameControler& game, int within, Slope slope = Slope::kAny,
                         float above = 0, int* frames = nullptr);
// The way to walk, -1 or +1, to be out of the path of the aircraft's shots for that many frames;
// 0 when standing still is as good as any.
int WayOutOfShots(const CGameControler& game, int within);
// Frames until the first of those shots strikes; 0 when none will.
int FramesUntilShot(const CGameControler& game, int within, Slope slope = Slope::kAny,
                    float above = 0);

// Whether a single jump, begun now, carries him over the next shot.
bool IsShotComing(const CGameControler& game, const MonsterInfomation& boss);
// How many jumps, begun now, carry him over what the boss has coming.
int JumpsToDodge(const CGameControler& game, const MonsterInfomation& boss);
// The vertical speed at which he makes his next jump.
float NextJumpAt(const MonsterInfomation& boss);
// Whether a giant near him has begun a blow that a jump begun now still clears.
bool IsGiantSwinging(const CGameControler& game, int lastToJump = -8);
// Whether the charger or the sweeper has wound up a blow that lands on him unless he steps back.
bool IsPunchComing(const CGameControler& game, const MonsterInfomation& boss);
// One that lands within that many frames while its charge is due: he jumps over it.
bool IsPunchToJump(const CGameControler& game, const MonsterInfomation& boss, int within);
// Frames until the sweeper's fist next lands on whoever is within its reach then, however high.
int FramesUntilSweeperStrike(const MonsterInfomation& boss);
// Whether he is within the reach of its fist, with a step to spare.
bool IsSweeperFistNear(const CGameControler& game, const MonsterInfomation& boss);
// Whether it waits only for someone to come within its reach.
bool IsSweeperFistReady(const MonsterInfomation& boss);
// A swing of the blade roots him until it ends, and so must end before he has to jump.
bool HasTimeToSwing(const CGameControler& game, const MonsterInfomation& boss);

// Whether a drop, an eruption or a slam would catch him if he kept going that way.
bool WouldBeCrushed(const CGameControler& game, const MonsterInfomation& boss, int direction);
// The frame at which it would; 0 when nothing does.
int FramesUntilCrushed(const CGameControler& game, const MonsterInfomation& boss, int direction);
// A drop or an eruption beside him, which makes it no time to back away.
bool IsBesideThreat(const CGameControler& game);
bool IsBreathing(const MonsterInfomation& boss);
// A breath that he must step in under.
bool IsBreathComing(const CGameControler& game, const MonsterInfomation& boss);
bool IsErupting(const MonsterInfomation& boss);
// How much longer the boss can be hurt, in frames; bullets that arrive later are lost on it.
int FramesStillHittable(const MonsterInfomation& boss);
// The carrier is letting out its troops; it has not yet begun to count the blows toward its next.
bool IsLettingOutTroops(const MonsterInfomation& boss);
// How much more the carrier takes before it lets out its next troops. It looks only when it is
// not busy stomping or sending shock waves, so blows that land meanwhile go beyond it.
int BlowsBeforeTroops(const MonsterInfomation& boss);
bool IsCarrierBusy(const MonsterInfomation& boss);
bool IsDivingAt(const CGameControler& game, const MonsterInfomation& aircraft);
// A crippled aircraft is about to take its aim at him: a jump begun now has him in the air then.
bool IsDiveAboutToAim(const CGameControler& game);
// Where it dives: where he stands until its countdown ends, then where he stood then.
float DiveTarget(const CGameControler& game, const MonsterInfomation& aircraft);

bool GrenadeWouldHurt(const CGameControler& game, const MonsterInfomation& boss);

// The rank and file walk up to him and strike once he is within this much of them along x; the
// blow lands only if he is still that near, and no higher than half his height above them.
constexpr float kWalkerReach = 40;
// Frames from the one on which a walker begins a blow to the one on which it lands.
constexpr int kWalkerBlowFrames = 11;
bool IsWalker(const MonsterInfomation& monster);
// Frames until a walker's blow lands on him if he stands at `x` from now on; 0 when none does
// within that many frames.
int FramesUntilBlow(const CGameControler& game, const MonsterInfomation& walker, float x,
                    int within);

// A gas vent gathers for 150 frames while he is near, and shows its cloud on the next: for the 42
// frames after that, it hurts him once if he is within 70 of the vent along x, however high he
// jumps. Then it gathers again.
constexpr int kVentGathers = 150;
constexpr int kCloudLasts = 42;
constexpr int kVentRound = kVentGathers + 1 + kCloudLasts;
constexpr float kCloudReach = 70;
// Frames into the vent's round: up to kVentGathers while it gathers, beyond while its cloud shows.
int VentClock(const MapObject& vent);
// Whether the cloud hurts in a frame that begins with the vent's clock at that.
constexpr bool CloudHurtsAt(int clock) { return clock % kVentRound > kVentGathers; }
// Whether a hero whose feet are there is within its cloud's band, or within `margin` of it.
bool IsInCloudBand(const MapObject& vent, engine::Vec2 feet, float margin = 0);
// Whether its cloud would hurt a hero in the band in the frame that begins so many frames from
// now, the hero staying near it meanwhile.
bool IsCloudLive(const MapObject& vent, int frames = 0);

}  // namespace playtest
