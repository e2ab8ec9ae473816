#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// A tinted sprite with highlights. A tint can only darken, which would leave brown hair dull and a
/// sparkle no brighter than the hair under it; so here what is painted lighter than nine tenths of
/// white shines through the tint, and pure white stays nearly white.
class GlossySprite : public Sprite {
public:
    explicit GlossySprite(PicturePtr picture);
};

/// For a passing sprite, a sparkle or a clipping: fades it out and then removes it.
inline ActionPtr RemoveChildSeq(float seconds) {
    return sequence(fadeOut(seconds), removeSelf());
}

} // namespace velvetine
