/*
 * Keeps the tree of nodes, their transforms and their time on stage. Each list of children stays
 * sorted by z, which drawing and removal both rely on. Entering and leaving the stage run down the
 * tree and call hooks that may themselves change it, so the code checks its state again after
 * them.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {

Node::~Node() {
  // Losing its share may destroy a child, so every link to this node is cut before the first share
  // is dropped.
  for (Node* child : children_) child->parent_ = nullptr;
  for (Node* child : children_) child->parentsShare_ = nullptr;
}

Affine Node::toParent() const {
  const Vec2 pivot = size_.at(anchor_);
  Affine transform = Affine::place(position_, rotation_, scale_);
  // Shifts the origin so that the anchor point lands on the position. A 100 by 50 box with a
  // centred anchor, scale 2 and position (200, 100) gets its origin at (100, 50).
  transform.origin += (placedByCorner_ ? pivot : Vec2{}) - transform.direction(pivot);
  return transform;
}

Affine Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

bool Node::isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

void Node::setOpacity(int opacity) {
  opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

void Node::addChild(Node* child, int z, int tag) {
  child->detachFromParent();
  child->parent_ = this;
  child->parentsShare_ = child;
  child->z_ = z;
  child->tag_ = tag;
  insertInOrder(child);
  if (onStage_) child->enter();
}

void Node::removeFromParent() {
  // Moving a node with addChild only detaches it, so its timers and actions survive; here they are
  // stopped too.
  detachFromParent();
  stopEverything();
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  while (!children_.empty()) children_.back()->removeFromParent();
}

Node* Node::childByTag(int tag) const {
  const auto found =
      std::ranges::find_if(children_, [tag](Node* child) { return child->tag_ == tag; });
  return found != children_.end() ? *found : nullptr;
}

void Node::setZOrder(int z) {
  z_ = z;
  if (!parent_) return;
  // z_ has changed already, so the old place is found by a plain search and not by order.
  std::erase(parent_->children_, this);
  parent_->insertInOrder(this);
}

void Node::visit(DrawList& list, const Affine& parentToWorld) {
  if (!visible_) return;
  const Affine toWorld = parentToWorld * toParent();
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->visit(list, toWorld);
  draw(list, toWorld);
  for (; child != children_.end(); ++child) (*child)->visit(list, toWorld);
}

void Node::enter() {
  if (onStage_) return;
  onStage_ = true;
  agenda_.setOnStage(true);
  onStageChanged();
  onEnter();
  // A copy, since a child's onEnter may add, remove or reorder its siblings.
  for (Node* child : std::vector(children_)) {
    // An earlier hook may have removed this child or taken the whole node off stage. A child that
    // onEnter added has entered already, and its second call does nothing.
    if (child->parent_ == this && onStage_) child->enter();
  }
}

void Node::exit() {
  if (!onStage_) return;
  onStage_ = false;
  for (Node* child : std::vector(children_)) child->exit();
  agenda_.setOnStage(false);
  onStageChanged();
  onExit();
}

void Node::stopEverything() {
  stopAllActions();
  unscheduleAll();
  for (Node* child : children_) child->stopEverything();
}

void Node::insertInOrder(Node* child) {
  const auto place =
      std::ranges::upper_bound(children_, child->z_, {}, [](Node* sibling) { return sibling->z_; });
  children_.emplace(place, child);
}

void Node::detachFromParent() {
  if (!parent_) return;
  // The parent's share may be the last one, and the node is still used after it is dropped.
  KeepUntilStepEnds(this);
  exit();
  Node* parent = std::exchange(parent_, nullptr);
  // onExit may have detached the node already.
  if (!parent) return;
  std::vector<Node*>& siblings = parent->children_;
  const auto sameZ = std::ranges::lower_bound(siblings, z_, {}, &Node::z_);
  siblings.erase(std::find(sameZ, siblings.end(), this));
  parentsShare_ = nullptr;
}

Scene::Scene() {
  setSize(WindowSize());
  setAnchor(kCentre);
  setPlacedByCorner(true);
}

}  // namespace engine
