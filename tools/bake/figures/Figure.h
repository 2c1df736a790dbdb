// A figure as its drawing and its script describe it: bones, their looks and their motions.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/drawing/Drawings.h"
#include "tools/bake/figures/Motion.h"

namespace bake {

// The bones' places in the drawing order leave room for a motion to slip one between two others.
constexpr int kOrderStep = 10;

struct Look {
  std::string name;
  std::string frame;  // empty: the baker makes one up
  std::string sheet;  // empty: the figure's first
};

struct RigBone {
  std::string name;
  std::optional<size_t> parent;
  double pivotX = 0, pivotY = 0;  // in the drawing
  double turn = 0;
  double gameScale = 1;
  int order = 0;
  bool hidden = false;
  bool additive = false;
  Part group;
  std::vector<Look> looks;

  std::optional<size_t> findLook(std::string_view look) const;
};

struct Rig {
  std::vector<RigBone> bones;  // parents before their children

  std::optional<size_t> findBone(std::string_view name) const;
};

struct ArmatureOutput {
  std::string name;
  std::string file;
  std::optional<size_t> onlyBone;
};

struct Figure {
  Rig rig;
  double scale = 1;
  Parameters parameters;
  std::vector<ArmatureOutput> armatures;
  std::vector<std::string> sheets;
  std::map<std::string, Motion, std::less<>> motions;
  std::vector<Motion> animations;

  // By a motion's name or an animation's number.
  const Motion* findMotion(std::string_view name) const;
  // With these, a bone's group draws that look of it.
  Parameters parametersFor(const Look& look) const;
};

// These fail the job, and answer nothing, when a source is wrong.
std::optional<Rig> ReadRig(Job& job, const Part& drawing);
std::optional<Figure> ReadFigure(Library& library, const std::string& path, const Place& from = {});

}  // namespace bake
