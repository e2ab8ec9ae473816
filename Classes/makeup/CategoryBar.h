#pragma once

#include "toolkit/Pager.h"

namespace velvetine {

/// The shelf along the foot of the makeup screen, which shows the categories two at a time.
class CategoryBar final : public Pager {
public:
    CategoryBar();

    /// Categories are numbered from 1.
    Sprite* categoryThumb(int category) const { return thumb(category - 1); }

private:
    void turnPage(Turn turn) override;
};

} // namespace velvetine
