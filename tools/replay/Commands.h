#pragma once

#include "tools/session/Session.h"

#include <stdexcept>

namespace velvetine {

/// A line of a script that cannot be carried out. Its text says why.
class BadLine : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Carries out one line of a script and prints its answer. Blank lines and comments get none.
/// Throws BadLine.
void runLine(Session& session, const std::string& line);

} // namespace velvetine
