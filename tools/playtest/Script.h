// Plays a text file of touches.
#pragma once

#include <istream>

#include "tools/playtest/Session.h"

namespace playtest {

// One command a line, in screenshot pixels (y down); `#` starts a comment:
//   wait FRAMES | tap X Y | down ID X Y | move ID X Y | up ID X Y | back | type TEXT | shot NAME
// False, with the line logged, at the first command that cannot be carried out.
bool PlayScript(Session& session, std::istream& script);

}  // namespace playtest
