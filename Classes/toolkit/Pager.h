#pragma once

#include "app/Prelude.h"

#include <optional>

namespace velvetine {

/// A layer of thumbnails that shows one page of them at a time, and two arrows that turn the pages.
/// The other pages' thumbnails wait in their places at scale 0; an arrow that leads nowhere is dim.
class Pager : public Layer {
public:
    enum class Turn { None, Forward, Back };

    /// Turns the page, with its sounds, if the point of the window is on a lit arrow.
    Turn turnAt(Vec2 location);
    /// At once and in silence.
    void showFirstPage();

    /// The index of the first thumbnail on show that holds the point of the window.
    std::optional<int> thumbAt(Vec2 location) const;
    Sprite* thumb(int index) const { return thumbs_.at(static_cast<std::size_t>(index)); }
    int thumbCount() const { return static_cast<int>(thumbs_.size()); }

    /// Counted from 0.
    int page() const { return page_; }
    /// The index that the next page would start with.
    int pageEnd() const { return (page_ + 1) * style_.perPage; }

protected:
    struct Style {
        int perPage;
        float arrowScale;
        float arrowScaleAfterPress;
        float growSeconds = 0.5f;
        Ease growEase = easeSineOut;
        Ease shrinkEase = easeSineIn;
    };

    explicit Pager(const Style& style) : style_(style) {}

    // Build with these, at places of the design space, and then call showFirstPage().
    void addArrows(const char* forward, Vec2 forwardPlace, const char* back, Vec2 backPlace, int z);
    void addThumb(const std::string& picture, Vec2 place);

private:
    void turn(Sprite& arrow, int newPage);
    void lightArrows();
    int pageOf(int index) const { return index / style_.perPage; }

    Style style_;
    std::vector<Sprite*> thumbs_;
    Sprite* forwardArrow_ = nullptr;
    Sprite* backArrow_ = nullptr;
    int page_ = 0;
};

} // namespace velvetine
