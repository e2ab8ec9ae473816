#pragma once

#include "spa/SpaGirl.h"
#include "spa/SpaHand.h"
#include "spa/SpaPanel.h"
#include "spa/SpaProgressFlags.h"
#include "spa/SpaSounds.h"
#include "spa/SpaToolEffects.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/Screen.h"

namespace velvetine {

/// Everything on the spa's screen that the treatments share, and the moves that they all make.
class SpaStage {
public:
    explicit SpaStage(Screen& owner);

    void toolBegan(SpaToolSlot slot, Vec2 touchPoint);
    void pickUpShower(SpaToolSlot slot, Vec2 touchPoint);
    /// Sends a tool, if it is one, back to the panel; input is off for a moment. With `reset` it
    /// also empties the hand and parks the tool's effects.
    void toolEnd(SpaToolSlot slot, bool reset);
    void putBack() { toolEnd(hand.tool(), true); }

    /// The small burst that rewards a treatment.
    void reward(Vec2 at, float delay = 0.1f);
    // The home and next buttons are hidden while a tool is in the hand.
    void ShowOnShare();
    void HideOnShare();
    void hideHints();

    Screen& screen;
    Sprite* background;
    Sprite* nextButton;
    Sprite* homeButton;
    ParticleSetup* particles;
    HintAnimation* handHint;
    std::array<HintAnimation*, SpaGirl::kPimples> roundHint{};

    SpaPanel panel;
    SpaHand hand;
    SpaToolEffects effects;
    SpaGirl girl;
    SpaSounds sounds;
    SpaProgressFlags progress;

private:
    bool keepsEyesClosed(SpaToolSlot returning) const;
};

} // namespace velvetine
