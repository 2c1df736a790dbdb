/*
 * Searches for a route best first, with the hero's own movement code as the rule for what is
 * possible. Search keeps a tree of moments; from each it tries walking right, left or standing,
 * with and without a jump, for a few frames. Rehearsal plays those frames on its copies of the
 * map's obstacles, adding a cost for time, risk and harm. It has one set of copies for the whole
 * tree, so a moment's poses must be loaded before it is stepped or given a key. The first arrival
 * taken from the queue is traced back to the start.
 */
#include "tools/playtest/shooter/Route.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <unordered_set>

#include "battle/CGameControler.h"
#include "battle/hero/HeroPhysics.h"
#include "battle/map/Platforms.h"
#include "tools/playtest/shooter/Threats.h"

using engine::Vec2;

namespace playtest {
namespace {

constexpr int kFramesPerChoice = 5;
// Costs are in frames. The last jump is dear: it is what saves him when something goes wrong.
constexpr float kJumpCost = 8;
constexpr float kLastJumpCost = 40;
constexpr float kSteppingOffCost = 3;  // A frame. A jump from the edge leaves more to spare.
constexpr float kHarmCost = 12;
// A route that ends in the band of a vent just before its cloud leaves him there when it comes:
// that is worth waiting out a whole round of the vent.
constexpr float kStoppingInGasCost = kVentRound + 10;
constexpr int kStopsFor = 30;  // Frames after his arrival in which a cloud would catch him.
constexpr float kGreed = 2;    // How much being near counts for more than having been quick.
constexpr float kLostBelow = -40;

// What a map object's motion changes.
struct Pose {
  // Holds just what changes, so that a node of the search need not keep whole map objects.
  float x, y, value1;
  int type, counter, direction;
  bool active, state;
};

// `poses` runs parallel to the rehearsal's objects, index by index. `passed` says that the
// destination counts as reached, `standing` that he is on ground that does not move.
struct Moment {
  HeroMotion hero;
  std::vector<Pose> poses;
  bool passed = false;
  bool standing = false;
  float cost = 0;
};

// What he can break is left out, so that a route may lead through it. A gate blocks while kills
// are still owed, and a door while he has fewer than three keys.
bool IsObstacle(const CGameControler& game, const MapObject& object) {
  switch (object.kind) {
    case ObjectKind::kSpikes:
    case ObjectKind::kSlowZone:
    case ObjectKind::kGas: return true;
    case ObjectKind::kBreakableWall: return false;
    case ObjectKind::kGate: return object.solid && game.progress.killQuota > 0;
    case ObjectKind::kDoor: return game.progress.keys < 3;
    default: return object.solid;
  }
}

// The battle's frame, less everything that fights.
class Rehearsal {
 public:
  explicit Rehearsal(const CGameControler& game) : game_(game) {
    for (const MapObject& real : game.stage.front->GetMapObjects()) {
      if (!IsObstacle(game, real)) continue;
      MapObject& copy = objects_.emplace_back();
      // Copies the state part alone; the rest of the copy keeps its defaults. As it gets no
      // sprite, a vent's clock has to be read from the real one.
      static_cast<MapObjectState&>(copy) = real;
      if (real.kind == ObjectKind::kGas) copy.counter = VentClock(real);
    }
  }

  Moment now() const { return {game_.hero, poses()}; }

  void begin(const Moment& moment) {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      MapObject& object = objects_[i];
      const Pose& pose = moment.poses[i];
      std::tie(object.x, object.y, object.value1, object.type, object.counter, object.direction,
               object.active, object.state) =
          std::tie(pose.x, pose.y, pose.value1, pose.type, pose.counter, pose.direction,
                   pose.active, pose.state);
    }
  }

  std::vector<Pose> poses() const {
    std::vector<Pose> poses;
    poses.reserve(objects_.size());
    for (const MapObject& o : objects_) {
      poses.push_back({o.x, o.y, o.value1, o.type, o.counter, o.direction, o.active, o.state});
    }
    return poses;
  }

  // Plays one frame. The footing is found first, then the objects move, as they may carry or hurt
  // him, and then he walks and falls. `standing` thus tells of the frame's start, and a lift under
  // him does not count as firm ground.
  void step(Moment& moment, int direction) {
    HeroMotion& hero = moment.hero;
    const Solids solids{game_.stage.front->GetTerrain(), objects_};
    const bool grounded = FindFooting(solids, hero).grounded;
    moment.standing = grounded && !hero.onObject;
    for (MapObject& object : objects_) moment.cost += harmOf(object, hero);
    if (hero.inAir && isInReachOfMonster(hero)) moment.cost += kHarmCost / 4;
    // In the air with no jump used means that he walked off an edge. Ten frames of such a fall add
    // 30, against 8 for a first jump.
    if (hero.inAir && hero.jumps == 0) moment.cost += kSteppingOffCost;
    hero.vx = 0;
    const bool acrossScreen = Walk(hero, direction, game_.level.width) || game_.phase.arenaLocked;
    Advance(solids, hero, direction != 0, acrossScreen);
    ++moment.cost;
  }

