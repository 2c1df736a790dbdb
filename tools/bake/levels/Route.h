// Proves that a level can be walked: tries the jumps of a hero a little weaker than the weakest.
#pragma once

#include "tools/bake/levels/Level.h"

namespace bake::levels {

// Fails the job if a segment's end or a prize cannot be reached, if there is a place from which
// the end cannot be reached, or if a segment does not start at the height where the last one ended.
void CheckRoute(Job& job, const Level& level);

}  // namespace bake::levels
