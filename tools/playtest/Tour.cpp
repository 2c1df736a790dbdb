/*
 * Plays the tour's legs in the order of the table, all on one session and one Tour. Each leg calls
 * back into Tour's steps, which share two flags: a failure clears succeeded_ for good, while
 * stranded_ makes the steps do nothing until start() resets it.
 */
#include "tools/playtest/Tour.h"

#include <fmt/core.h>

#include "engine/base/Report.h"

namespace playtest {

namespace {

struct Leg {
  std::string_view name;
  void (*play)(Tour&);
};

constexpr Leg kLegs[] = {
    {"start-up", TourStartUp},  {"home", TourHome},     {"heroes", TourHeroChoice},
    {"chapters", TourChapters}, {"shop", TourShop},     {"shop-guide", TourShopGuide},
    {"tutorial", TourTutorial}, {"battle", TourBattle}, {"results", TourResults},
    {"levels", TourLevels},     {"bosses", TourBosses}, {"tank", TourTank},
};

}  // namespace

void Tour::start(const host::GameChoice& game, const std::function<void()>& prepare) {
  stranded_ = false;
  // The old application ends before prepare runs and the new one launches after it, so the save is
  // written while neither is running.
  engine::native::ShutDown();
  if (prepare) prepare();
  session.launch(host::ApplicationOf(game));
}

void Tour::press(std::string_view button) {
  if (!stranded_) expect(session.press(button), button);
}

void Tour::await(std::string_view picture) {
  if (stranded_) return;
  expect(session.waitFor([&] { return session.findSprite(picture) != nullptr; }), picture);
}

void Tour::expect(bool reached, std::string_view what) {
  if (reached || stranded_) return;
  engine::Log(fmt::format("tour: never got to {}", what));
  succeeded_ = false;
}

bool Tour::reach(bool reached, std::string_view what) {
  // A stranded leg gets false even if this was reached, and nothing more is logged.
  if (reached || stranded_) return !stranded_;
  engine::Log(fmt::format("tour: never got to {}, so the rest of this leg is skipped", what));
  succeeded_ = false;
  stranded_ = true;
  return false;
}

void Tour::shot(std::string_view name, float afterSeconds) {
  if (stranded_) return;
  session.wait(afterSeconds);
  session.shot(name);
}

bool PlayTour(Session& session, std::string_view only) {
  Tour tour(session);
  bool played = false;
  for (const Leg& leg : kLegs) {
    // Given shop, this plays both shop and shop-guide; if no name matches, the tour fails.
    if (leg.name.find(only) == std::string_view::npos) continue;
    leg.play(tour);
    played = true;
  }
  return played && tour.succeeded();
}

}  // namespace playtest
