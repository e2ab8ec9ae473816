#pragma once

#include "engine/render/Picture.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// Text in a font from the assets, white until it is tinted. Its size is that of the text.
class Label : public Node {
public:
    /// With a `wrapWidth`, the text is broken into centred lines no wider than that.
    static std::shared_ptr<Label> create(std::string text, std::string fontName, int fontSize,
                                         float wrapWidth = 0);

    Label(std::string text, std::string fontName, int fontSize, float wrapWidth);

    const std::string& text() const { return text_; }
    int fontSize() const { return fontSize_; }
    /// Lays the text out again.
    void setFontSize(int fontSize);

private:
    void draw(Batcher& batcher, const Transform& transform) const override;

    std::string text_;
    std::string fontName_;
    int fontSize_ = 0;
    float wrapWidth_;
    Picture picture_;
};

} // namespace engine
