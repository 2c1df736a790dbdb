// The actions that change one thing about a node over a fixed time.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"

namespace engine::act {
namespace {

// `begin(node)` reads the starting state; `apply(node, state, share)` shows a share of the change.
template <class Begin, class Apply>
class Tween : public Action {
 public:
  Tween(float seconds, Ease ease, Begin begin, Apply apply)
      : duration_(seconds), ease_(ease), begin_(std::move(begin)), apply_(std::move(apply)) {}

  // Returns nothing while the tween runs and, on its last step, the seconds it did not need. With
  // a duration of 0.5 and steps of 0.2, the third step reaches 0.6 and returns 0.1.
  std::optional<double> advance(Node& node, double seconds) override {
    // Read on the first step rather than at construction, so that the change starts from wherever
    // the node is by then. The reset at the end makes another run read it afresh.
    if (!state_) state_ = begin_(node);
    elapsed_ += seconds;
    // The tolerance absorbs the rounding of summed steps. A duration of 0 finishes at once, so the
    // division below is not reached.
    const bool finished = elapsed_ + kTimeTolerance >= duration_;
    apply_(node, *state_, finished ? 1 : Eased(ease_, static_cast<float>(elapsed_ / duration_)));
    if (!finished) return std::nullopt;
    state_.reset();
    // Clears the time for another run. The tolerance may end a tween slightly early, and max keeps
    // that from becoming a negative remainder.
    return std::max(std::exchange(elapsed_, 0) - duration_, 0.0);
  }

 private:
  double duration_;
  double elapsed_ = 0;
  Ease ease_;
  // Empty between runs. Apply gets it by reference and may alter it from step to step, as MoveBy
  // and Animate do.
  std::optional<std::invoke_result_t<Begin, Node&>> state_;
  Begin begin_;
  Apply apply_;
};

template <class Begin, class Apply>
ActionPtr MakeTween(float seconds, Begin begin, Apply apply, Ease ease = Ease::kLinear) {
  return std::make_unique<Tween<Begin, Apply>>(seconds, ease, std::move(begin), std::move(apply));
}

// For changes that need no starting state: `apply(node, share)`.
template <class Apply>
ActionPtr Over(float seconds, Apply apply) {
  // The state is a dummy bool because an optional cannot hold void.
  return MakeTween(
      seconds, [](Node&) { return true; },
      [apply = std::move(apply)](Node& node, bool, float share) { apply(node, share); });
}

Vec2 Mix(Vec2 from, Vec2 to, float share) {
  return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// Clamps before the cast, which would otherwise wrap: from 0 to 255 at a share of 1.2 gives 306,
// stored as 255 and not as 50.
std::uint8_t MixChannel(float from, float to, float share) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, share)), 0L, 255L));
}

ActionPtr Fade(float seconds, int from, int to) {
  return Over(seconds,
              [=](Node& node, float share) { node.setOpacity(MixChannel(from, to, share)); });
}

constexpr auto kPosition = [](Node& node) { return node.position(); };
constexpr auto kScale = [](Node& node) { return node.scale(); };
constexpr auto kRotation = [](Node& node) { return node.rotation(); };

}  // namespace

ActionPtr MoveTo(float seconds, Vec2 position, Ease ease) {
  const auto apply = [=](Node& node, Vec2 from, float share) {
    node.setPosition(Mix(from, position, share));
  };
  return MakeTween(seconds, kPosition, apply, ease);
}

ActionPtr MoveBy(float seconds, Vec2 offset, Ease ease) {
  struct Path {
    Vec2 start;
    Vec2 reached;
  };
  const auto begin = [](Node& node) { return Path{node.position(), node.position()}; };
  // Whatever else moves the node meanwhile carries the path along.
  const auto apply = [=](Node& node, Path& path, float share) {
    // The gap between the node's position and the place this tween last gave it is movement from
    // elsewhere, and it shifts the start. With an offset of 10 from 0, half way reaches 5; if
    // something then moves the node to 8, the start becomes 3 and the end 13.
    path.start += node.position() - path.reached;
    path.reached = path.start + offset * share;
    node.setPosition(path.reached);
  };
  return MakeTween(seconds, begin, apply, ease);
}

