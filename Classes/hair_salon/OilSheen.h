#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// The gleam that hair oil leaves on a lock: a band of light across it a little below the root, so
/// that oiled locks side by side shine in one sweep round her head. It is drawn from the lock's own
/// picture, so it keeps to the lock's outline in every style, and on the lock's texture and in its
/// material, so it goes into the same draw call as the hair.
class OilSheen {
public:
    /// Adds the band over a lock drawn with `transform`. `length` is the lock's vertical scale.
    void draw(Batcher& batcher, const Transform& transform, const PicturePtr& lock, float length,
              const QuadStyle& lockStyle) const;

private:
    struct Band {
        Picture part;
        float bottom; ///< Its height in the lock's picture.
        int opacity;
    };
    /// The bands that were cut from a picture for a length.
    struct Cut {
        const Picture* lock = nullptr;
        float length = 0;
        std::vector<Band> bands;
    };

    const Cut& cutFor(const PicturePtr& lock, float length) const;

    mutable Cut cut_;
};

} // namespace velvetine
