#pragma once

#include <stdexcept>

namespace engine {

/// The game cannot start: no display, no GL, no asset folder. Its text is one line for the user.
/// Nothing is thrown once the game runs.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
