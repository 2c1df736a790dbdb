// The about box of the tank game: a panel over the running scene, drawn like the game's own
// popups, so that the main loop, and with it every way of quitting, goes on while it is shown.
#pragma once

namespace host {

// Opens the panel over the running scene, unless one is open already.
void ShowAbout();
// Closes an open panel. False when none is open, so that the back key means what it always does.
bool DismissAbout();

}  // namespace host
