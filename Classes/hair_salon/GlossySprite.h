#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// A tinted sprite that keeps its light and shade. A plain tint only multiplies, which leaves a
/// saturated colour flat and a sparkle no brighter than the hair under it. Here the picture is a
/// grey drawing: its middle grey shows the tint as it is, darker greys its shade, lighter ones its
/// shine, and white a sheen that is nearly white whatever the colour.
class GlossySprite : public Sprite {
public:
    explicit GlossySprite(PicturePtr picture);
};

/// For a passing sprite, a sparkle or a clipping: fades it out and then removes it.
inline ActionPtr RemoveChildSeq(float seconds) {
    return sequence(fadeOut(seconds), removeSelf());
}

} // namespace velvetine
