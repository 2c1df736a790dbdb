// Takes the hero to a place, a frame at a time, and finds a new way when he is put off the old one.
#pragma once

#include "tools/playtest/shooter/Hands.h"
#include "tools/playtest/shooter/Route.h"

namespace playtest {

// A leap cannot be turned back: whether the one that starts the route brings him down within the
// reach of a walker that is awake by then, whose blow, begun as he lands, would catch him.
bool LeapsIntoBlow(const CGameControler& game, const Route& route);

class Legs {
 public:
  static constexpr int kErrand = 4000;
  static constexpr int kJourney = 400'000;

  explicit Legs(Hands& hands) : hands_(hands) {}

  // False, without a touch, when he is there or no way was found with that effort.
  bool headFor(const CGameControler& game, const Destination& destination, int effort = kErrand);
  // Goes on with the last route, for as long as stopping would be unsafe.
  bool findFooting(const CGameControler& game);
  // For a frame in which something else moves him, or nothing does.
  void rest() { route_.clear(); }

 private:
  struct Failure {
    Destination destination;
    int frame;
  };

  // A long way that was found once, and that he rejoins after each fight.
  struct Journey {
    Destination destination;
    int segment = -1;
    Route route;
  };

  std::optional<Route> plan(const CGameControler& game, const Destination& destination, int effort);
  bool follow(const CGameControler& game);

  Hands& hands_;
  Destination destination_;
  int effort_ = kErrand;
  Route route_;
  int waited_ = 0;  // Frames for which he has held back from a leap.
  Journey journey_;
  std::vector<Failure> failures_;
};

}  // namespace playtest
