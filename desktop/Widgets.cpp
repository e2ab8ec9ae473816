/*
 * Makes ready-to-add nodes: a card whose picture is computed pixel by pixel, and a label of fixed
 * width and limited length.
 */
#include "desktop/Widgets.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <utility>

namespace velvetine {

std::shared_ptr<Sprite> createCard(Vec2 size, float cornerRadius, Color color) {
    Image image({static_cast<int>(size.x), static_cast<int>(size.y)});
    for (int y = 0; y < image.size().height; ++y) {
        for (int x = 0; x < image.size().width; ++x) {
            const Vec2 point = PixelSize{x, y}.toVec2() + Vec2{0.5f, 0.5f};
            // The nearest point of the rectangle that lies one radius inside the card. Pixels
            // farther from it than the radius fade out over one pixel: with radius 15, the corner
            // pixel is about 20.5 away and so fully clear. Both sides must be at least twice the
            // radius, or the limits of clamp would cross.
            const Vec2 inner{std::clamp(point.x, cornerRadius, size.x - cornerRadius),
                             std::clamp(point.y, cornerRadius, size.y - cornerRadius)};
            const float outside = std::clamp(distance(point, inner) - cornerRadius, 0.0f, 1.0f);
            image.at(x, y) = {color.r, color.g, color.b,
                              static_cast<std::uint8_t>(kOpaque * (1 - outside))};
        }
    }
    image.premultiply();
    return Sprite::create(std::make_shared<Picture>(Picture::fromImage("card", std::move(image))));
}

std::shared_ptr<Label> createParagraph(const std::string& text, int fontSize) {
    constexpr float kWidth = 640;
    constexpr std::size_t kMostBytes = 400; // A path can be longer than the window is high.
    return Label::create(text.size() > kMostBytes ? text.substr(0, kMostBytes) + "..." : text,
                         "label_font.otf", fontSize, kWidth);
}

} // namespace velvetine
