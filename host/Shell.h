// The desktop shell: one window, and the loop that runs a game in it.
#pragma once

#include "host/Options.h"

namespace host {

// Returns the process's exit status.
int Run(const Options& options);

}  // namespace host
