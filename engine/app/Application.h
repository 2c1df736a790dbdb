// A game as the engine sees it, and the entries through which a host runs it.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Geometry.h"

namespace engine {

class Application {
 public:
  virtual ~Application() = default;

  // Runs the first scene. The store is open and the window's size is set.
  virtual bool onLaunch() = 0;
  // The two alternate.
  virtual void onBackground() = 0;
  virtual void onForeground() = 0;
};

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

// What a game may ask of its host. The process ends, with status 0, before the next step.
void exitGame();
void about();

namespace native {

struct HostCalls {
  std::function<void()> exitGame;
  std::function<void()> about;
};

// Makes and launches the application; does nothing while one exists.
bool StartUp(Size frame, const ApplicationFactory& factory, HostCalls host);
// One step of 1/60 s: network replies, then the scene, then whatever waits to be saved.
void Frame();
void EnterBackground();
void EnterForeground();
// Ends the scenes and the application, and empties every cache.
void ShutDown();

}  // namespace native

}  // namespace engine
