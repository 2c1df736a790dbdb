/*
 * Carries property values between nodes and curve samples, so that one kind of curve can move them
 * all. get packs a property into numbers and set unpacks them, and the two must agree on the order
 * of the numbers. A picture is kept in a list, and its sample holds the index there.
 */
#include "engine/layout/Timelines.h"

#include <algorithm>

#include "engine/scene/Sprite.h"

namespace engine {
namespace {

template <class... Numbers>
Curve::Sample SampleOf(Numbers... numbers) {
  return {static_cast<float>(numbers)...};
}

}  // namespace

Color ToColor(const Curve::Sample& sample) {
  const auto channel = [&](int i) {
    // Clamped before the cast, as converting a float beyond the type's range is undefined: 300
    // gives 255, and 127.9 is cut to 127.
    return static_cast<std::uint8_t>(std::clamp(sample[i], 0.f, 255.f));
  };
  return {channel(0), channel(1), channel(2)};
}

Curve::Sample LayoutTimelines::get(const Node& node, NodeProperty property) {
  switch (property) {
    case NodeProperty::kPosition: return SampleOf(node.x(), node.y());
    case NodeProperty::kScale: return SampleOf(node.scale().x, node.scale().y);
    case NodeProperty::kRotation: return SampleOf(node.rotation());
    case NodeProperty::kOpacity: return SampleOf(node.opacity());
    case NodeProperty::kColor: return SampleOf(node.color().r, node.color().g, node.color().b);
    case NodeProperty::kVisible: return SampleOf(node.isVisible());
    case NodeProperty::kPicture: break;
  }
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  // A node that is no sprite still gets a valid index, to an empty frame.
  return addPicture(sprite ? sprite->frame() : SpriteFrame{});
}

void LayoutTimelines::set(const Channel& channel, const Curve::Sample& value) const {
  Node* node = channel.node;
  switch (channel.property) {
    case NodeProperty::kPosition: return node->setPosition({value[0], value[1]});
    case NodeProperty::kScale: return node->setScale({value[0], value[1]});
    case NodeProperty::kRotation: return node->setRotation(value[0]);
    case NodeProperty::kOpacity: return node->setOpacity(static_cast<int>(value[0]));
    case NodeProperty::kColor: return node->setColor(ToColor(value));
    case NodeProperty::kVisible: return node->setVisible(value[0] != 0);
    case NodeProperty::kPicture: break;
  }
  // Nodes other than sprites are passed over.
  if (auto* sprite = dynamic_cast<Sprite*>(node))
    sprite->setFrame(pictures[static_cast<int>(value[0])]);
}

Curve::Sample LayoutTimelines::addPicture(SpriteFrame picture) {
  // Samples hold indices into this list, so entries must keep their places. The same picture added
  // twice takes two.
  pictures.push_back(std::move(picture));
  return SampleOf(pictures.size() - 1);
}

}  // namespace engine
