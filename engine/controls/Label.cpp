/*
 * Letters text with SDL_ttf into a picture, which draw() then hands to the batcher with the
 * label's tint and opacity. The lettering is done in setFontSize(), which the constructor also
 * calls, so drawing never touches the font.
 */
#include "engine/controls/Label.h"

#include "engine/Services.h"
#include "engine/files/Assets.h"
#include "engine/render/Batcher.h"

#include <SDL_ttf.h>

namespace engine {
namespace {

/// Labels are small and get scaled up, so they are set larger than they measure.
constexpr int kOversampling = 2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Source rows may be padded, hence the surface's own pitch, while the image's rows are packed.
// Premultiplying comes last because it needs the pixels in their final format.
Image toImage(SDL_Surface& lettering) {
    Image image({lettering.w, lettering.h});
    SDL_ConvertPixels(lettering.w, lettering.h, lettering.format->format, lettering.pixels,
                      lettering.pitch, SDL_PIXELFORMAT_RGBA32, image.data(),
                      lettering.w * static_cast<int>(sizeof(Pixel)));
    image.premultiply();
    return image;
}

Image letter(const std::string& text, const std::string& fontName, int pixelSize, float wrapWidth) {
    const auto path = assets().find(fontName);
    // SDL_ttf counts its initialisations, so each success here is matched by the TTF_Quit() below,
    // and this early return owes none.
    if (!path || TTF_Init() != 0) {
        return {};
    }
    Surface lettering(nullptr, SDL_FreeSurface);
    if (TTF_Font* font = TTF_OpenFont(path->c_str(), pixelSize)) {
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
        // White lettering leaves the colour to the tint given in draw().
        lettering.reset(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                       static_cast<Uint32>(wrapWidth)));
        // The rendered surface does not depend on the font, but the font must be closed before
        // TTF_Quit().
        TTF_CloseFont(font);
    } else {
        assets().reportFault(fontName, "the font cannot be read");
    }
    TTF_Quit();
    return lettering ? toImage(*lettering) : Image();
}

} // namespace

std::shared_ptr<Label> Label::create(std::string text, std::string fontName, int fontSize,
                                     float wrapWidth) {
    return std::make_shared<Label>(std::move(text), std::move(fontName), fontSize, wrapWidth);
}

Label::Label(std::string text, std::string fontName, int fontSize, float wrapWidth)
    : text_(std::move(text)), fontName_(std::move(fontName)), wrapWidth_(wrapWidth) {
    // Reads the text, font name and wrap width, so those members must be set by now.
    setFontSize(fontSize);
}

void Label::setFontSize(int fontSize) {
    fontSize_ = fontSize;
    picture_ = Picture::fromImage(
        text_, letter(text_, fontName_, fontSize * kOversampling, wrapWidth_ * kOversampling));
    // Brings the oversized lettering back to the label's measure. Size 20 with a wrap width of 100
    // is lettered at 40 and 200, and a result of 180 by 50 pixels measures 90 by 25.
    picture_.size = picture_.ink.size = picture_.size / kOversampling;
    setSize(picture_.size);
}

void Label::draw(Batcher& batcher, const Transform& transform) const {
    batcher.add(picture_, transform, {.tint = tint(), .opacity = opacity()});
}

} // namespace engine
