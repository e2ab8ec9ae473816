#pragma once

namespace engine {

/// Gives the heap's free pages back to the system. Pictures leave large holes in the heap, which
/// would otherwise make the process creep up by a few megabytes with every round of the screens.
void returnFreeMemory();

} // namespace engine
