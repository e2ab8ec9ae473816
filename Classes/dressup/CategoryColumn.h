#pragma once

#include "toolkit/Pager.h"

namespace velvetine {

/// The wardrobe's category buttons, five at a time down the left edge of the screen.
class CategoryColumn final : public Pager {
public:
    explicit CategoryColumn(int categoryCount);

    /// Categories are numbered from 1.
    Sprite* categoryButton(int category) const { return thumb(category - 1); }

private:
    void turnPage(Turn turn) override;
};

} // namespace velvetine
