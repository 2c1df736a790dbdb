// A node that stays on stage only as long as the record that it shows.
#pragma once

#include <utility>

#include "engine/base/Ref.h"

// Holds a node, and takes it from its parent when it is reset, replaced or destroyed.
template <class T>
class OwnedNode {
 public:
  OwnedNode() = default;
  OwnedNode(T* node) : node_(node) {}
  OwnedNode(OwnedNode&&) noexcept = default;
  OwnedNode& operator=(OwnedNode&& other) noexcept {
    if (this != &other) {
      reset();
      node_ = std::move(other.node_);
    }
    return *this;
  }
  ~OwnedNode() { reset(); }

  void reset() {
    if (node_) node_->removeFromParent();
    node_ = nullptr;
  }

  T* get() const { return node_; }
  T* operator->() const { return node_; }
  operator T*() const { return node_; }

 private:
  engine::Ref<T> node_;
};
