// The entries of a .data source that become property lists.
#pragma once

#include <string>

#include "tools/bake/text/Branches.h"

namespace bake {

// `particles NAME key=value...`, which may go on in indented lines.
std::string ParticleList(Job& job, const Branch& entry);
// `plist NAME`, with its values indented below it.
std::string TableList(Job& job, const Branch& entry);

}  // namespace bake
