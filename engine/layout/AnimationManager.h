// Plays the named timelines of one layout, one at a time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

struct LayoutTimelines;

// It runs on a timer of the layout's root, so it pauses with the root and ends with it.
class AnimationManager : public Object {
 public:
  AnimationManager(Node* root, std::string file, std::unique_ptr<LayoutTimelines> timelines);
  ~AnimationManager() override;

  // Shows the timeline's first moment at once. Whatever another timeline keys and this one does
  // not goes back to its base value. A callback may start another. An unknown name is reported.
  void play(std::string_view name);

  // Empty once the timeline has ended.
  std::string_view playing() const;

 private:
  void advance();
  void show() const;

  Weak<Node> root_;
  std::string file_;
  std::unique_ptr<LayoutTimelines> timelines_;
  int current_ = -1;
  int steps_ = 0;
  std::size_t nextCallback_ = 0;
  unsigned plays_ = 0;
};

}  // namespace engine
