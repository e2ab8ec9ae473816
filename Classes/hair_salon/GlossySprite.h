#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// A tinted sprite that keeps its light and shade. A plain tint only multiplies, which leaves a
/// saturated colour flat and a sparkle no brighter than the hair under it. Here the picture is a
/// grey drawing of the light on the hair: a grey of 70 % shows the hair's colour, darker greys its
/// shade, lighter ones its shine, and white a sheen that is nearly white whatever the colour.
class GlossySprite : public Sprite {
public:
    /// The band of light that lies across a head of hair: a ring round the top of it, brightest
    /// on the upper left. It stays where it is while the hair moves under it, as light does.
    struct Sheen {
        Vec2 centre; ///< In the node's coordinates.
        Vec2 radii;  ///< Of the ring.
    };
    /// From now on every glossy sprite catches that light where it passes through it, for as long
    /// as the node lives. A glossy sprite drawn with no such node lit has only its own light.
    static void lightUp(const Node& node, Sheen sheen);

    explicit GlossySprite(PicturePtr picture);
};

/// For a passing sprite, a sparkle or a clipping: fades it out and then removes it.
inline ActionPtr RemoveChildSeq(float seconds) {
    return sequence(fadeOut(seconds), removeSelf());
}

} // namespace velvetine
