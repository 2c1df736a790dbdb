/*
 * Turns a layout file into a tree of nodes and an AnimationManager that moves it. read finds the
 * loader for the file's class, has it make the root and gives that to a Builder. The Builder adds
 * the children depth first and only then reads the timelines, since tracks refer to nodes by the
 * ids gathered on the way. A fault travels back up through the calls as a text, where an empty one
 * means success.
 */
#include "engine/layout/LayoutReader.h"

#include <json/value.h>

#include <algorithm>

#include "engine/base/NameMap.h"
#include "engine/layout/Timelines.h"

namespace engine {
namespace {

// In the order of NodeProperty.
constexpr std::string_view kPropertyNames[] = {"position", "scale",   "rotation", "opacity",
                                               "color",    "visible", "picture"};

Fault Unknown(std::string_view what, const Json::Value& name) {
  return "unknown " + std::string(what) + " \"" + name.asString() + '"';
}

Vec2 PointOf(const Json::Value& json) {
  const Curve::Sample sample = Curve::readSample(json);
  return {sample[0], sample[1]};
}

// Builds one file's nodes under its root, and binds its timelines to them.
class Builder {
 public:
  // The root need not be a LayoutListener. If it is none, listener_ is null, buttons get no
  // handler and timelines get no callbacks.
  explicit Builder(Node* root) : root_(root), listener_(dynamic_cast<LayoutListener*>(root)) {}

  Fault build(const Json::Value& json) {
    if (Fault fault = addChildren(root_, json["children"]); !fault.empty()) return fault;
    for (const Json::Value& timeline : json["timelines"]) {
      if (Fault fault = addTimeline(timeline); !fault.empty()) return fault;
    }
    return {};
  }

  std::unique_ptr<LayoutTimelines> takeTimelines() { return std::move(timelines_); }

 private:
  Fault addChildren(Node* parent, const Json::Value& children) {
    for (const Json::Value& json : children) {
      Node* node = makeNode(json);
      if (!node) return Unknown("node type", json["type"]);
      dress(node, json);
      parent->addChild(node, json["z"].asInt(), json.get("tag", kNoTag).asInt());
      // The root itself is not entered, so a track cannot name it. When an id occurs twice, the
      // node read last has it.
      if (json.isMember("id")) nodes_[json["id"].asString()] = node;
      if (Fault fault = addChildren(node, json["children"]); !fault.empty()) return fault;
    }
    return {};
  }

  Node* makeNode(const Json::Value& json) const {
    const std::string type = json["type"].asString();
    const std::string picture = json["picture"].asString();
    if (type == "node") return Node::create();
    if (type == "color") return ColorLayer::create(kWhite, kOpaque, {});
    if (type == "sprite") return Sprite::create(picture);
    if (type != "button") return nullptr;
    const std::string action = json["action"].asString();
    auto* button = MenuItem::create(
        picture, json.get("pressed", picture).asString(),
        listener_ ? listener_->onResolveCCBCCMenuItemSelector(root_, action) : nullptr);
    button->setActionName(action);
    return button;
  }

  void dress(Node* node, const Json::Value& json) const {
    // Stops short of kPicture, whose value is a name and not numbers; makeNode has already passed
    // it on. The other values go through the same set as the timelines use, so both read alike.
    for (auto i = 0; i < static_cast<int>(NodeProperty::kPicture); ++i) {
      const Json::Value& value = json[std::string(kPropertyNames[i])];
      // A property that the file leaves out keeps what the node was created with.
      if (!value.isNull())
        timelines_->set({node, static_cast<NodeProperty>(i)}, Curve::readSample(value));
    }
    if (json.isMember("anchor")) node->setAnchor(PointOf(json["anchor"]));
    if (json.isMember("size")) node->setSize({PointOf(json["size"]).x, PointOf(json["size"]).y});
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
      sprite->setFlipX(json["flipX"].asBool());
      sprite->setAdditive(json["additive"].asBool());
    }
  }

