#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// The game's name. Its four pieces pop in at the middle of the screen, settle into one logo and
/// rise to the top, where the logo hops from time to time.
class TitleLogo final : public Layer {
public:
    TitleLogo();

    /// Shrinks and springs back.
    void pulse();

private:
    void titleIdleEffect();

    std::vector<Sprite*> titlePieces;
};

} // namespace velvetine
