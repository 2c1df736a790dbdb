/*
 * Runs one game in one window until something asks it to quit. Setup goes from the content check
 * through the save, the window and the sound to the game, and teardown goes back the other way. In
 * between, the loop handles waiting events, lets StepClock turn the time passed into steps, and
 * draws once after each batch of them. Signals, the game's own exit and SDL's quit event end it
 * through one shared flag.
 */
#include "host/Shell.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Report.h"
#include "engine/render/Screen.h"
#include "engine/resources/Content.h"
#include "engine/storage/Store.h"
#include "host/AboutPanel.h"
#include "host/Controls.h"
#include "host/StepClock.h"

namespace host {
namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::string_view kFileOfEveryPack = "fonts/fallback.ttf";
constexpr double kUploadSecondsAFrame = 0.003;
constexpr int kBackgroundNapMilliseconds = 100;

// Of a type that a signal handler may write. It lies outside the class because a handler cannot
// capture a Shell.
volatile std::sig_atomic_t quitting = false;

// Keeps references to the options and the screen, so both must outlive it.
class Shell {
 public:
  Shell(const Options& options, Screen& screen)
      : options_(options), screen_(screen), controls_(options.game) {}

  bool launch() {
    return native::StartUp(options_.frame, ApplicationOf(options_.game),
                           {.exitGame = [] { quitting = true; }, .about = ShowAbout});
  }

  void loop() {
    for (auto last = Clock::now(); !quitting;) {
      for (SDL_Event event; !quitting && SDL_PollEvent(&event);) handle(event);
      const auto now = Clock::now();
      const double elapsed = Seconds(now - std::exchange(last, now)).count();
      if (inBackground_) {
        // With nullptr the event stays queued for the poll above. The timeout lets a quit set by a
        // signal be noticed while no event comes.
        SDL_WaitEventTimeout(nullptr, kBackgroundNapMilliseconds);
        // Time spent in the background must not be owed as steps.
        last = Clock::now();
      } else if (const int steps = clock_.stepsAfter(elapsed); steps > 0) {
        advance(steps);
      } else {
        // With 0.6 of a step owed, stepsAfter gives 0, and this sleeps for the other 0.4.
        std::this_thread::sleep_for(Seconds(clock_.secondsToNextStep()));
      }
    }
  }

 private:
  void advance(int steps) {
    for (; steps > 0 && !quitting; --steps) {
      // Once for each step, not for each picture: three steps mean three rounds of controls but
      // one drawing.
      controls_.beforeStep();
      native::Frame();
    }
    show();
    screen_.uploadAhead(kUploadSecondsAFrame);
  }

  void show() {
    screen_.drawScene();
    screen_.present();
  }

  void handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
      quitting = true;
    } else if (event.type == SDL_WINDOWEVENT) {
      handleWindow(event.window.event);
    } else if (!inBackground_) {
      controls_.handle(event);
    }
  }

  void handleWindow(int change) {
    switch (change) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_FOCUS_LOST:
        inBackground_ = true;
        native::EnterBackground();
        // Key releases are not passed on in the background, so a key held on leaving would still
        // count as held on return.
        return controls_.forgetEverything();
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_FOCUS_GAINED: inBackground_ = false; return native::EnterForeground();
      case SDL_WINDOWEVENT_EXPOSED:
        // No steps run in the background, so the loop would not redraw the window.
        if (inBackground_) show();
        return;
      default: return;
    }
  }

  const Options& options_;
  Screen& screen_;
  Controls controls_;
  StepClock clock_;
  bool inBackground_ = false;
};

int Refuse(const std::string& reason) {
  Log(reason);
  return EXIT_FAILURE;
}

int RunInWindow(const Options& options) {
  if (options.game.tutorial && !IsNewPlayer()) {
    return Refuse(
        "--tutorial is for a new player, and this save has been played; try another --data-dir");
  }
  const auto screen =
      Screen::open(options.game.tank ? "Rotfall: Tanks" : "Rotfall", options.frame,
                   options.fullscreen ? Screen::Mode::kFullscreen : Screen::Mode::kWindow);
  if (!screen) return EXIT_FAILURE;
  audio::Open();

  Shell shell(options, *screen);
  const bool launched = shell.launch();
  if (launched) shell.loop();
  // Runs after a failed launch too.
  native::ShutDown();
  audio::Close();
  return launched ? EXIT_SUCCESS : Refuse("the game could not start");
}

}  // namespace

int Run(const Options& options) {
  for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { quitting = true; });
  SetContentDirectory(options.contentDirectory);
  // Comes before store::Open, so that a refusal here has nothing to close.
  if (!ContentExists(kFileOfEveryPack)) {
    return Refuse("no content pack in " + options.contentDirectory + "; ./play bakes one");
  }
  store::Open(options.dataDirectory);
  const int status = RunInWindow(options);
  store::Close();
  SDL_Quit();
  return status;
}

}  // namespace host
