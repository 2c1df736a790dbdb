/*
 * Drives the engine a frame at a time. Waits, touches, keys and typing all come down to step(),
 * which runs native::Frame and counts it in frames_; the wall clock set by the constructor is
 * computed from that count, so it moves only with steps or advanceClock(). Buttons and sprites are
 * found by walking the visible nodes of the running scene. Once the game's exit callback sets
 * quit_, steps do nothing until the next launch.
 */
#include "tools/playtest/Session.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Report.h"
#include "engine/base/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/resources/Content.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/storage/Store.h"
#include "host/AboutPanel.h"

namespace playtest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int kFramesOfATouch = 2;

std::int64_t StartOfTime() {
  // Months count from 0, so 5 is June. The -1 leaves daylight saving to mktime, which reads the
  // fields as local time.
  std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_mon = 5, .tm_year = 2026 - 1900, .tm_isdst = -1};
  return std::mktime(&noon);
}

std::string MakeTemporaryDirectory() {
  std::string path = fs::temp_directory_path() / "rotfall-XXXXXX";
  return mkdtemp(path.data());
}

int ToFrames(float seconds) { return static_cast<int>(std::lround(seconds * kStepsPerSecond)); }

template <class T>
void CollectShown(Node* node, std::vector<T*>& found) {
  // A hidden node hides its whole subtree, even children marked visible.
  if (!node || !node->isVisible()) return;
  if (auto* wanted = dynamic_cast<T*>(node)) found.push_back(wanted);
  for (Node* child : node->children()) CollectShown(child, found);
}

// Front to back.
template <class T>
std::vector<T*> Shown() {
  std::vector<T*> found;
  CollectShown(Director::get().runningScene(), found);
  std::ranges::reverse(found);
  return found;
}

}  // namespace

Session::Session(SessionOptions options)
    : options_(std::move(options)), ownsDataDirectory_(options_.dataDirectory.empty()) {
  // ownsDataDirectory_ was settled before this fills in the path, so the destructor deletes only a
  // folder made here.
  if (ownsDataDirectory_) options_.dataDirectory = MakeTemporaryDirectory();
  SetContentDirectory(options_.contentDirectory.empty() ? ROTFALL_CONTENT_DIR
                                                        : options_.contentDirectory);
  SeedRandom(options_.seed);
  SetWallClock([this, start = StartOfTime()] {
    // Milliseconds. Multiplying before dividing keeps parts of a second: at 60 steps a second, 90
    // frames add 1500.
    return (start + clockShift_) * 1000 + frames_ * 1000 / kStepsPerSecond;
  });
  Director::get().setWindowSize(options_.frame);
  store::Open(options_.dataDirectory);
}

// The application ends while the store is still open, and the store closes before its folder goes.
// The clock is replaced because its function holds a pointer to this session.
Session::~Session() {
  native::ShutDown();
  store::Close();
  SetWallClock({});
  std::error_code error;
  if (ownsDataDirectory_) fs::remove_all(options_.dataDirectory, error);
}

void Session::launch(ApplicationFactory factory) {
  factory_ = std::move(factory);
  quit_ = false;
  native::StartUp(options_.frame, factory_,
                  {.exitGame = [this] { quit_ = true; }, .about = host::ShowAbout});
}

void Session::restart() {
  native::ShutDown();
  store::Open(options_.dataDirectory);
  // launch takes its factory by value, so this passes a copy, which is then moved back into
  // factory_. frames_ runs on, and the wall clock with it.
  launch(factory_);
}

void Session::step(int frames) {
  for (; frames > 0 && !quit_; --frames) {
    ++frames_;
    if (!options_.timesSteps) {
      native::Frame();
      continue;
    }
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point start) {
      return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    const Clock::time_point start = Clock::now();
    native::Frame();
    const double step = since(start);
    static DrawList list;
    const Clock::time_point drawing = Clock::now();
    Director::get().draw(list);
    stepTimes_.push_back({step, since(drawing)});
  }
}

