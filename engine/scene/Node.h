// The scene graph's node: a box with a place in its parent, children, timers and actions.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/actions/Scheduler.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class DrawList;

constexpr int kNoTag = -1;

class Node : public Object {
 public:
  static Node* create() { return Make<Node>(); }
  ~Node() override;

  // Place. The position is where the anchor lies, counted from the bottom left of the parent's box.
  Vec2 position() const { return position_; }
  float x() const { return position_.x; }
  float y() const { return position_.y; }
  void setPosition(Vec2 position) { position_ = position; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }

  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 fractions) { anchor_ = fractions; }
  // When set, the position is the box's corner, and the anchor only the centre of scale and turn.
  void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

  Size size() const { return size_; }
  void setSize(Size size) { size_ = size; }

  Vec2 scale() const { return scale_; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(Vec2 scale) { scale_ = scale; }
  void setScaleX(float scale) { scale_.x = scale; }

  // Clockwise degrees.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  Affine toParent() const;
  Affine toWorld() const;
  // The scaled and turned box, in the parent's space and in the window's.
  Rect boundingBox() const { return toParent().bounds(Rect::of(size_)); }
  Rect worldBox() const { return toWorld().bounds(Rect::of(size_)); }

  // Look. Colour and opacity do not pass to children.
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Visible, and under no hidden ancestor.
  bool isShown() const;
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color; }
  int opacity() const { return opacity_; }
  void setOpacity(int opacity);

  // Tree. Children are drawn by z, then by order of adding; negative z behind the parent.
  // Without z or tag, the child keeps its own.
  void addChild(Node* child) { addChild(child, child->z_); }
  void addChild(Node* child, int z) { addChild(child, z, child->tag_); }
  void addChild(Node* child, int z, int tag);
  // Removing stops the timers and actions of the node and of all below it.
  void removeFromParent();
  // Removes the first child with the tag, if there is one.
  void removeChildByTag(int tag);
  void removeAllChildren();

  Node* parent() const { return parent_; }
  // In drawing order. Walk a copy if the walk adds, removes or reorders children.
  const std::vector<Node*>& children() const { return children_; }
  // The first child with the tag; null when there is none or it is no T.
  Node* childByTag(int tag) const;
  template <class T>
  T* childByTag(int tag) const {
    return dynamic_cast<T*>(childByTag(tag));
  }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int zOrder() const { return z_; }
  // Puts the node in front of its siblings of the same z.
  void setZOrder(int z);
  bool isOnStage() const { return onStage_; }

  // Time. Timers and actions run only while the node is on stage and not paused.
  void runAction(ActionPtr action) { agenda_.addAction(std::move(action)); }
  void stopAllActions() { agenda_.removeAllActions(); }
  bool hasActions() const { return agenda_.hasActions(); }

  // `method` is a member function of this node that takes the elapsed seconds or nothing.
  // An interval of 0 or 0.016 means once a step. Scheduling a method again replaces its timer.
  template <class Method>
  void schedule(Method method, float interval = 0) {
    agenda_.addTimer(TimerKey::of(method), interval, true, bind(method));
  }
  template <class Method>
  void scheduleOnce(Method method, float delay) {
    agenda_.addTimer(TimerKey::of(method), delay, false, bind(method));
  }
  template <class Method>
  void unschedule(Method method) {
    agenda_.removeTimer(TimerKey::of(method));
  }
  template <class Method>
  bool isScheduled(Method method) const {
    return agenda_.hasTimer(TimerKey::of(method));
  }
  void unscheduleAll() { agenda_.removeAllTimers(); }

  // This node's timers and actions, not its children's.
  void pause() { agenda_.setPaused(true); }
  void resume() { agenda_.setPaused(false); }

  // Adds this node and its children to the frame's drawing.
  virtual void visit(DrawList& list, const Affine& parentToWorld);

 protected:
  // A parent enters before its children and exits after them. No need to call the base's.
  virtual void onEnter() {}
  virtual void onExit() {}
  virtual void draw(DrawList& /*list*/, const Affine& /*toWorld*/) {}
  // For the engine's own classes, which leave onEnter and onExit to the game.
  virtual void onStageChanged() {}

 private:
  friend class AnimationManager;
  friend class Director;

  template <class Class, class Result, class... Seconds>
  std::function<void(float)> bind(Result (Class::*method)(Seconds...)) {
    return [self = static_cast<Class*>(this), method]([[maybe_unused]] float seconds) {
      (self->*method)(static_cast<Seconds>(seconds)...);
    };
  }

  void enter();
  void exit();
  void stopEverything();
  void insertInOrder(Node* child);
  void detachFromParent();

  Vec2 position_;
  Vec2 anchor_;
  Size size_;
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  int z_ = 0;
  int tag_ = kNoTag;
  Color color_;
  std::uint8_t opacity_ = kOpaque;
  bool visible_ = true;
  bool placedByCorner_ = false;
  bool onStage_ = false;
  Node* parent_ = nullptr;
  // A child holds its parent's share of itself, so that a crowded list shifts as plain memory.
  Ref<Node> parentsShare_;
  std::vector<Node*> children_;
  Agenda agenda_{*this};
};

// The root of what the director shows.
class Scene : public Node {
 public:
  static Scene* create() { return Make<Scene>(); }
  Scene();
};

}  // namespace engine
