// Reads the bones of a figure from the groups of its drawing.
#include <fmt/format.h>

#include <algorithm>

#include "tools/bake/figures/Figure.h"
#include "tools/bake/text/Lines.h"

namespace bake {
namespace {

// The first match wins. Indices stay right as long as items are only appended, as AddBone does.
template <typename Named>
std::optional<size_t> IndexOf(const std::vector<Named>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Named::name);
  if (found == items.end()) return std::nullopt;
  return found - items.begin();
}

// A display's own attribute goes before the bone's. With an empty display node everything comes
// from the bone, and the look has no name.
Look ReadLook(pugi::xml_node bone, pugi::xml_node display) {
  const auto setting = [&](const char* name) {
    return display.attribute(name).as_string(bone.attribute(name).value());
  };
  return {display.attribute("display").value(), setting("frame"), setting("sheet")};
}

// A group without displays counts as one nameless look. An empty group has no look at all: it
// draws nothing but can still move its children.
std::vector<Look> ReadLooks(pugi::xml_node bone) {
  std::vector<Look> looks;
  for (pugi::xml_node child : bone.children()) {
    if (child.attribute("display")) looks.push_back(ReadLook(bone, child));
  }
  if (looks.empty() && bone.first_child()) looks.push_back(ReadLook(bone, {}));
  return looks;
}

// The parent must already be in the rig, because its index is taken here; ReadRig sees to that.
bool AddBone(Job& job, const Part& group, int order, Rig& rig) {
  const pugi::xml_node node = group.node;
  RigBone bone{.name = node.attribute("id").value(),
               .parent = rig.findBone(node.attribute("parent").value()),
               .turn = node.attribute("turn").as_double(),
               .gameScale = node.attribute("game-scale").as_double(1),
               .order = order,
               .hidden = node.attribute("hidden").as_bool(),
               .additive = node.attribute("additive").as_bool(),
               .group = group,
               .looks = ReadLooks(node)};
  const std::vector<double> pivot = ToNumbers(node.attribute("pivot").value());
  // The bone itself is not in the rig yet, so a hit means that an earlier one has the same name.
  if (bone.name.empty() || rig.findBone(bone.name)) {
    return job.fail(group.place(), "a bone needs an id of its own");
  }
  if (pivot.size() != 2) return job.fail(group.place(), "a pivot is two numbers");
  if (bone.gameScale <= 0) return job.fail(group.place(), "game-scale must be above 0");
  // A RigBone keeps only pivot and turn, so PlaceLooks would know nothing of a transform.
  if (node.attribute("transform")) return job.fail(group.place(), "a bone takes no transform");
  bone.pivotX = pivot[0];
  bone.pivotY = pivot[1];
  rig.bones.push_back(std::move(bone));
  return true;
}

}  // namespace

std::optional<size_t> RigBone::findLook(std::string_view look) const {
  return IndexOf(looks, look);
}

std::optional<size_t> Rig::findBone(std::string_view name) const { return IndexOf(bones, name); }

// Adds parents before their children, whatever their order in the drawing, and PlaceLooks relies
// on this.
std::optional<Rig> ReadRig(Job& job, const Part& drawing) {
  struct Waiting {
    Part group;
    int order;
  };
  std::vector<Waiting> waiting;
  for (pugi::xml_node group : drawing.node.children("g")) {
    if (!group.attribute("pivot")) continue;
    // The order is counted before the bones are rearranged, so it follows the drawing, from back
    // to front.
    waiting.push_back({{drawing.file, group}, static_cast<int>(waiting.size()) * kOrderStep});
  }

  Rig rig;
  // Each round moves one bone whose parent is settled. For hand, arm, body, each hanging from the
  // next, the rig becomes body, arm, hand, while hand keeps order 0. If none is ready, a parent is
  // missing or the bones form a circle.
  while (!waiting.empty()) {
    const auto ready = std::ranges::find_if(waiting, [&](const Waiting& bone) {
      const pugi::xml_attribute parent = bone.group.node.attribute("parent");
      return !parent || rig.findBone(parent.value());
    });
    if (ready == waiting.end()) {
      const Part& orphan = waiting.front().group;
      job.fail(orphan.place(), fmt::format("the parent \"{}\" is no bone, or hangs from this one",
                                           orphan.node.attribute("parent").value()));
      return std::nullopt;
    }
    if (!AddBone(job, ready->group, ready->order, rig)) return std::nullopt;
    waiting.erase(ready);
  }
  return rig;
}

}  // namespace bake
