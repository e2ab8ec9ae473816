#pragma once

#include "app/Prelude.h"

namespace velvetine {

/// A few words from the host at the foot of the window, which go away by themselves. It is no part
/// of the game's scene, so it is never in a capture.
class Notice final : public Node {
public:
    /// Takes the place of any earlier text.
    void show(const std::string& text);
    /// To be called once a frame.
    void step();

    /// What it says now, if anything.
    const std::string& text() const { return text_; }

private:
    void clear();

    std::string text_;
    int framesLeft_ = 0;
};

} // namespace velvetine
