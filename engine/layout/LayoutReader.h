// Builds screens from layout files: a tree of nodes and buttons, and named timelines that move it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/layout/AnimationManager.h"
#include "engine/scene/Menu.h"

namespace engine {

// What a layout's root answers, if it wants its buttons and callbacks bound.
class LayoutListener {
 public:
  // An empty result leaves the button, or the timeline's callback, without an action.
  virtual MenuItem::Handler onResolveCCBCCMenuItemSelector(Node* target, std::string_view name) = 0;
  virtual std::function<void()> onResolveCCBCCCallFuncSelector(Node* target,
                                                               std::string_view name) = 0;
  // The whole tree stands; no timeline has been started yet.
  virtual void onNodeLoaded(Node* node) = 0;

 protected:
  ~LayoutListener() = default;
};

// Makes the root node of the layouts that name its class.
class LayoutLoader : public Object {
 public:
  virtual Node* createCCNode() = 0;
};

class LayoutReader {
 public:
  void registerLoader(std::string className, LayoutLoader* loader);

  // The root, made by the loader of the file's class. A missing or malformed file is reported and
  // gives the bare root of the first loader, with no timelines; null only without any loader.
  Node* read(std::string_view file);

  // The timelines of the file last read.
  AnimationManager* animationManager() const { return manager_; }

 private:
  std::map<std::string, Ref<LayoutLoader>, std::less<>> loaders_;
  Ref<AnimationManager> manager_;
};

}  // namespace engine
