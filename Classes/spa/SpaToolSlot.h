#pragma once

#include <array>

namespace velvetine {

// clang-format off
/// The places on the spa's tool panel. 9 to 12 belong to page 3, which is not in use.
enum class SpaToolSlot {
    None = 0,
    RedBowl = 1, RedBrush, FirstShower, FirstTowel,
    YellowBowl = 5, YellowBrush, SecondShower, SecondTowel,
    CucumberPlate = 13, LeftCucumber, RightCucumber, CucumberShower,
    Pin = 17, DotRemover, Tweezers,
    PatchPlate = 20, LeftPatch, RightPatch, NoseStrip,
    Spray = 24, Steamer,
    GlowBottle = 26, GlowSponge, ShineBottle, ShineSponge,
};
// clang-format on

/// The number of one of the panel's pages.
using SpaPanelPage = int;

/// The panel's pages, in the order in which the arrows turn them.
inline constexpr std::array<SpaPanelPage, 7> kSpaPages{1, 2, 4, 5, 6, 7, 8};

} // namespace velvetine
