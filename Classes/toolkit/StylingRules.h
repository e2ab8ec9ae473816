#pragma once

#include "toolkit/Girl.h"
#include "toolkit/ItemPanel.h"

// All that tells one styling activity from another, as data.

namespace velvetine {

/// One kind of thing that the girl can wear.
struct StylingCategory {
    Girl::Piece piece;
    const char* prompt; ///< What she says when it is chosen.
    ItemPanelSpec panel;

    struct Extras {
        /// How far above the middle of the piece its burst plays.
        float burstLift = 0;
        /// How long a hidden piece takes to appear.
        float revealDelay = 0;
        /// A new item leaves the slider where it is if the piece was not tinted.
        bool sparesIdleSlider = false;
        /// Choosing the category hides the hint hand even if the slider stays.
        bool hidesHintHand = false;
    } extras = {};
};

struct StylingRules {
    const char* screenView;
    const char* background;
    std::span<const StylingCategory> categories;

    /// How often the host is asked to hide its more button while the screen is built.
    int moreButtonHides;

    int tallOffset;
    float sliderX;
    float hintHandX;
    int girlZ;
    int burstsZ;

    /// The first category's hue, at which the slider opens.
    float LookState::*openingHue;
    /// Whether a new category moves the slider to its hue even if that slider is hidden.
    bool setsHiddenSlider = false;

    const char* closingLine;
    /// If set, a new category silences everything and plays this with the category's index.
    const char* categoryJingle = nullptr;
    const char* putOnSound = nullptr;

    /// The first item of a panel earns praise, and every so many after it.
    int praiseEvery;
    /// Whether taking an item off makes its category count as used.
    bool takingOffCounts = false;
};

} // namespace velvetine
