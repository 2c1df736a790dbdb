// Turns a figure into the armature file that the engine reads.
#pragma once

#include <json/value.h>

#include <string>

#include "tools/bake/figures/Figure.h"

namespace bake {

// The name under which a look is found on its sheet.
std::string FrameName(const Figure& figure, const RigBone& bone, const Look& look);

Json::Value DescribeArmature(const Figure& figure, const ArmatureOutput& output);

}  // namespace bake
