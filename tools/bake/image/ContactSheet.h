// Many pictures side by side with their names, for looking at art.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/image/Image.h"

namespace bake {

struct Exhibit {
  std::string label;
  Image image;
  double scale = 1;
};

Image ContactSheet(const std::vector<Exhibit>& exhibits);

}  // namespace bake