  // What it costs him to stand where he is when he gets there.
  float costOfStopping(const HeroMotion& hero) const {
    for (const MapObject& vent : objects_) {
      if (vent.kind != ObjectKind::kGas || vent.state || !IsInCloudBand(vent, hero.position())) {
        continue;
      }
      for (int frame = 0; frame < kStopsFor; ++frame) {
        if (CloudHurtsAt(vent.counter + frame)) return kStoppingInGasCost;
      }
    }
    return 0;
  }

  // Moments with the same key are as good as one another.
  std::uint64_t keyOf(const Moment& moment) const {
    constexpr float kNear = 320;
    const HeroMotion& hero = moment.hero;
    std::uint64_t key = hero.jumps * 2 + moment.passed;
    const auto mix = [&key](float value, float grain) {
      key = (key ^ std::lround(std::floor(value / grain))) * 0x9e3779b97f4a7c15 + (key >> 29);
    };
    mix(hero.x, 15);
    mix(hero.y, hero.inSlowZone ? 3 : 15);
    mix(hero.vy, 3.5f);
    for (const MapObject& object : objects_) {
      // Beside a vent, waiting for its cloud to go is not standing still.
      if (object.kind == ObjectKind::kGas) {
        if (IsInCloudBand(object, hero.position(), kNear / 2)) mix(object.counter, 10);
        continue;
      }
      // Objects at rest or far away are left out, or they would make like moments look different.
      if (object.speed == 0 && !object.state) continue;
      if (Distance(object.box().centre(), hero.position()) > kNear) continue;
      // The direction gives the sign, so a platform at the same place but on its way back makes
      // another key.
      mix((object.x + object.y) * object.direction, 9);
    }
    return key;
  }

 private:
  // Its touch would slow him, and his jump fall short.
  bool isInReachOfMonster(const HeroMotion& hero) const {
    constexpr engine::Size kReach{160, 180};
    // Monsters are not rehearsed: they count where they stand in the battle now.
    for (const MonsterInfomation& monster : game_.foes.monsters) {
      if (monster.alive &&
          engine::Rect::around(monster.position(), kReach).contains(hero.position()))
        return true;
    }
    return false;
  }

  // The vent's clock gathers while he is near, runs on through its cloud, and comes round to 0.
  static float gasOf(MapObject& vent, const HeroMotion& hero) {
    const bool gathering = !CloudHurtsAt(vent.counter);
    if (gathering && !IsWithinReach(vent, hero)) return 0;
    const bool hurts = !gathering && !vent.state && IsInCloudBand(vent, hero.position());
    vent.counter = (vent.counter + 1) % kVentRound;
    if (vent.counter == 0) vent.state = false;
    return hurts ? kHarmCost : 0;
  }

  static float harmOf(MapObject& object, HeroMotion& hero) {
    if (object.kind == ObjectKind::kGas) return gasOf(object, hero);
    // An object sleeps until he comes within reach, and does not yet move in the frame that wakes
    // it.
    if (!object.active) {
      object.active = IsWithinReach(object, hero);
      return 0;
    }
    switch (object.kind) {
      case ObjectKind::kHorizontalPlatform: MoveHorizontalPlatform(object, hero); return 0;
      case ObjectKind::kVerticalPlatform: MoveVerticalPlatform(object, hero); return 0;
      case ObjectKind::kLoopingLift: MoveLoopingLift(object, hero); return 0;
      case ObjectKind::kSinkingLift: MoveSinkingLift(object, hero); return 0;
      case ObjectKind::kFallingBlock: MoveFallingBlock(object, hero); return 0;
      case ObjectKind::kCageTrap: return MoveCageTrap(object, hero) ? kHarmCost : 0;
      case ObjectKind::kSpikes: return WadeThroughSpikes(object, hero) ? kHarmCost : 0;
      default: return 0;
    }
  }

  const CGameControler& game_;
  std::vector<MapObject> objects_;
};

class Search {
 public:
  Search(const CGameControler& game, const Destination& destination)
      : rehearsal_(game), destination_(destination) {
    nodes_.push_back({rehearsal_.now()});
    open_.push({0, 0});
  }

