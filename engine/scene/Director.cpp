/*
 * Steps and draws the running scene and carries out scene changes. replaceScene only records a
 * request; the next step that is not paused has switchScenes move next_ to running_ and running_
 * to outgoing_. With a transition, passage_ counts the time and outgoing_ is kept until it runs
 * out; without one, the old scene is let go at once.
 */
#include "engine/scene/Director.h"

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Texture.h"

namespace engine {
namespace {

// The part of the window in which the incoming scene shows.
Rect Revealed(Transition transition, Size window, float share) {
  // In a window of 1280 by 768 with a share of 0.25, the vertical case gives y 576 and height 192:
  // a strip that grows from the far edge towards 0.
  const Size grown{window.width * share, window.height * share};
  switch (transition) {
    case Transition::kProgressHorizontal: return {0, 0, grown.width, window.height};
    case Transition::kProgressVertical:
      return {0, window.height - grown.height, window.width, grown.height};
    default: return Rect::around(window.at(kCentre), grown);
  }
}

}  // namespace

Director& Director::get() {
  static Director director;
  return director;
}

void Director::replaceScene(Scene* scene) {
  next_ = scene;
  // Otherwise the transition of an earlier request in the same step would be applied to this
  // scene.
  nextPassage_.reset();
}

void Director::replaceScene(Scene* scene, Transition transition, float seconds) {
  next_ = scene;
  nextPassage_ = Passage{transition, seconds};
}

void Director::step() {
  if (!paused_) {
    if (next_) switchScenes();
    Agenda::stepAll();
    // The tolerance ends the passage on the intended step even when the summed steps fall slightly
    // short through rounding.
    if (passage_ && (passage_->elapsed += kStepSeconds) + kTimeTolerance >= passage_->seconds) {
      passage_.reset();
      outgoing_ = nullptr;
      sceneLetGo_ = true;
    }
  }
  // Runs even while paused, and before the purge, which drops only pictures that nothing but the
  // cache refers to.
  DrainPool();
  // Pictures that only the scene let go of showed; the new scene holds what it shows.
  if (std::exchange(sceneLetGo_, false)) Texture::purgeCache();
}

void Director::switchScenes() {
  // A switch during a transition pushes out the older outgoing scene on the next line.
  if (outgoing_) sceneLetGo_ = true;
  outgoing_ = std::exchange(running_, std::exchange(next_, nullptr));
  passage_ = std::exchange(nextPassage_, std::nullopt);
  if (outgoing_) {
    outgoing_->exit();
    outgoing_->stopEverything();
  }
  input::DisownFingers();
  if (!passage_ && outgoing_) {
    outgoing_ = nullptr;
    sceneLetGo_ = true;
  }
  if (running_) running_->enter();
}

void Director::draw(DrawList& list) {
  list.reset(windowSize_);
  if (passage_) {
    drawPassage(list);
  } else if (running_) {
    running_->visit(list, {});
  }
}

void Director::drawPassage(DrawList& list) {
  // A passage of 0 seconds ends in the step that starts it, so it is not divided by here.
  const auto share = static_cast<float>(passage_->elapsed / passage_->seconds);
  const auto darken = [&](float darkness) {
    list.addRectangle(Rect::of(windowSize_), {},
                      Paint::of(kBlack, static_cast<int>(darkness * kOpaque)));
  };
  if (passage_->transition == Transition::kFade) {
    if (Scene* shown = share < 0.5f ? outgoing_ : running_) shown->visit(list, {});
    // At a share of 0.25 the darkness is 0.5; at 0.5 it is 1, which hides the change from one
    // scene to the other.
    darken(1 - std::abs(2 * share - 1));
    return;
  }
  if (outgoing_) outgoing_->visit(list, {});
  list.setClip(Revealed(passage_->transition, windowSize_, share));
  // Blacks out the revealed part first, so the old scene does not show through gaps in the new
  // one.
  darken(1);
  running_->visit(list, {});
}

void Director::clear() {
  // A scene still waiting never becomes outgoing_, so switchScenes would not stop it.
  if (next_) next_->stopEverything();
  replaceScene(nullptr);
  switchScenes();
  paused_ = false;
  DrainPool();
}

}  // namespace engine
