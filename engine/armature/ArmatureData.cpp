/*
 * Reads armature files into immutable figures that armatures share. Add goes through ReadFigures
 * to ReadBone and ReadClip, and an empty Fault means success while the first other one ends the
 * reading. One map keeps the figures of each file, the other finds a figure by name. A figure's
 * bones are read before its clips, because tracks refer to them by name.
 */
#include "engine/armature/ArmatureData.h"

#include <json/value.h>

#include <algorithm>

#include "engine/armature/Armature.h"
#include "engine/base/NameMap.h"

namespace engine {
namespace {

using Figures = std::vector<std::shared_ptr<const ArmatureData>>;

// In the order of BoneProperty.
constexpr std::string_view kPropertyNames[] = {"x",       "y",       "rotation", "scaleX", "scaleY",
                                               "opacity", "visible", "display",  "z"};
constexpr int kLongestClip = 100'000;

NameMap<Figures> figuresByFile;
NameMap<std::shared_ptr<const ArmatureData>> figuresByName;

float Number(const Json::Value& object, const char* key, float fallback = 0) {
  return Curve::readSample(object.get(key, fallback))[0];
}

// Searches only the bones read so far and takes the first of that name.
std::optional<int> BoneIndex(const ArmatureData& figure, const Json::Value& name) {
  const auto found = std::ranges::find(figure.bones, name.asString(), &BoneData::name);
  if (found == figure.bones.end()) return std::nullopt;
  return static_cast<int>(found - figure.bones.begin());
}

Fault ReadBone(const Json::Value& json, ArmatureData& figure) {
  BoneData bone{.name = json["name"].asString(),
                .rest = {.position = {Number(json, "x"), Number(json, "y")},
                         .rotation = Number(json, "rotation"),
                         .scale = {Number(json, "scaleX", 1), Number(json, "scaleY", 1)},
                         .visible = json.get("visible", true).asBool(),
                         .display = json["display"].asInt(),
                         .z = Number(json, "z")},
                .additive = json["additive"].asBool()};
  if (json.isMember("parent")) {
    const auto parent = BoneIndex(figure, json["parent"]);
    // A bone is appended only after this check, so it can name neither itself nor a later bone as
    // parent. Armature::draw depends on this to place all bones in one pass.
    if (!parent) return "bone \"" + bone.name + "\" comes before its parent";
    bone.parent = *parent;
  }
  for (const Json::Value& display : json["displays"]) bone.displays.push_back(display.asString());
  figure.bones.push_back(std::move(bone));
  return {};
}

Fault ReadClip(const Json::Value& json, ArmatureData& figure) {
  // A missing length reads as 0 and becomes 1, which keeps the default pass length, a divisor in
  // Armature::draw, above zero.
  ArmatureClip clip{std::clamp(json["length"].asInt(), 1, kLongestClip), json["loop"].asBool()};
  for (const Json::Value& track : json["tracks"]) {
    const auto bone = BoneIndex(figure, track["bone"]);
    if (!bone) return "unknown bone \"" + track["bone"].asString() + '"';
    const auto* name = std::ranges::find(kPropertyNames, track["property"].asString());
    if (name == std::end(kPropertyNames))
      return "unknown property \"" + track["property"].asString() + '"';
    // The place in the table is the enum's value: "rotation" stands at 2, as does kRotation. A new
    // property must go to the same place in both.
    const auto property = static_cast<BoneProperty>(name - kPropertyNames);
    Curve curve;
    // Covers kVisible, kDisplay and kZ by their order in the enum, so a smoothly changing property
    // belongs before kVisible.
    const bool stepped = property >= BoneProperty::kVisible;
    if (Fault fault = curve.read(track["keys"], stepped); !fault.empty()) return fault;
    clip.tracks.push_back({*bone, property, std::move(curve)});
  }
  figure.clips.push_back(std::move(clip));
  return {};
}

// Figures finished before a fault stay in the list, and Add still registers them; the faulty one
// and those after it are left out.
Fault ReadFigures(const Json::Value& root, Figures& figures) {
  for (const Json::Value& json : root["armatures"]) {
    ArmatureData figure{json["name"].asString()};
    for (const Json::Value& bone : json["bones"]) {
      if (Fault fault = ReadBone(bone, figure); !fault.empty()) return fault;
    }
    for (const Json::Value& clip : json["animations"]) {
      if (Fault fault = ReadClip(clip, figure); !fault.empty()) return fault;
    }
    figures.push_back(std::make_shared<const ArmatureData>(std::move(figure)));
  }
  return figures.empty() ? "holds no armature" : "";
}

}  // namespace

std::shared_ptr<const ArmatureData> FindArmatureData(std::string_view name) {
  const auto found = figuresByName.find(name);
  return found != figuresByName.end() ? found->second : nullptr;
}

namespace armature_library {

void Add(std::string_view frameList, std::string_view file) {
  frame_cache::Add(frameList);
  const Figures& figures = FindOrMake(figuresByFile, file, [file] {
    Figures read;
    ReadJson(file, [&read](const Json::Value& root) { return ReadFigures(root, read); });
    return read;
  });
  // Runs on every Add, even of a known file. When two files hold the same name, the one added last
  // wins, and adding the first again brings its figure back.
  for (const auto& figure : figures) figuresByName[figure->name] = figure;
}

// Drops only these references; an Armature holds its own share of its data.
void Purge() {
  figuresByFile.clear();
  figuresByName.clear();
}

}  // namespace armature_library

}  // namespace engine
