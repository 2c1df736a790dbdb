// Every action, by the function that makes it:
//
//   star->runAction(act::Sequence(act::Spawn(act::ScaleTo(0.2f, 1), act::MoveTo(0.2f, slot)),
//                                 act::Call([this] { ShowNextStar(); }), act::RemoveSelf()));
//
// An action reads the node's starting state when its turn comes, not when it is made.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Color.h"
#include "engine/resources/SpriteFrame.h"

namespace engine::act {

ActionPtr MoveTo(float seconds, Vec2 position, Ease ease = Ease::kLinear);
ActionPtr MoveBy(float seconds, Vec2 offset, Ease ease = Ease::kLinear);
ActionPtr ScaleTo(float seconds, float scale);
ActionPtr ScaleTo(float seconds, Vec2 scale);
ActionPtr ScaleBy(float seconds, float factor);
// The shorter way round.
ActionPtr RotateTo(float seconds, float degrees);
ActionPtr RotateBy(float seconds, float degrees);
// Turns about the upright axis, like a coin.
ActionPtr SpinBy(float seconds, float degrees);
// From clear to opaque, and from opaque to clear, whatever the opacity was.
ActionPtr FadeIn(float seconds);
ActionPtr FadeOut(float seconds);
ActionPtr TintTo(float seconds, Color color);

// For progress timers.
ActionPtr ProgressFromTo(float seconds, float from, float to);

// For sprites; the second form stretches the frames over the given time.
ActionPtr Animate(Animation animation);
ActionPtr Animate(Animation animation, float seconds);

ActionPtr Delay(float seconds);
ActionPtr Call(std::function<void()> callback);
ActionPtr Show();
ActionPtr Hide();
ActionPtr RemoveSelf();

ActionPtr Repeat(ActionPtr action, int times);
ActionPtr Forever(ActionPtr action);

// One after another, and side by side. Null actions are left out.
ActionPtr Sequence(std::vector<ActionPtr> actions);
ActionPtr Spawn(std::vector<ActionPtr> actions);

template <class... More>
std::vector<ActionPtr> List(More... actions) {
  std::vector<ActionPtr> list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <class... More>
ActionPtr Sequence(ActionPtr first, More... more) {
  return Sequence(List(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr Spawn(ActionPtr first, More... more) {
  return Spawn(List(std::move(first), std::move(more)...));
}

}  // namespace engine::act
