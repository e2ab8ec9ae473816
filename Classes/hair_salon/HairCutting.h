#pragma once

#include "hair_salon/HairStrand.h"

namespace velvetine {

/// The snips of hair that fall from a cut, drawn in the locks' draw call.
inline constexpr const char* kHairClippings = "HV_Hair_Clippings.png";

// What the three cutting tools do to one strand, with the finger at a point of the window. What
// comes off tumbles away in the strand's parent.

/// Shortens the strand to the finger, but spares the last stretch above the scalp.
void SccisorMethod(HairStrand& strand, Vec2 worldPoint);

/// Cuts a long strand at the finger, and takes a short one down to stubble.
void TrimmerMethod(HairStrand& strand, Vec2 worldPoint);

/// Cuts a long strand at the finger, and hides a short one. Stubble, too small to hit, is shaved if
/// it meets `stubbleReach`.
void RazorMethod(HairStrand& strand, Vec2 worldPoint, const Rect& stubbleReach);

} // namespace velvetine
