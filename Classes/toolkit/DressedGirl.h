#pragma once

#include "toolkit/Girl.h"

namespace velvetine {

/// The girl from head to toe, as the dress-up and the photo shoot show her.
class DressedGirl final : public Girl {
public:
    static std::shared_ptr<DressedGirl> create() { return std::make_shared<DressedGirl>(); }

    /// Builds her from the look.
    DressedGirl();
};

} // namespace velvetine
