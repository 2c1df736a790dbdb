// Lines nested by their indentation.
#pragma once

#include <vector>

#include "tools/bake/text/Lines.h"

namespace bake {

struct Branch : Line {
  std::vector<Branch> children;
};

std::vector<Branch> Nest(const std::vector<Line>& lines);

}  // namespace bake
