/*
 * Describes a figure's bones and motions as JSON. DescribeArmature writes either one bone by
 * itself or the whole rig with all its animations. Distances are multiplied by the figure's scale
 * and key times become frames on the way. FrameName also names the images when the sheets are cut,
 * which keeps the displays and the sheets in step.
 */
#include "tools/bake/figures/ArmatureFile.h"

#include <fmt/format.h>

namespace bake {
namespace {

// In the order of Channel.
constexpr const char* kChannelNames[] = {"x",       "y",       "rotation", "scaleX", "scaleY",
                                         "opacity", "visible", "display",  "z"};

Json::Value DescribeLooseBone(const Figure& figure, const RigBone& bone) {
  Json::Value json;
  json["name"] = bone.name;
  json["x"] = json["y"] = 0;
  json["rotation"] = bone.turn;
  // Undoes the bone's gameScale: 2 is written as 0.5.
  json["scaleX"] = json["scaleY"] = 1 / bone.gameScale;
  json["z"] = bone.order;
  if (bone.additive) json["additive"] = true;
  json["displays"] = Json::arrayValue;
  // In the order of bone.looks, so an index means the same look in both.
  for (const Look& look : bone.looks) json["displays"].append(FrameName(figure, bone, look));
  return json;
}

Json::Value DescribeBone(const Figure& figure, const RigBone& bone) {
  // Stands in as the parent of a bone without one; its pivot of 0, 0 makes the position count from
  // the drawing's origin.
  const RigBone feet;
  const RigBone& parent = bone.parent ? figure.rig.bones[*bone.parent] : feet;
  Json::Value json = DescribeLooseBone(figure, bone);
  if (bone.parent) json["parent"] = parent.name;
  json["x"] = (bone.pivotX - parent.pivotX) * figure.scale;
  // The drawing's y runs down and the armature's up, hence the swapped order. A parent's pivot at
  // 100, a bone's at 60 and a scale of 0.5 give 20.
  json["y"] = (parent.pivotY - bone.pivotY) * figure.scale;
  if (bone.hidden) json["visible"] = false;
  return json;
}

Json::Value DescribeTrack(const Figure& figure, const MotionTrack& track, int frames) {
  const bool distance = track.channel == Channel::kX || track.channel == Channel::kY;
  Json::Value json;
  json["bone"] = figure.rig.bones[track.bone].name;
  json["property"] = kChannelNames[static_cast<size_t>(track.channel)];
  for (const MotionKey& key : track.keys) {
    Json::Value& entry = json["keys"].append(Json::arrayValue);
    // Every key must have its time by now, as FinishTrack sees to. Halfway through 30 frames is
    // 15.
    entry.append(*key.time / kWholeMotion * frames);
    entry.append(distance ? key.value * figure.scale : key.value);
    // A key has a third entry only if its ease matters: stepped channels do not blend, and linear
    // is left out.
    if (!IsStepped(track.channel) && key.ease != "linear") entry.append(key.ease);
  }
  return json;
}

Json::Value DescribeAnimation(const Figure& figure, const Motion& motion) {
  Json::Value json;
  json["name"] = motion.name.empty() ? "rest" : motion.name;
  json["length"] = motion.frames;
  json["loop"] = motion.loop;
  json["tracks"] = Json::arrayValue;
  for (const MotionTrack& track : motion.tracks) {
    json["tracks"].append(DescribeTrack(figure, track, motion.frames));
  }
  return json;
}

}  // namespace

std::string FrameName(const Figure& figure, const RigBone& bone, const Look& look) {
  if (!look.frame.empty()) return look.frame;
  // Sheet "hero", bone "arm" and look "up" make hero/arm-up.png; a look without a name makes
  // hero/arm.png. The figure's first sheet is the prefix even if the look is put on another, so
  // there must be one.
  return fmt::format("{}/{}{}{}.png", figure.sheets.front(), bone.name,
                     look.name.empty() ? "" : "-", look.name);
}

Json::Value DescribeArmature(const Figure& figure, const ArmatureOutput& output) {
  Json::Value json;
  json["name"] = output.name;
  Json::Value& bones = json["bones"] = Json::arrayValue;
  Json::Value& animations = json["animations"] = Json::arrayValue;
  // A bone by itself has no parent, sits at 0, 0 and gets an empty list of animations.
  if (output.onlyBone) {
    bones.append(DescribeLooseBone(figure, figure.rig.bones[*output.onlyBone]));
    return json;
  }
  for (const RigBone& bone : figure.rig.bones) bones.append(DescribeBone(figure, bone));
  for (const Motion& motion : figure.animations) {
    animations.append(DescribeAnimation(figure, motion));
  }
  return json;
}

}  // namespace bake
