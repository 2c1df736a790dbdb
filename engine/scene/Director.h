// The running scene, its replacement, and the fixed step that drives it.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

enum class Transition { kProgressHorizontal, kProgressVertical, kProgressInOut, kFade };

class Director {
 public:
  static Director& get();

  Size windowSize() const { return windowSize_; }
  void setWindowSize(Size size) { windowSize_ = size; }

  // During a transition, the incoming scene.
  Scene* runningScene() const { return running_; }
  // Takes effect between steps; of several requests in one step the last holds.
  void replaceScene(Scene* scene);
  // The outgoing scene stands still while it is shown.
  void replaceScene(Scene* scene, Transition transition, float seconds);
  // From the request until the end of the transition. No input is delivered meanwhile.
  bool isChangingScene() const { return next_ || passage_; }

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // Advances everything on stage by 1/60 s.
  void step();
  void draw(DrawList& list);
  // Lets go of every scene.
  void clear();

 private:
  struct Passage {
    Transition transition;
    double seconds;
    double elapsed = 0;
  };

  void switchScenes();
  void drawPassage(DrawList& list);

  Size windowSize_{1280, 768};
  Ref<Scene> running_;
  Ref<Scene> outgoing_;
  Ref<Scene> next_;
  std::optional<Passage> nextPassage_;
  std::optional<Passage> passage_;
  bool paused_ = false;
  bool sceneLetGo_ = false;
};

inline Size WindowSize() { return Director::get().windowSize(); }

}  // namespace engine
