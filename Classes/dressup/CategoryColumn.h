#pragma once

#include "toolkit/Pager.h"

namespace velvetine {

/// The wardrobe's category buttons, five at a time down the left edge of the screen.
class CategoryColumn final : public Pager {
public:
    explicit CategoryColumn(int categoryCount);
};

} // namespace velvetine
