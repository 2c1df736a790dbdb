// Finding one's way through the chapter carousel, the level page and the shop, by touches.
#pragma once

#include "tools/playtest/Session.h"

namespace playtest {

// Until the loading panel has gone and the menu behind it has settled.
bool AwaitMenus(Session& session);

// One card, or one page of the shop, on; back when `forward` is false.
void TurnCards(Session& session, bool forward = true);
void TurnShopPage(Session& session, bool forward = true);

void TapCentreCard(Session& session);
void TapLevel(Session& session, int slot);
// Turns to the good's page and taps its card. True when its detail view opened.
bool OpenGood(Session& session, int good);

// Does what the shop guide asks for next, or waits a moment while it asks for nothing.
void ObeyShopGuide(Session& session);
// To the guide's end; false when it does not end.
bool FinishShopGuide(Session& session);

}  // namespace playtest
