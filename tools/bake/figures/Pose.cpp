/*
 * Samples a motion at one moment and turns the values into matrices and opacities for drawing.
 * PoseAt lays the tracks' values over the rest pose, and PlaceLooks then walks the rig in order. A
 * parent must stand before its children there, as a child starts from its parent's finished matrix
 * and opacity.
 */
#include "tools/bake/figures/Pose.h"

#include <algorithm>
#include <numbers>

namespace bake {
namespace {

// In the order of Channel.
constexpr double BonePose::*kFields[] = {
    &BonePose::x,       &BonePose::y,       &BonePose::rotation,
    &BonePose::scaleX,  &BonePose::scaleY,  &BonePose::opacity,
    &BonePose::visible, &BonePose::display, &BonePose::order,
};

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

}  // namespace

Pose PoseAt(const Rig& rig, const Motion* motion, double time) {
  Pose pose;
  for (const RigBone& bone : rig.bones) {
    pose.push_back({.visible = bone.hidden ? 0.0 : 1.0, .order = static_cast<double>(bone.order)});
  }
  if (!motion) return pose;
  for (const MotionTrack& track : motion->tracks) {
    pose[track.bone].*kFields[static_cast<size_t>(track.channel)] = track.valueAt(time);
  }
  return pose;
}

std::vector<PlacedLook> PlaceLooks(const Figure& figure, const Pose& pose) {
  PlacedLook root{.opacity = 1};
  cairo_matrix_init_scale(&root.matrix, figure.scale, figure.scale);

  std::vector<PlacedLook> placed;
  for (const RigBone& bone : figure.rig.bones) {
    const BonePose& moved = pose[placed.size()];
    PlacedLook look = bone.parent ? placed[*bone.parent] : root;
    look.bone = placed.size();
    look.look = bone.looks.empty() ? nullptr : &bone.looks[static_cast<size_t>(moved.display)];
    // A scale of 0 counts as hidden, since cairo refuses a matrix that cannot be inverted.
    look.opacity *= moved.visible != 0 && moved.scaleX * moved.scaleY != 0 ? moved.opacity : 0;
    // Read from the last call up: the pivot goes to 0, is scaled and turned there, then put back
    // and moved. Tracks count y upwards, hence the minus.
    cairo_matrix_translate(&look.matrix, bone.pivotX + moved.x, bone.pivotY - moved.y);
    cairo_matrix_rotate(&look.matrix, (bone.turn + moved.rotation) * kRadiansPerDegree);
    cairo_matrix_scale(&look.matrix, moved.scaleX, moved.scaleY);
    cairo_matrix_translate(&look.matrix, -bone.pivotX, -bone.pivotY);
    placed.push_back(look);
  }
  // Only now, because until here placed[i] must be bone i for the children's lookup.
  std::erase_if(placed, [](const PlacedLook& look) { return !look.look || look.opacity <= 0; });
  std::ranges::stable_sort(placed, {},
                           [&](const PlacedLook& look) { return pose[look.bone].order; });
  return placed;
}

}  // namespace bake
