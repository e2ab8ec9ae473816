/*
 * Holds the constant table behind the spa's tools: one row for each slot in use, with its page,
 * panel picture, place, shadow and in-hand look. SpaPanel builds its pages from the rows and
 * SpaHand its carried copies; a row without an in-hand picture cannot be picked up. Row order
 * counts: the panel adds a page's slots in this order and at one depth, so a plate stands before
 * the things that lie on it.
 */
#include "spa/SpaLayout.h"

#include "spa/SpaDepth.h"

#include <algorithm>

namespace velvetine {

namespace {

using enum SpaToolSlot;
using InHand = SpaSlotLayout::InHand;
using Shadow = SpaSlotLayout::Shadow;
using spa_depth::kTool;
using spa_depth::kToolUnderWater;

// Width 0 makes the panel skip the shadow. Rows need this placeholder because the in-hand look
// comes after the shadow and is matched by position.
constexpr Shadow kNoShadow{};
constexpr Shadow kShowerShadow{{55, 20}, 0.5f};
constexpr Shadow kTowelShadow{{110, 25}, 1};

// Held by a point 35% across and 80% up the picture, which is kept 50 design units left of the
// finger and 90 above it.
constexpr InHand kShower{"SV_moving_shower.png", {0.35f, 0.8f}, kTool, layout(-50, 90)};
constexpr InHand kTowel{"SV_Towel-use.png", {0.5f, 0}, kTool};
// Members that are not named keep their defaults, here the bottom-centre anchor and the lift of 30
// units. kToolUnderWater is 28, just below the water at 29.
constexpr InHand kCucumber{.picture = "SV_Cucumberuse.png", .z = kToolUnderWater, .scale{1.17f, 1}};
// Its picture is upside down.
constexpr InHand kPin{.picture = "SV_moving_pimple_remover.png",
                      .anchor{0.7f, 0.6f},
                      .z = kToolUnderWater,
                      .scale{1, -1}};

// Lifted 70 units instead of the default 30. Only the pointer is kept, so pass a string that lives
// as long as the table, such as a literal.
constexpr InHand sticker(const char* picture) {
    return {.picture = picture, .z = kTool, .fromFinger = layout(0, 70)};
}

// clang-format off
constexpr SpaSlotLayout kSlots[] = {
    {RedBowl,        1, "SV_redcream.png",             layout(164, 150), {{115, 25}, 1.1f}},
    {RedBrush,       1, "SV_redbrush.png",             layout(170, 151), kNoShadow,         {"SV_redbrush.png", {0.8f, 0.2f}, kTool}},
    {FirstShower,    1, "SV_shower.png",               layout(630, 210), kShowerShadow,     kShower},
    {FirstTowel,     1, "SV_towel.png",                layout(420, 140), kTowelShadow,      kTowel},
    {YellowBowl,     2, "SV_yellowcream.png",          layout(154, 150), {{140, 50}, 1.1f}},
    {YellowBrush,    2, "SV_yellowbrush.png",          layout(180, 158), kNoShadow,         {"SV_yellowbrush.png", {0.1f, 0.2f}, kTool}},
    {SecondShower,   2, "SV_shower.png",               layout(630, 210), kShowerShadow,     kShower},
    {SecondTowel,    2, "SV_towel.png",                layout(420, 140), kTowelShadow,      kTowel},
    {CucumberPlate,  4, "SV_CucumberPlate.png",        layout(244, 150), {{130, 30}, 1}},
    {LeftCucumber,   4, "SV_Cucumberon-plate.png",     layout(212, 180), kNoShadow,         kCucumber},
    {RightCucumber,  4, "SV_Cucumberon-plateR.png",    layout(277, 180), kNoShadow,         kCucumber},
    {CucumberShower, 4, "SV_shower.png",               layout(533, 210), kShowerShadow,     kShower},
    {Pin,            5, "SV_pimple_pin_s.png",         layout(165, 120), {{120, 40}, 1.3f}, kPin},
    {DotRemover,     5, "SV_pimple_dot_remover.png",   layout(413, 170), kNoShadow,         {"SV_moving_pimple_dot_remover.png", {0.7f, 0.4f}, kToolUnderWater}},
    {Tweezers,       5, "SV_tweezers_s.png",           layout(632, 145), {{100, 20}, 1},    {"SV_tweezers_u11.png", {0.9f, 0.2f}, kTool}},
    {PatchPlate,     6, "SV_Eyecream_plate.png",       layout(213, 140), {{110, 15}, 1.2f}},
    {LeftPatch,      6, "SV_leftEyeCreamonplate.png",  layout(200, 160), kNoShadow,         sticker("SV_leftEyeCream.png")},
    {RightPatch,     6, "SV_rightEyeCreamonplate.png", layout(240, 160), kNoShadow,         sticker("SV_rightEyeCream.png")},
    {NoseStrip,      6, "SV_noseBox.png",              layout(561, 155), {{100, 40}, 1},    sticker("SV_nosepanel-mask.png")},
    {Spray,          7, "SV_spray_bottle.png",         layout(189, 200), {{70, 20}, 1},     {"SV_spray_MASK1.png", {0.5f, 0}, kToolUnderWater}},
    {Steamer,        7, "SV_PanelStemer.png",          layout(563, 168), {{130, 35}, 1.2f}, {"SV_Stemer.png", {0.5f, 0}, kTool}},
    {GlowBottle,     8, "SV_glow_bottel.png",          layout(221, 200), {{100, 10}, 1}},
    {GlowSponge,     8, "SV_glow_sponge.png",          layout(230, 200), kNoShadow,         {"SV_glow_sponge.png", {0.1f, 0}, kToolUnderWater}},
    {ShineBottle,    8, "SV_shiner1.png",              layout(543, 160), {{90, 30}, 1}},
    {ShineSponge,    8, "SV_shinerSponge.png",         layout(550, 160), kNoShadow,         {"SV_shinerSponge.png", {0.1f, 0}, kTool}},
};
// clang-format on

} // namespace

std::span<const SpaSlotLayout> spaSlots() {
    return kSlots;
}

// Searches the rows one by one. The slot must have a row: None has none, and the end of the table
// must not be dereferenced.
const SpaSlotLayout& layoutOf(SpaToolSlot slot) {
    return *std::ranges::find(kSlots, slot, &SpaSlotLayout::slot);
}

} // namespace velvetine
