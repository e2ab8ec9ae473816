#pragma once

#include "app/Prelude.h"

#include <optional>

namespace velvetine {

/// A layer of thumbnails that shows one page of them at a time, and two arrows that turn the pages.
/// The other pages' thumbnails wait in their places at scale 0; an arrow that leads nowhere is dim.
class Pager : public Layer {
public:
    struct Arrow {
        const char* picture;
        Vec2 place;
    };

    /// Turns the page, with its sounds, if a point of its own space is on a lit arrow.
    bool turnAt(Vec2 point);
    /// At once and in silence.
    void showFirstPage();

    /// The index of the first thumbnail on show that holds a point of its own space.
    std::optional<int> thumbAt(Vec2 point) const;
    Sprite* thumb(int index) const { return thumbs_.at(static_cast<std::size_t>(index)); }
    int thumbCount() const { return static_cast<int>(thumbs_.size()); }

protected:
    enum class Turn { Back = -1, Forward = 1 };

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
    void addArrows(const Arrow& forward, const Arrow& back, int z = 0);
    void addThumb(const std::string& picture, Vec2 place);

    virtual void turnPage(Turn turn);
    /// The page that the turn leads to, counted from 0.
    int pageAfter(Turn turn) const { return page_ + static_cast<int>(turn); }
    /// The index that the next page would start with.
    int pageEnd() const { return (page_ + 1) * style_.perPage; }

private:
    Sprite& arrow(Turn turn) const { return turn == Turn::Forward ? *forwardArrow_ : *backArrow_; }
    void lightArrows();
    int pageOf(int index) const { return index / style_.perPage; }

    Style style_;
    std::vector<Sprite*> thumbs_;
    Sprite* forwardArrow_ = nullptr;
    Sprite* backArrow_ = nullptr;
    int page_ = 0;
};

} // namespace velvetine
