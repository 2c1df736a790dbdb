// A walk through every screen of both games, with a screenshot of each.
#pragma once

#include "host/Games.h"
#include "tools/playtest/Session.h"

namespace playtest {

// The steps of a tour. One that fails is logged and fails the tour, which goes on all the same.
// A screen that a leg cannot reach strands the leg: its later steps are skipped up to the next
// start, for they would only act on what is not there.
class Tour {
 public:
  explicit Tour(Session& session) : session(session) {}

  // Ends whatever runs, calls `prepare` to write a save, and launches the game.
  void start(const host::GameChoice& game, const std::function<void()>& prepare = {});
  void press(std::string_view button);
  void await(std::string_view picture);
  void expect(bool reached, std::string_view what);
  // As `expect`, for what the rest of the leg stands on. False when the leg is stranded.
  bool reach(bool reached, std::string_view what);
  // Lets things settle first.
  void shot(std::string_view name, float afterSeconds = 1);

  bool succeeded() const { return succeeded_; }
  bool stranded() const { return stranded_; }

  Session& session;

 private:
  bool succeeded_ = true;
  bool stranded_ = false;
};

// The legs.
void TourStartUp(Tour& tour);
void TourHome(Tour& tour);
void TourHeroChoice(Tour& tour);
void TourChapters(Tour& tour);
void TourShop(Tour& tour);
void TourShopGuide(Tour& tour);
void TourTutorial(Tour& tour);
void TourBattle(Tour& tour);
void TourResults(Tour& tour);
void TourLevels(Tour& tour);
void TourTank(Tour& tour);
void TourBosses(Tour& tour);

// Plays the legs whose names contain `only`.
bool PlayTour(Session& session, std::string_view only);

}  // namespace playtest
