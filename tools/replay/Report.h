#pragma once

#include "tools/session/Session.h"

// The replay driver's output: one JSON object a line on standard output.

namespace velvetine {

/// Prints the events that have piled up, and forgets them.
void printEvents(Session& session);
void printState(Session& session);
/// Ends a command's answer.
void printDone(Session& session);

} // namespace velvetine
