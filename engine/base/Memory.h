#pragma once

namespace engine {

/// Has all threads share one heap and keeps large blocks on it, so that one picture reuses the
/// pages of the last: fresh pages cost more than decoding does. It concerns the whole process, so
/// it is for a program's main() and not for a library.
void shareOneHeap();

/// Gives the heap's free pages back to the system. Pictures leave large holes in the heap, which
/// would otherwise make the process creep up by a few megabytes with every round of the screens.
void returnFreeMemory();

} // namespace engine
