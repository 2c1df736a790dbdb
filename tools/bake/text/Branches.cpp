/*
 * Builds a tree from a flat list of lines, hanging each below the nearest earlier line that is
 * indented less.
 */
#include "tools/bake/text/Branches.h"

namespace bake {

std::vector<Branch> Nest(const std::vector<Line>& lines) {
  std::vector<Branch> top;
  for (const Line& line : lines) {
    std::vector<Branch>* siblings = &top;
    // Descends through last siblings only. With indents 0, 4, 2 the last two both become children
    // of the first.
    while (!siblings->empty() && siblings->back().indent < line.indent) {
      siblings = &siblings->back().children;
    }
    siblings->push_back({line});
  }
  return top;
}

}  // namespace bake