void Session::wait(float seconds) { step(ToFrames(seconds)); }

// Tests before the first step and again after the last: with 2 frames allowed, up to 2 steps and 3
// tests. The condition runs once a frame, which lets callers count frames or act in it.
bool Session::waitFor(const std::function<bool()>& condition, float seconds) {
  for (int left = ToFrames(seconds); !condition(); --left) {
    if (left <= 0 || quit_) return false;
    step();
  }
  return true;
}

int Session::down(Vec2 location) { return input::FingerDown(location); }
void Session::move(int finger, Vec2 location) { input::FingerMove(finger, location); }
void Session::up(int finger) { input::FingerUp(finger); }

void Session::tap(Vec2 location) { swipe(location, location, kFramesOfATouch); }

void Session::swipe(Vec2 from, Vec2 to, int frames) {
  const int finger = down(from);
  for (int frame = 1; frame <= frames; ++frame) {
    step();
    // From x 0 to 100 in 4 frames, the finger is at 25, 50, 75 and 100.
    move(finger, from + (to - from) * (static_cast<float>(frame) / frames));
  }
  up(finger);
  step(kFramesOfATouch);
}

void Session::back() {
  if (!host::DismissAbout()) input::BackKey();
  step(kFramesOfATouch);
}

bool Session::type(std::string_view text) {
  TextField* field = TextField::focused();
  if (!field) return false;
  field->type(text);
  field->confirm();
  step();
  return true;
}

std::vector<MenuItem*> Session::buttons() const {
  std::vector<MenuItem*> items = Shown<MenuItem>();
  // During a change of scene this removes every item, so press() keeps waiting.
  std::erase_if(items, [](const MenuItem* item) {
    const Rect box = item->worldBox();
    return Director::get().isChangingScene() || !item->takesTouches() || box.width == 0 ||
           !Rect::of(WindowSize()).contains(box.centre());
  });
  return items;
}

MenuItem* Session::findButton(std::string_view name) const {
  for (MenuItem* item : buttons()) {
    if (item->normalPicture() == name || item->actionName() == name) return item;
  }
  return nullptr;
}

bool Session::press(std::string_view name, float seconds) {
  constexpr float kRestingDistance = 0.5f;
  constexpr int kRestingFrames = 4;
  Vec2 place;
  int rested = 0;
  // Compares the button's centre with that of the frame before; a move of half a unit or more, or
  // a missing button, starts the count again. When it succeeds, place holds the spot to tap.
  const auto atRest = [&] {
    const MenuItem* button = findButton(name);
    const Vec2 before = std::exchange(place, button ? button->worldBox().centre() : Vec2{});
    rested = button && Distance(before, place) < kRestingDistance ? rested + 1 : 0;
    return rested >= kRestingFrames;
  };
  if (!waitFor(atRest, seconds)) return false;
  tap(place);
  return true;
}

Sprite* Session::findSprite(std::string_view picture) const {
  for (Sprite* sprite : Shown<Sprite>()) {
    if (sprite->picture() == picture && sprite->worldBox().intersects(Rect::of(WindowSize())))
      return sprite;
  }
  return nullptr;
}

void Session::shot(std::string_view name) {
  if (options_.shotsDirectory.empty()) return;
  std::error_code error;
  fs::create_directories(options_.shotsDirectory, error);
  const std::string path = fmt::format("{}/{}.png", options_.shotsDirectory, name);
  if (!capture().savePng(path)) ReportContent(path, "the screenshot cannot be written");
}

Image Session::capture() {
  // Opened at the first capture and kept. If opening fails, the result is an empty image and the
  // next capture tries again.
  if (!screen_) screen_ = Screen::open("playtest", options_.frame, Screen::Mode::kOffscreen);
  if (!screen_) return {};
  screen_->drawScene();
  return screen_->capture();
}

}  // namespace playtest

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver keeps memory in its globals. Were it unloaded, that would look like a leak.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif
