#pragma once

namespace velvetine {

/// Times a launch on a store that a host has filled with names, against one on an empty store;
/// then how soon the game answers a tap while a misbehaving host floods it with callbacks.
void measureStore();

} // namespace velvetine
