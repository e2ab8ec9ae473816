#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// A tinted sprite that keeps its light and shade. A plain tint only multiplies, which leaves a
/// saturated colour flat and a sparkle no brighter than the hair under it. Here the picture is a
/// grey drawing of the light on the hair: a grey of 70 % shows the hair's colour, darker greys its
/// shade, lighter ones its shine, and white a sheen that is nearly white whatever the colour.
class GlossySprite : public Sprite {
public:
    /// The colour that a grey of 70 % shows for a tint.
    static Color bodyOf(Color tint);

    explicit GlossySprite(PicturePtr picture);

protected:
    void draw(Batcher& batcher, const Transform& transform) const override;
};

/// For a passing sprite, a sparkle or a clipping: fades it out and then removes it.
inline ActionPtr RemoveChildSeq(float seconds) {
    return sequence(fadeOut(seconds), removeSelf());
}

} // namespace velvetine
