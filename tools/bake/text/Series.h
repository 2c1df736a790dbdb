// Names that stand for several: "fire/{1..8}.png", "run{01..12}.png", "{ok,cancel}.png".
#pragma once

#include <string>
#include <vector>

namespace bake {

struct SeriesMember {
  std::string name;
  std::vector<std::string> values;  // what stands in each pair of braces, numbers without padding
};

// The last braces count fastest. A name without braces is a series of one.
std::vector<SeriesMember> ExpandSeries(const std::string& pattern);

}  // namespace bake
