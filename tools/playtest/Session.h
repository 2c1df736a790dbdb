// A game running without a window, on simulated time, and the hands that play it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/scene/Menu.h"

namespace engine {
class Image;
class Screen;
}  // namespace engine

namespace playtest {

struct SessionOptions {
  engine::Size frame{1280, 768};
  std::int64_t seed = 1;
  std::string dataDirectory;     // Empty: a temporary one.
  std::string shotsDirectory;    // Empty: no screenshots are taken.
  std::string contentDirectory;  // Empty: the baked pack.
  // Times every step, and then draws it too, as a window would; for measurements.
  bool timesSteps = false;
};

// One at a time. The store is open from the start, so a save can be prepared before the launch.
// All locations are in the window's frame, y up.
class Session {
 public:
  explicit Session(SessionOptions options = {});
  ~Session();

  void launch(engine::ApplicationFactory factory);
  // Ends the application, closes and reopens the store, and launches again.
  void restart();
  // Whether the game asked to quit. Steps do nothing from then until restart().
  bool hasQuit() const { return quit_; }

  void step(int frames = 1);
  void wait(float seconds);
  // Steps until the condition holds; false when it does not within the time.
  bool waitFor(const std::function<bool()>& condition, float seconds = 30);
  std::int64_t frames() const { return frames_; }
  // In milliseconds, in order, when the options ask for them; a restart keeps them.
  struct StepTime {
    double step;
    double drawing;
  };
  const std::vector<StepTime>& stepTimes() const { return stepTimes_; }
  const std::string& dataDirectory() const { return options_.dataDirectory; }

  // The wall clock runs with the steps, from noon of 1 June 2026.
  void advanceClock(std::int64_t seconds) { clockShift_ += seconds; }

  int down(engine::Vec2 location);
  void move(int finger, engine::Vec2 location);
  void up(int finger);
  // These take a few steps.
  void tap(engine::Vec2 location);
  void swipe(engine::Vec2 from, engine::Vec2 to, int frames = 12);
  void back();
  // Types into the field that has the keyboard and confirms; false when none has it.
  bool type(std::string_view text);

  // The buttons that a finger could press now, front to back.
  std::vector<engine::MenuItem*> buttons() const;
  // By its normal picture, or by its action's name in a layout; null when there is none.
  engine::MenuItem* findButton(std::string_view name) const;
  // Waits for that button to show and to come to rest, then taps it; false when it never does.
  bool press(std::string_view name, float seconds = 10);
  // A shown sprite of that picture whose box is in the window, or null.
  engine::Sprite* findSprite(std::string_view picture) const;

  // Writes `name`.png into the shots folder, if there is one.
  void shot(std::string_view name);
  engine::Image capture();

 private:
  SessionOptions options_;
  engine::ApplicationFactory factory_;
  std::unique_ptr<engine::Screen> screen_;
  std::int64_t frames_ = 0;
  std::vector<StepTime> stepTimes_;
  std::int64_t clockShift_ = 0;
  bool ownsDataDirectory_ = false;
  bool quit_ = false;
};

}  // namespace playtest
