#pragma once

#include "tools/session/Session.h"

namespace velvetine {

/// Measures the heaviest things that a player can do on the screen, which must have just opened.
void measureGestures(Session& game, ScreenId screen);

} // namespace velvetine
