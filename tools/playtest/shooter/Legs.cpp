#include "tools/playtest/shooter/Legs.h"

#include <algorithm>

#include "battle/CGameControler.h"
#include "battle/hero/HeroPhysics.h"
#include "tools/playtest/shooter/Threats.h"

namespace playtest {
namespace {

constexpr int kFramesBeforeRetry = 120;

// A monster that has taken a few steps is still the same errand.
bool IsMuchTheSame(const Destination& a, const Destination& b) {
  return Distance(a.area.centre(), b.area.centre()) < 40 && a.inPassing == b.inPassing;
}

bool IsOnFirmGround(const CGameControler& game) {
  HeroMotion hero = game.hero;
  const Solids land{game.stage.front->GetTerrain(), {}};
  return !hero.inSlowZone && hero.jumps == 0 && InWall(land, hero, {hero.x, hero.y - kAirProbe});
}

// A place to stand, some way further along the route than the hero is.
std::optional<engine::Vec2> NextStop(const Route& route, engine::Vec2 hero) {
  constexpr int kFramesAhead = 150;
  const auto nearest = std::ranges::min_element(
      route, {}, [hero](const Move& move) { return Distance(move.from, hero); });
  if (route.end() - nearest <= kFramesAhead) return std::nullopt;
  const auto stop = std::find_if(nearest + kFramesAhead, route.end(), [hero](const Move& move) {
    return move.onFirmGround && Distance(move.from, hero) > 100;
  });
  return stop == route.end() ? std::nullopt : std::optional(stop->from);
}

}  // namespace

bool LeapsIntoBlow(const CGameControler& game, const Route& route) {
  if (route.empty() || !route.front().jump || !IsOnFirmGround(game)) return false;
  auto landing = std::find_if(route.begin() + 1, route.end(),
                              [](const Move& move) { return move.onFirmGround; });
  // A route ends with him standing, though its last frame is still taken from the air.
  if (landing == route.end()) landing = std::prev(route.end());
  const int frames = static_cast<int>(landing - route.begin());
  for (const MonsterInfomation& walker : game.foes.monsters) {
    if (!IsWalker(walker) || !walker.isTarget() ||
        std::abs(walker.y - landing->from.y) >= kHeroHeight / 2) {
      continue;
    }
    // It walks up to him while he is in the air, and after he lands until a blow begun then lands,
    // less the time for which it still stands stunned, or has yet to appear, once he is down.
    const int stillAfter = std::max(0, walker.appearDelay + walker.stunTimer - frames);
    const float closes =
        walker.stats().speed * std::max(0, frames + kWalkerBlowFrames - stillAfter);
    if (std::abs(walker.x - landing->from.x) < kWalkerReach + closes) return true;
  }
  return false;
}

bool Legs::headFor(const CGameControler& game, const Destination& destination, int effort) {
  if (IsMuchTheSame(destination, destination_) && follow(game)) return true;
  if (game.arsenal.isSwinging() && game.hero.jumps == 0) {
    hands_.walk(0);
    return true;
  }
  if (IsOnFirmGround(game) && destination.area.contains(game.hero.position())) return false;

  const int now = game.tally.framesPlayed;
  std::erase_if(failures_,
                [now](const Failure& old) { return now - old.frame > kFramesBeforeRetry; });
  const auto isThisOne = [&](const Failure& old) {
    return IsMuchTheSame(old.destination, destination);
  };
  if (std::ranges::any_of(failures_, isThisOne)) return false;

  std::optional<Route> route = plan(game, destination, effort);
  if (!route) {
    failures_.push_back({destination, now});
    return false;
  }
  destination_ = destination;
  effort_ = effort;
  route_ = std::move(*route);
  return follow(game);
}

bool Legs::findFooting(const CGameControler& game) {
  constexpr engine::Rect kAnywhere{-1e5, -1e5, 2e5, 2e5};
  if (IsOnFirmGround(game)) return false;
  if (headFor(game, destination_, effort_) || headFor(game, {kAnywhere})) return true;

  // No landing is in sight: all that is left is to go on, and to look again next frame.
  failures_.clear();
  hands_.walk(game.hero.facing);
  if (game.hero.vy < 0) hands_.tap(Button::kJump);
  return true;
}

std::optional<Route> Legs::plan(const CGameControler& game, const Destination& destination,
                                int effort) {
  if (destination == journey_.destination && game.level.segment == journey_.segment) {
    const std::optional<engine::Vec2> stop = NextStop(journey_.route, game.hero.position());
    std::optional<Route> route =
        stop ? FindRoute(game, {engine::Rect::around(*stop, {60, 20})}, kErrand) : std::nullopt;
    if (route) return route;
  }
  std::optional<Route> route = FindRoute(game, destination, effort);
  if (route && effort == kJourney) journey_ = {destination, game.level.segment, *route};
  return route;
}

bool Legs::follow(const CGameControler& game) {
  if (route_.empty() || Distance(route_.front().from, game.hero.position()) > 0.01f) {
    route_.clear();
    return false;
  }
  // He holds back from such a leap while the walker comes to him or moves on, but not for ever:
  // one that waits at the edge would keep him there.
  constexpr int kLongestWait = 100;
  // A fist that reaches as far as the robot's cuts such a walker down while it still comes at him.
  constexpr float kFarReach = 200;
  const bool reachesFar = game.arsenal.blade.hitSize.width >= kFarReach;
  if (waited_ < kLongestWait && !reachesFar && LeapsIntoBlow(game, route_)) {
    ++waited_;
    hands_.walk(0);
    return true;
  }
  if (route_.front().jump) waited_ = 0;
  hands_.walk(route_.front().direction);
  if (route_.front().jump) hands_.tap(Button::kJump);
  route_.pop_front();
  return true;
}

}  // namespace playtest