  Fault addTimeline(const Json::Value& json) {
    Timeline timeline{json["name"].asString(), json["duration"].asFloat(), json["next"].asString()};
    for (const Json::Value& track : json["tracks"]) {
      if (Fault fault = addTrack(timeline, track); !fault.empty()) return fault;
    }
    for (const Json::Value& callback : json["callbacks"]) {
      if (!listener_) break;
      // Each callback is a pair of time and name, such as [0.5, "name"]. One that the listener
      // resolves to nothing is dropped here, so advance can call the rest without a check.
      auto call = listener_->onResolveCCBCCCallFuncSelector(root_, callback[1].asString());
      if (call) timeline.callbacks.push_back({callback[0].asFloat(), std::move(call)});
    }
    // advance stops at the first callback that is not yet due, so they must stand in order of
    // time. The stable sort keeps the file's order among those at the same moment.
    std::ranges::stable_sort(timeline.callbacks, {}, &Timeline::Callback::time);
    timelines_->timelines.push_back(std::move(timeline));
    return {};
  }

  Fault addTrack(Timeline& timeline, const Json::Value& json) {
    const auto node = nodes_.find(json["node"].asString());
    if (node == nodes_.end()) return Unknown("node", json["node"]);
    const auto* name = std::ranges::find(kPropertyNames, json["property"].asString());
    if (name == std::end(kPropertyNames)) return Unknown("property", json["property"]);
    // The place in kPropertyNames is the enumerator's value: "scale" is found at 1. A new property
    // must therefore enter both lists at the same place.
    const auto property = static_cast<NodeProperty>(name - kPropertyNames);

    const auto readValue = [&](const Json::Value& value) {
      if (property != NodeProperty::kPicture) return Curve::readSample(value);
      // The key stores the index of the picture in place of numbers; set looks the picture up
      // again.
      return timelines_->addPicture(SpriteFrame::of(value.asString()));
    };
    timeline.tracks.push_back({channelOf(node->second, property)});
    // True for visible and picture, a flag and an index, which have no meaningful values in
    // between.
    return timeline.tracks.back().curve.read(json["keys"], property >= NodeProperty::kVisible,
                                             readValue);
  }

  // Timelines that move the same property of the same node share one channel. Tracks keep its
  // index, which stays good while the vector grows.
  std::size_t channelOf(Node* node, NodeProperty property) {
    auto& channels = timelines_->channels;
    for (std::size_t i = 0; i < channels.size(); ++i) {
      if (channels[i].node == node && channels[i].property == property) return i;
    }
    // The base is read after the whole tree has been dressed, and before any timeline has played,
    // so play returns the node to the look the file gave it.
    channels.push_back({node, property, timelines_->get(*node, property)});
    return channels.size() - 1;
  }

  Node* root_;
  LayoutListener* listener_;
  NameMap<Node*> nodes_;
  std::unique_ptr<LayoutTimelines> timelines_ = std::make_unique<LayoutTimelines>();
};

}  // namespace

void LayoutReader::registerLoader(std::string className, LayoutLoader* loader) {
  // Registering a class again replaces its loader.
  loaders_[std::move(className)] = loader;
}

Node* LayoutReader::read(std::string_view file) {
  Node* root = nullptr;
  // Stays empty unless the build succeeds, so a file with a fault in a late timeline does not
  // leave the manager with the earlier ones.
  auto timelines = std::make_unique<LayoutTimelines>();
  std::string autoPlay;
  const bool whole = ReadJson(file, [&](const Json::Value& json) -> Fault {
    const auto loader = loaders_.find(json["class"].asString());
    if (loader == loaders_.end()) return Unknown("class", json["class"]);
    root = loader->second->createCCNode();
    Builder builder(root);
    if (Fault fault = builder.build(json); !fault.empty()) return fault;
    timelines = builder.takeTimelines();
    autoPlay = json["autoPlay"].asString();
    return {};
  });
  if (!root && loaders_.empty()) return nullptr;
  // The map is ordered, so this is the loader whose class name sorts first, not the one registered
  // first.
  if (!root) root = loaders_.begin()->second->createCCNode();

  // Takes the place of the manager from the previous read. That one lives on while its timer's
  // callback or another Ref holds it.
  manager_ = Make<AnimationManager>(root, std::string(file), std::move(timelines));
  if (auto* listener = dynamic_cast<LayoutListener*>(root)) listener->onNodeLoaded(root);
  if (whole && !autoPlay.empty()) manager_->play(autoPlay);
  return root;
}

}  // namespace engine
