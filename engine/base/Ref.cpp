#include "engine/base/Ref.h"

#include <climits>
#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>>& Pool() {
  static std::vector<Ref<Object>> pool;
  return pool;
}

}  // namespace

void Object::release() {
  if (--references_ > 0) return;
  // A destructor may hold its own object for a moment; that must not end it twice.
  references_ = INT_MAX / 2;
  lifeline_.reset();
  delete this;
}

std::weak_ptr<void> Object::lifeline() {
  if (!lifeline_) lifeline_ = std::make_shared<char>();
  return lifeline_;
}

void AdoptIntoPool(Object* fresh) {
  KeepUntilStepEnds(fresh);
  --fresh->references_;
}

void KeepUntilStepEnds(Object* object) { Pool().emplace_back(object); }

void DrainPool() {
  // Destructors may put more into the pool.
  while (!Pool().empty()) std::exchange(Pool(), {}).clear();
}

}  // namespace engine
