// Skeletal figures: a tree of bones that carry pictures and play numbered animations.
#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

struct ArmatureData;
struct ArmatureClip;

namespace armature_library {

// Adds the frames of the frame list and every armature of the file. Adding again is cheap.
void Add(std::string_view frameList, std::string_view file);
// Armatures that exist go on working.
void Purge();

}  // namespace armature_library

// What the game may change of a bone. Its turn and scale add to the animation's.
class Bone {
 public:
  void setRotation(float degrees) { rotation_ = degrees; }
  float rotation() const { return rotation_; }
  void setScale(float scale) { scale_ = scale; }
  // Puts a frame of the frame cache at `index` of the bone's displays.
  void addDisplay(std::string_view frame, int index);
  void showDisplay(int index);
  int display() const { return display_; }

 private:
  friend class Armature;

  std::string_view name_;
  std::vector<SpriteFrame> displays_;
  int display_ = 0;
  float rotation_ = 0;
  float scale_ = 1;
};

enum class Loop { kAsAuthored, kOnce, kForever };

// Its position is the figure's feet. Colour and opacity pass to the bones.
class Armature : public Node {
 public:
  // Never null: an unknown name is reported and gives a figure without bones.
  static Armature* create(std::string_view name);
  explicit Armature(std::shared_ptr<const ArmatureData> data);

  // Starts an animation from its beginning, one pass stretched over `passFrames` steps (0: as
  // authored). An animation that does not loop holds its last pose.
  void play(int index, int passFrames = 0, Loop loop = Loop::kAsAuthored);
  // Holds the present pose.
  void stopAnimation() { playing_ = false; }
  // Until resumeAnimation or the next play.
  void pauseAnimation() { animationPaused_ = true; }
  void resumeAnimation() { animationPaused_ = false; }
  // -1 before the first.
  int animationIndex() const { return animationIndex_; }
  bool isPlaying() const { return playing_ && !animationPaused_; }

  // An unknown name is reported and gives a bone that moves nothing.
  Bone& bone(std::string_view name);

 protected:
  void draw(DrawList& list, const Affine& toWorld) override;

 private:
  void advance();

  std::shared_ptr<const ArmatureData> data_;
  std::vector<Bone> bones_;
  Bone spareBone_;
  const ArmatureClip* clip_ = nullptr;
  int animationIndex_ = -1;
  int passFrames_ = 1;
  int frame_ = 0;
  bool loops_ = false;
  bool playing_ = false;
  bool animationPaused_ = false;
};

}  // namespace engine
