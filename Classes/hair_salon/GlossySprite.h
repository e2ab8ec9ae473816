#pragma once

#include "app/Prelude.h"

#include <vector>

namespace velvetine {

/// A tinted sprite that keeps its light and shade. A plain tint only multiplies, which leaves a
/// saturated colour flat and a sparkle no brighter than the hair under it. Here the picture is a
/// grey drawing of the light on the hair: a grey of 70 % shows the hair's colour, darker greys its
/// shade, lighter ones its shine, and white a sheen that is nearly white whatever the colour. The
/// sheen of her hair is not in the pictures but on her head: a ring of light round her crown, which
/// every lock in front, the crown and the cropped hair share where they cross it, on screen or in a
/// capture; the locks behind her head lie in its shade.
class GlossySprite : public Sprite {
public:
    /// The colour that a grey of 70 % shows for a tint.
    static Color bodyOf(Color tint);
    /// What they draw with, for a picture to be drawn as they are and in their draw call.
    static const Material* glossMaterial();

    explicit GlossySprite(PicturePtr picture);

    /// From now on draws the picture as pieces that leave out the wide empty parts that `image`,
    /// the picture's own pixels, shows: the same pixels from far fewer, in the same draw call. For
    /// a large picture with a hole, as her hair round her face is. An image of another size undoes
    /// it.
    void drawOnlyTheInkOf(const Image& image);
    /// From now on tells the material, each time it is drawn, where her head lies in the pass. One
    /// sprite does, her cropped hair, which is drawn in every pass of the salon and as it stands:
    /// a sprite drawn turned about itself, as a sparkle is, would move the light on all her hair.
    void marksWhereHerHeadIs() { marksHerHead_ = true; }
    /// From now on draws it in the shade behind her head, out of the ring of light.
    void liesInHerShade();

protected:
    /// If it marks where her head is, also tells the material: the salon's space is its parent's.
    void draw(Batcher& batcher, const Transform& transform) const override;
    /// How its picture is drawn now: in the gloss material, with the body colour of its tint.
    QuadStyle glossStyle() const;

private:
    const std::vector<Picture>& pieces() const;

    /// The body colour of the tint it was last drawn with: the tint seldom changes, the frames do.
    mutable Color lastTint_{};
    mutable Color lastBody_ = bodyOf(lastTint_);

    /// The blocks of the picture to draw, measured from its top left corner; none to draw it whole.
    std::vector<PixelRect> inkBlocks_;
    /// The same blocks cut from the loaded picture, placed as in the whole.
    mutable std::vector<Picture> pieces_;
    bool marksHerHead_ = false;
};

/// For a passing sprite, a sparkle or a clipping: fades it out and then removes it.
inline ActionPtr RemoveChildSeq(float seconds) {
    return sequence(fadeOut(seconds), removeSelf());
}

} // namespace velvetine