  // Effort is spent on new positions only; repeats are dropped free of charge. Arrival is tested
  // when a node is taken out, not when it is put in, so a better ranked one can still come first.
  std::optional<Route> run(int effort) {
    while (!open_.empty() && effort > 0) {
      const int index = open_.top().second;
      open_.pop();
      if (hasArrived(nodes_[index].moment)) return routeTo(index);
      // The key reads the objects as well as the hero, hence the load before it.
      if (!seen_.insert(rehearsal_.keyOf(load(index))).second) continue;
      --effort;
      for (int direction : {1, -1, 0}) {
        branch(index, direction, false);
        branch(index, direction, true);
      }
    }
    return std::nullopt;
  }

 private:
  struct Node {
    Moment moment;
    int parent = -1;
    int direction = 0;
    bool jump = false;
    int frames = 0;
    std::array<Vec2, kFramesPerChoice> trail{};
  };
  using Ranked = std::pair<float, int>;

  const Moment& load(int index) {
    rehearsal_.begin(nodes_[index].moment);
    return nodes_[index].moment;
  }

  bool hasArrived(const Moment& moment) const { return moment.passed && moment.standing; }

  void branch(int parent, int direction, bool jump) {
    // Loaded anew for each branch, because the branch before it has moved the objects.
    const Moment& from = load(parent);
    // The poses stay empty until the branch proves worth keeping, which spares copying them for
    // those that are dropped.
    Node node{{from.hero, {}, from.passed, false, from.cost}, parent, direction, jump};
    Moment& moment = node.moment;
    if (jump && !Jump(moment.hero)) return;
    if (jump)
      moment.cost += moment.hero.jumps == moment.hero.jumpLimit() ? kLastJumpCost : kJumpCost;

    // Stops at once on arrival, so the last choice may be shorter than five frames. The trail
    // takes his place before each step.
    while (node.frames < kFramesPerChoice && !hasArrived(moment)) {
      node.trail[node.frames++] = moment.hero.position();
      rehearsal_.step(moment, direction);
      // With `inPassing`, once through the area is enough and he may land elsewhere. Without it,
      // leaving the area undoes `passed`, and he has to stand inside.
      moment.passed = destination_.area.contains(moment.hero.position()) ||
                      (moment.passed && destination_.inPassing);
    }
    if (moment.hero.y < kLostBelow) return;
    if (hasArrived(moment)) moment.cost += rehearsal_.costOfStopping(moment.hero);
    // Drops a known position early. An arrival is exempt, so that no route's end is lost here.
    if (!hasArrived(moment) && seen_.contains(rehearsal_.keyOf(moment))) return;
    moment.poses = rehearsal_.poses();
    // What is still to go counts double, which finds a way sooner but does not promise the
    // cheapest.
    open_.push({moment.cost + kGreed * framesLeft(moment), nodes_.size()});
    nodes_.push_back(std::move(node));
  }

  // A guess: the way across at walking speed plus the way up or down. An area 90 above him adds 30
  // frames, one whose top is 90 below him adds 9.
  float framesLeft(const Moment& moment) const {
    constexpr float kClimbSpeed = 3;
    constexpr float kDropSpeed = 10;
    if (moment.passed) return 0;
    const engine::Rect& area = destination_.area;
    const HeroMotion& hero = moment.hero;
    return std::max({area.x - hero.x, hero.x - area.right(), 0.0f}) / hero.walkSpeed() +
           std::max({(area.y - hero.y) / kClimbSpeed, (hero.y - area.top()) / kDropSpeed, 0.0f});
  }

  Route routeTo(int index) const {
    Route route;
    // Goes from the end back to the root, and through each trail backwards, so that pushing to the
    // front leaves the moves in order. A jump, and the firm ground it may start from, belong to
    // the first frame of a choice alone.
    for (; nodes_[index].parent >= 0; index = nodes_[index].parent) {
      const Node& node = nodes_[index];
      for (int frame = node.frames - 1; frame >= 0; --frame) {
        route.push_front({node.trail[frame], node.direction, node.jump && frame == 0,
                          frame == 0 && nodes_[node.parent].moment.standing});
      }
    }
    return route;
  }

  Rehearsal rehearsal_;
  Destination destination_;
  // A deque keeps references to its nodes good while more are added at the end, and the parents
  // and the queue can name nodes by index.
  std::deque<Node> nodes_;
  std::priority_queue<Ranked, std::vector<Ranked>, std::greater<>> open_;
  std::unordered_set<std::uint64_t> seen_;
};

}  // namespace

// Each call starts a search of its own from the battle as it stands, and leaves the battle
// unchanged.
std::optional<Route> FindRoute(const CGameControler& game, const Destination& destination,
                               int effort) {
  return Search(game, destination).run(effort);
}

}  // namespace playtest
