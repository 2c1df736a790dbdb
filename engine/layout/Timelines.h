// The timelines of one layout, bound to its nodes.
#pragma once

#include <string>
#include <vector>

#include "engine/actions/Curve.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

enum class NodeProperty { kPosition, kScale, kRotation, kOpacity, kColor, kVisible, kPicture };

// One property of one node that some timeline keys.
struct Channel {
  Ref<Node> node;
  NodeProperty property;
  Curve::Sample base;
};

struct Timeline {
  struct Track {
    std::size_t channel;
    Curve curve;
  };
  struct Callback {
    float time;
    std::function<void()> call;
  };

  std::string name;
  float duration = 0;
  std::string next;
  std::vector<Track> tracks;
  std::vector<Callback> callbacks;  // By time.
};

struct LayoutTimelines {
  // The present value, and a new one. A picture's value is its place in `pictures`.
  Curve::Sample get(const Node& node, NodeProperty property);
  void set(const Channel& channel, const Curve::Sample& value) const;
  Curve::Sample addPicture(SpriteFrame picture);

  std::vector<Channel> channels;
  std::vector<SpriteFrame> pictures;
  std::vector<Timeline> timelines;
};

Color ToColor(const Curve::Sample& sample);

}  // namespace engine
