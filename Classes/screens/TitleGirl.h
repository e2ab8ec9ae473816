#pragma once

#include "app/Prelude.h"
#include "engine/skeleton/Skeleton.h"

namespace velvetine {

/// The girl on the title screen. She goes through her routine over and over, and breaks off to
/// answer a tap.
class TitleGirl final : public Skeleton {
public:
    TitleGirl();

    /// Answers with one of her three tricks, unless she was tapped a moment ago.
    void react();

private:
    /// Plays her routine, and then has her stand and blink.
    void idleAnimation();
    /// Plays her routine.
    void AllAnimationCall();
};

} // namespace velvetine
