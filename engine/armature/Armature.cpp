/*
 * Plays clips on a tree of bones and draws the result as textured quads. The shared ArmatureData
 * holds rest poses, parents and clips, while each Armature has its own Bones with the game's
 * changes. play chooses a clip and the scheduled advance counts its frames; draw samples the
 * curves, places each bone by its parent, then sorts and emits. The bones here and in the data
 * must keep the same order.
 */
#include "engine/armature/Armature.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/armature/ArmatureData.h"
#include "engine/base/Report.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

struct PlacedBone {
  BonePose pose;
  Affine toWorld;
  std::size_t index;
};

// Positions and rotation add to the rest pose and scales multiply it, while the other properties
// replace it. A rest x of 10 with a track value of 5 gives 15; a scale of 2 with 1.5 gives 3.
void Apply(BoneProperty property, float value, BonePose& pose) {
  switch (property) {
    case BoneProperty::kX: pose.position.x += value; break;
    case BoneProperty::kY: pose.position.y += value; break;
    case BoneProperty::kRotation: pose.rotation += value; break;
    case BoneProperty::kScaleX: pose.scale.x *= value; break;
    case BoneProperty::kScaleY: pose.scale.y *= value; break;
    case BoneProperty::kOpacity: pose.opacity = std::clamp(value, 0.f, 1.f); break;
    case BoneProperty::kVisible: pose.visible = value != 0; break;
    case BoneProperty::kDisplay: pose.display = static_cast<int>(value); break;
    case BoneProperty::kZ: pose.z = value; break;
  }
}

}  // namespace

void Bone::addDisplay(std::string_view frame, int index) {
  if (index < 0) return;
  // Indices skipped by the growth hold default frames until they are filled.
  if (index >= std::ssize(displays_)) displays_.resize(index + 1);
  displays_[index] = frame_cache::Find(frame);
}

void Bone::showDisplay(int index) {
  if (index < 0 || index >= std::ssize(displays_)) {
    return ReportContent(name_, fmt::format("the bone has no display {}", index));
  }
  display_ = index;
}

Armature* Armature::create(std::string_view name) {
  auto data = FindArmatureData(name);
  if (!data) {
    ReportContent(name, "no such armature");
    data = std::make_shared<const ArmatureData>(ArmatureData{std::string(name)});
  }
  return Make<Armature>(std::move(data));
}

Armature::Armature(std::shared_ptr<const ArmatureData> data) : data_(std::move(data)) {
  for (const BoneData& source : data_->bones) {
    Bone& bone = bones_.emplace_back();
    // A view into the shared data, which data_ keeps alive as long as the bones.
    bone.name_ = source.name;
    bone.display_ = source.rest.display;
    for (const std::string& frame : source.displays)
      bone.displays_.push_back(frame_cache::Find(frame));
  }
}

void Armature::play(int index, int passFrames, Loop loop) {
  if (index < 0 || index >= std::ssize(data_->clips)) {
    return ReportContent(data_->name, fmt::format("the armature has no animation {}", index));
  }
  clip_ = &data_->clips[index];
  animationIndex_ = index;
  passFrames_ = passFrames > 0 ? passFrames : clip_->length;
  loops_ = loop == Loop::kAsAuthored ? clip_->loops : loop == Loop::kForever;
  frame_ = 0;
  playing_ = true;
  animationPaused_ = false;
  if (!isScheduled(&Armature::advance)) schedule(&Armature::advance);
}

Bone& Armature::bone(std::string_view name) {
  const auto found = std::ranges::find(bones_, name, &Bone::name_);
  if (found != bones_.end()) return *found;
  ReportContent(data_->name, fmt::format("the armature has no bone \"{}\"", name));
  // One bone outside bones_ serves every unknown name, so draw does not see what is set on it.
  return spareBone_;
}

void Armature::advance() {
  // The order matters: a paused figure returns before the counter moves. A single pass stops with
  // frame_ at passFrames_, the clip's end, while a loop of 30 draws frames 0 to 29 and starts
  // over.
  if (!isPlaying() || ++frame_ < passFrames_) return;
  playing_ = loops_;
  if (loops_) frame_ = 0;
}

// The pose is worked out only here, so that a figure out of sight costs one counter a step.
void Armature::draw(DrawList& list, const Affine& toWorld) {
  // Static, so that its memory is reused from one draw to the next.
  static std::vector<PlacedBone> placed;
  placed.clear();
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    placed.push_back({data_->bones[i].rest, {}, i});
    // The game's choice replaces the rest display, but a display track of the clip, applied below,
    // overrides it.
    placed[i].pose.display = bones_[i].display_;
  }
  if (clip_) {
    // Maps steps to authored frames: a clip of 20 stretched over 40 steps is at time 5 on step 10.
    const float time = static_cast<float>(frame_) * clip_->length / passFrames_;
    for (const auto& [bone, property, curve] : clip_->tracks) {
      Apply(property, curve.at(time)[0], placed[bone].pose);
    }
  }

  // Stands in as parent of the root bones. Its opacity uses the node's scale and the bones' are
  // fractions, so 200 times 0.5 gives 100.
  const PlacedBone figure{{.opacity = static_cast<float>(opacity())}, toWorld, 0};
  for (auto& [pose, boneToWorld, i] : placed) {
    const int parentIndex = data_->bones[i].parent;
    const PlacedBone& parent = parentIndex == BoneData::kNoParent ? figure : placed[parentIndex];
    pose.visible = pose.visible && parent.pose.visible;
    if (!pose.visible) continue;
    pose.opacity *= parent.pose.opacity;
    boneToWorld = parent.toWorld * Affine::place(pose.position, pose.rotation + bones_[i].rotation_,
                                                 pose.scale * bones_[i].scale_);
  }

  // Must wait until every bone is placed, since parents are looked up by position in this list.
  // From here on the stored index leads back to the bone.
  std::erase_if(placed, [this](const PlacedBone& bone) {
    const int display = bone.pose.display;
    return !bone.pose.visible || display < 0 || display >= std::ssize(bones_[bone.index].displays_);
  });
  // The index settles equal z by file order, which an unstable sort would not keep.
  std::ranges::sort(placed, {},
                    [](const PlacedBone& bone) { return std::pair(bone.pose.z, bone.index); });
  for (const auto& [pose, boneToWorld, i] : placed) {
    const SpriteFrame& frame = bones_[i].displays_[pose.display];
    if (!frame.texture) continue;
    const Vec2 pivot = frame.rect.size().at(frame.pivot);
    list.addQuad(frame.texture, frame.rect,
                 {-pivot.x, -pivot.y, frame.rect.width, frame.rect.height}, boneToWorld,
                 Paint::of(color(), static_cast<int>(pose.opacity), data_->bones[i].additive));
  }
}

}  // namespace engine
