/*
 * Holds the constant data that sets up the makeup screen; MakeUp hands kMakeupRules to
 * StylingActivity. A category's place in MakeupCategory is its number, counted from 1, and the
 * same number picks its thumbnail on the category bar, so reordering the rows means renumbering
 * the bar's pictures too. Each row ties a piece of the girl to its prompt and thumbnails, with
 * extra options only where a category departs from the defaults.
 */
#pragma once

#include "toolkit/StylingRules.h"

namespace velvetine {

// Shared by eight of the nine categories. The values are matched to the struct's members by
// position, so their order has to be kept.
inline constexpr ItemPanelFrame kMakeupFrame{{700, 631}, {714, 311}, {716, 953}, 1.25f, 100};
// Hair's own frame, equal to the one above but for the last value, 90 in place of 100.
inline constexpr ItemPanelFrame kMakeupHairFrame{{700, 631}, {714, 311}, {716, 953}, 1.25f, 90};

// clang-format off
inline constexpr StylingCategory MakeupCategory[] = {
    // piece                 prompt
    //    thumbnail          base, count, per page, spacing, top slot
    {&Girl::hairSprite,      "CHOOSE A NICE HAIR STYLE.mp3",
        {"MkEyeHairThum%d.png",  1,  9, 2, 280, {713, 755}, kMakeupHairFrame},
        {.burstLift = 350, .sparesIdleSlider = true}},
    {&Girl::eyeBallSprite,   "select the eye lenses.mp3",
        {"MUpBallThumb%d.png",   1,  9, 4, 135, {713, 821}, kMakeupFrame}},
    {&Girl::eyeLashSprite,   "pick the eye lashes.mp3",
        {"MkEyeLashThum%d.png",  1,  9, 4, 130, {715, 820}, kMakeupFrame}},
    {&Girl::eyeShadowSprite, "select a beautiful eye shadow.mp3",
        {"MkShadowThumb%d.png",  1,  9, 4, 155, {715, 860}, kMakeupFrame},
        {.revealDelay = 0.3f}},
    {&Girl::lipSprite,       "pick a nice lip stick shade.mp3",
        {"MkLipsthumb%d.png",    1,  9, 4, 150, {715, 855}, kMakeupFrame}},
    {&Girl::blushSprite,     "select a nice shade of blusher.mp3",
        {"MUpBlusThumb%d.png",   0,  9, 3, 185, {712, 791}, kMakeupFrame}},
    {&Girl::necklaceSprite,  "select beautiful neckless.mp3",
        {"MkNecklesThumb%d.png", 0,  9, 3, 170, {710, 791}, kMakeupFrame}},
    {&Girl::earringSprite,   "SELECT THE EAR RINGS .mp3",
        {"MUpEaringThumb%d.png", 0,  9, 3, 180, {715, 770}, kMakeupFrame},
        {.hidesHintHand = true}},
    {&Girl::eyeBrowSprite,   "choose a good eye brows.mp3",
        {"EyebrowThumb%d.png",   1, 11, 3, 170, {715, 790}, kMakeupFrame}},
};
// clang-format on

inline constexpr StylingRules kMakeupRules{
    .screenView = "Velvetine_MakeUp",
    .background = "MakeUpBack.png",
    .categories = MakeupCategory,
    .moreButtonHides = 3,
    .tallOffset = 44,
    .sliderX = 100,
    .hintHandX = 161,
    .girlZ = 50,
    .burstsZ = 1000,
    .openingHue = &LookState::HairFlagcolor,
    .setsHiddenSlider = true,
    .closingLine = "WOW I LOOK SO BEAUTIFUL THANK YOU FOR THE HELP .mp3",
    .categoryJingle = "makeup_vocal%d.mp3",
    .praiseEvery = 3,
    .takingOffCounts = true,
};

} // namespace velvetine
