#pragma once

#include "toolkit/Pager.h"

namespace velvetine {

/// The shelf along the foot of the makeup screen, which shows the categories two at a time.
class CategoryBar final : public Pager {
public:
    CategoryBar();
};

} // namespace velvetine
