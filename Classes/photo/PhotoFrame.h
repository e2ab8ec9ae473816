#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// The frame in which a popup shows its photo, in the middle of the screen, with a close button and
/// a backing that dims what lies round it.
class PhotoFrame final : public Sprite {
public:
    static std::shared_ptr<PhotoFrame> create() { return std::make_shared<PhotoFrame>(); }

    PhotoFrame();

    /// Adds a photo between the backing and the frame.
    Sprite* mount(PicturePtr photo);

    /// Never true while the frame has scale 0.
    bool isOnCloseButton(const Touch& touch) const;

    /// What belongs to the popup and not to a picture of the frame.
    std::vector<Node*> trimmings() const { return {backing_, closeButton_}; }

private:
    Sprite* const closeButton_;
    Sprite* const backing_;
};

/// How a frame or a photo arrives: it grows from nothing to `scale` in one full turn.
void spinIn(Node& node, Vec2 scale);

} // namespace velvetine
