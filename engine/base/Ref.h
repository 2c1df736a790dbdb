// Reference-counted objects and the pointers that hold them.
//
// A new object, and a node just removed from its parent, live at least until the end of the current
// step, so plain pointers are safe within a step. Across steps, hold a Ref or a Weak.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  int referenceCount() const { return references_; }

 private:
  template <class>
  friend class Ref;
  template <class>
  friend class Weak;
  friend void AdoptIntoPool(Object* fresh);

  void retain() { ++references_; }
  void release();
  std::weak_ptr<void> lifeline();

  int references_ = 1;  // Make's own, so that a constructor may hand out Refs to its object.
  std::shared_ptr<void> lifeline_;
};

// Shares the ownership of an object. T may be incomplete where a Ref<T> is only a member.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), owner_(object) {
    if (owner_) owner_->retain();
  }
  Ref(const Ref& other) : object_(other.object_), owner_(other.owner_) {
    if (owner_) owner_->retain();
  }
  Ref(Ref&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)),
        owner_(std::exchange(other.owner_, nullptr)) {}
  ~Ref() {
    if (owner_) owner_->release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    std::swap(owner_, other.owner_);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  operator T*() const { return object_; }

 private:
  T* object_ = nullptr;
  Object* owner_ = nullptr;
};

// Watches an object without owning it: null once the object is gone.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : object_(object) {
    if (object) lifeline_ = static_cast<Object*>(object)->lifeline();
  }

  T* get() const { return lifeline_.expired() ? nullptr : object_; }
  T* operator->() const { return get(); }
  operator T*() const { return get(); }

 private:
  T* object_ = nullptr;
  std::weak_ptr<void> lifeline_;
};

// The release pool holds objects until the director drains it at the end of the step.
void AdoptIntoPool(Object* fresh);
void KeepUntilStepEnds(Object* object);
void DrainPool();

template <std::derived_from<Object> T, class... Arguments>
T* Make(Arguments&&... arguments) {
  T* object = new T(std::forward<Arguments>(arguments)...);
  AdoptIntoPool(object);
  return object;
}

// The body of a two-step `create`: constructs, then calls `bool init(arguments...)`.
template <std::derived_from<Object> T, class... Arguments>
T* MakeAndInit(Arguments&&... arguments) {
  T* object = Make<T>();
  return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
}

}  // namespace engine
