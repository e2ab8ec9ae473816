#pragma once

#include "tools/session/Session.h"

namespace velvetine {

/// How many milliseconds `work` takes.
double millisecondsFor(const std::function<void()>& work);

/// The processor time of all of the process's threads, GL's included.
double processorMilliseconds();

/// Draws the game and waits until GL has finished.
void drawFrame(Session& game);

double peakMemoryMegabytes();
double residentMegabytes();

void printTableHead();

/// Times a run of frames and prints a row of the table. `playFrame` gets the frame's number, and
/// runs exactly one frame of the game.
void measure(Session& game, const std::string& name, const std::function<void(int)>& playFrame);

} // namespace velvetine
