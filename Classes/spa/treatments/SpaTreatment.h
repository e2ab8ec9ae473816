#pragma once

#include "app/SharedState.h"
#include "spa/SpaStage.h"

#include <algorithm>
#include <vector>

namespace velvetine {

/// What a few of the spa's tools do. Points are the finger's, in the screen's space. The offsets
/// from the finger to a tool's tip match the pictures in art/spa/tools/.
class SpaTreatment {
public:
    SpaTreatment(const SpaTreatment&) = delete;
    SpaTreatment& operator=(const SpaTreatment&) = delete;
    virtual ~SpaTreatment() = default;

    bool uses(SpaToolSlot tool) const { return std::ranges::count(tools_, tool) > 0; }

    /// Takes one of its tools into the hand, with that tool's sounds and hints.
    virtual void pickUp(SpaToolSlot tool, Vec2 touchPoint) = 0;
    /// One move of the finger, which the tool has already followed.
    virtual void drag(SpaToolSlot tool, Vec2 touchPoint) = 0;

    // Every treatment hears these, whichever tool was in use.

    /// A touch that found neither an arrow nor a tool.
    virtual void tapped(Vec2 /*touchPoint*/) {}
    virtual void fingerLifted() {}
    /// Whatever is half done on the face is given up.
    virtual void pageTurned() {}

protected:
    SpaTreatment(SpaStage& stage, std::vector<SpaToolSlot> tools)
        : stage_(stage), tools_(std::move(tools)) {}

    /// How much lower things lie on the squeezed face of a tall screen.
    static float tallOffset() { return static_cast<float>(I5_Height) * POSY; }

    SpaStage& stage_;

private:
    std::vector<SpaToolSlot> tools_;
};

} // namespace velvetine