ActionPtr ScaleTo(float seconds, float scale) { return ScaleTo(seconds, Vec2{scale, scale}); }

ActionPtr ScaleTo(float seconds, Vec2 scale) {
  return MakeTween(seconds, kScale, [=](Node& node, Vec2 from, float share) {
    node.setScale(Mix(from, scale, share));
  });
}

ActionPtr ScaleBy(float seconds, float factor) {
  return MakeTween(seconds, kScale, [=](Node& node, Vec2 from, float share) {
    node.setScale(Mix(from, from * factor, share));
  });
}

ActionPtr RotateTo(float seconds, float degrees) {
  return MakeTween(seconds, kRotation, [=](Node& node, float from, float share) {
    // The remainder lies within -180 to 180, so the node turns the shorter way. From 350 to 10 it
    // is 20: the turn runs from -10, which looks like 350, through 0 to exactly 10.
    node.setRotation(degrees - std::remainder(degrees - from, 360.f) * (1 - share));
  });
}

ActionPtr RotateBy(float seconds, float degrees) {
  return MakeTween(seconds, kRotation, [=](Node& node, float from, float share) {
    // Nothing is wrapped here, so 720 degrees make two full turns.
    node.setRotation(from + degrees * share);
  });
}

ActionPtr SpinBy(float seconds, float degrees) {
  return MakeTween(seconds, kScale, [=](Node& node, Vec2 from, float share) {
    // Imitates a turn about the vertical axis by narrowing the width: none is left at 90 degrees,
    // and the picture is mirrored at 180.
    node.setScaleX(from.x * std::cos(Radians(degrees * share)));
  });
}

ActionPtr FadeIn(float seconds) { return Fade(seconds, 0, kOpaque); }
ActionPtr FadeOut(float seconds) { return Fade(seconds, kOpaque, 0); }

ActionPtr TintTo(float seconds, Color color) {
  return MakeTween(
      seconds, [](Node& node) { return node.color(); },
      [=](Node& node, Color from, float share) {
        node.setColor({MixChannel(from.r, color.r, share), MixChannel(from.g, color.g, share),
                       MixChannel(from.b, color.b, share)});
      });
}

ActionPtr ProgressFromTo(float seconds, float from, float to) {
  return Over(seconds, [=](Node& node, float share) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(&node)) {
      timer->setPercentage(std::lerp(from, to, share));
    }
  });
}

ActionPtr Animate(Animation animation) {
  // Worked out before the move below empties the frames.
  const float seconds = animation.delay * static_cast<float>(animation.frames.size());
  return Animate(std::move(animation), seconds);
}

ActionPtr Animate(Animation animation, float seconds) {
  constexpr int kNoFrame = -1;
  auto apply = [frames = std::move(animation.frames)](Node& node, int& shown, float share) {
    constexpr float kRounding = 1e-4f;
    const int count = static_cast<int>(frames.size());
    // The small addend lifts a product that rounding left just under a whole number, and the
    // minimum covers a share of 1: of 4 frames, 0.5 shows index 2 and 1 shows index 3. Without
    // frames the result is -1, equal to kNoFrame, so the next line returns before the list is
    // indexed.
    const int due = std::min(static_cast<int>(share * count + kRounding), count - 1);
    if (due == shown) return;
    shown = due;
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) sprite->setFrame(frames[due]);
  };
  return MakeTween(
      seconds, [](Node&) { return kNoFrame; }, std::move(apply));
}

ActionPtr Delay(float seconds) {
  return Over(seconds, [](Node&, float) {});
}

ActionPtr Call(std::function<void()> callback) {
  // With no duration, the callback runs on the first step of each run, and that whole step is
  // returned as unused.
  return Over(0, [callback = std::move(callback)](Node&, float) { callback(); });
}

ActionPtr Show() {
  return Over(0, [](Node& node, float) { node.setVisible(true); });
}

ActionPtr Hide() {
  return Over(0, [](Node& node, float) { node.setVisible(false); });
}

ActionPtr RemoveSelf() {
  return Over(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::act
